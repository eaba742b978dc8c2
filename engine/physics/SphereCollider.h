#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere around `center` (local frame); the radius scales with the largest axis of the object's world scale.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)

    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    static void DescribeFields(FieldTableBuilder<SphereCollider>& t);

protected:
    PhysicsShape LocalShape(glm::vec3 lossyScale) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace Engine
