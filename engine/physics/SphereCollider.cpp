/*
 * Turns a centre and radius into a scaled sphere shape, reporting each setter change through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::DescribeFields(FieldTableBuilder<SphereCollider>& t) {
    Collider::DescribeFields(t.Base<Collider>());
    t.Field("center", &SphereCollider::center_);
    t.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

PhysicsShape SphereCollider::LocalShape(glm::vec3 lossyScale) const {
    // A sphere cannot stretch, so the largest absolute axis wins: scale (1, -2, 0.5) doubles the
    // radius, while the centre scales per axis, sign included.
    float scale = std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
    return PhysicsShape::Sphere(center_ * lossyScale, std::fabs(radius_) * scale);
}

}  // namespace Engine
