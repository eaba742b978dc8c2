#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A capsule around `center` (local frame) along the local axis `direction` (0 x, 1 y, 2 z). `height` is the
// whole length, end caps included; a height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)

    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with an error log.
    void SetDirection(int direction);

    static void DescribeFields(FieldTableBuilder<CapsuleCollider>& t);

protected:
    PhysicsShape LocalShape(glm::vec3 lossyScale) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
