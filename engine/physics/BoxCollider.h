#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A box of `size` around `center`, both in the object's local frame (scaled by the object's world scale).
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)

    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

    static void DescribeFields(FieldTableBuilder<BoxCollider>& t);

protected:
    PhysicsShape LocalShape(glm::vec3 lossyScale) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace Engine
