#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Material.h"
#include "engine/util/Color.h"

namespace Engine {

// A line through a list of points, as recorded state: shown while enabled; the points are world positions
// with `useWorldSpace`, else in the object's frame.
class LineRenderer final : public Behaviour {
    ENGINE_COMPONENT(LineRenderer)

    std::shared_ptr<Material> material;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::kWhite;
    Color endColor = Color::kWhite;

    static void DescribeFields(FieldTableBuilder<LineRenderer>& t);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero points or cuts the list; negative counts as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (reads give zero).
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    // Replaces the whole list.
    void SetPositions(std::span<const glm::vec3> positions);
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> WorldPositions() const;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace Engine
