#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A mesh collider stands in for its mesh by the mesh's bounds: a box of `size` around `center` (local frame).
// Headless, there is no mesh data; the bounds default to the unit cube. `convex` is recorded (a mesh body
// needs it in the common engine); the box is convex either way.
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)

    bool convex() const { return convex_; }
    void SetConvex(bool convex) { convex_ = convex; }
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

    static void DescribeFields(FieldTableBuilder<MeshCollider>& t);

protected:
    PhysicsShape LocalShape(glm::vec3 lossyScale) const override;

private:
    bool convex_ = false;
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace Engine
