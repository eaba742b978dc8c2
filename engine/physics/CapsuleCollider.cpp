/*
 * Describes a capsule collider's fields and turns them into a scaled shape along one of three
 * axes. Setters store raw values and call ShapeChanged; negative sizes and scales are only made
 * positive in LocalShape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

void CapsuleCollider::DescribeFields(FieldTableBuilder<CapsuleCollider>& t) {
    Collider::DescribeFields(t.Base<Collider>());
    t.Field("center", &CapsuleCollider::center_);
    t.Field("radius", &CapsuleCollider::radius_);
    t.Field("height", &CapsuleCollider::height_);
    t.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // A rejected direction leaves the old axis in place and reports no shape change.
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider: direction " + std::to_string(direction) + " is not an axis (0, 1 or 2)");
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

PhysicsShape CapsuleCollider::LocalShape(glm::vec3 lossyScale) const {
    // A direction read from a template that is not an axis falls back to y, as the setter allows no other.
    int axis = (direction_ >= 0 && direction_ <= 2) ? direction_ : 1;
    glm::vec3 scale = glm::abs(lossyScale);
    // The larger scale across the axis wins, keeping the cross-section round: scales 1 and 3 give
    // 3.
    float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float radius = std::fabs(radius_) * radialScale;
    // Height includes both caps: height 2 and radius 0.5 leave 0.5 at unit scale. A height below
    // the diameter clamps to 0, leaving a sphere.
    float halfHeight = std::max(0.0f, std::fabs(height_) * scale[axis] * 0.5f - radius);
    return PhysicsShape::Capsule(center_ * lossyScale, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), radius, halfHeight,
                                 axis);
}

}  // namespace Engine
