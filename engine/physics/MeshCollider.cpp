/*
 * Represents a mesh as a box with an adjustable centre and size, and requests a refresh when
 * either is set.
 */
#include "engine/physics/MeshCollider.h"

namespace Engine {

void MeshCollider::DescribeFields(FieldTableBuilder<MeshCollider>& t) {
    Collider::DescribeFields(t.Base<Collider>());
    t.Field("convex", &MeshCollider::convex_);
    t.Field("center", &MeshCollider::center_);
    t.Field("size", &MeshCollider::size_);
}

void MeshCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void MeshCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

PhysicsShape MeshCollider::LocalShape(glm::vec3 lossyScale) const {
    // The absolute value keeps mirrored scales usable: size 2 at scale -3 gives a half extent of
    // 3.
    return PhysicsShape::Box(center_ * lossyScale, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                             glm::abs(size_ * lossyScale) * 0.5f);
}

}  // namespace Engine
