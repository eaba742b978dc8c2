/*
 * Describes a box collider's fields and builds its scaled shape, with each setter reporting the
 * change through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::DescribeFields(FieldTableBuilder<BoxCollider>& t) {
    Collider::DescribeFields(t.Base<Collider>());
    t.Field("center", &BoxCollider::center_);
    t.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

PhysicsShape BoxCollider::LocalShape(glm::vec3 lossyScale) const {
    // The center keeps the scale's sign, while abs keeps extents non-negative: size 2 at scale -3
    // gives 3.
    return PhysicsShape::Box(center_ * lossyScale, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                             glm::abs(size_ * lossyScale) * 0.5f);
}

}  // namespace Engine
