/*
 * Ties a collider to the physics world of its game object: enabling adds it, and disabling or
 * destruction takes it out. Setters don't rebuild a shape themselves but ask the world to refresh
 * the collider. Geometric queries let the world sync first and then read the pose cached here, or
 * build a pose from the transform when there is no world.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

void Collider::DescribeFields(FieldTableBuilder<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger_); }

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again returns early, which spares the world a refresh.
    if (isTrigger_ == isTrigger) {
        return;
    }
    isTrigger_ = isTrigger;
    if (world_ != nullptr) {
        world_->Refresh(*this);
    }
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) {
        world_->Refresh(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    if (world_ != nullptr) {
        world_->SyncTransforms();  // a re-parented collider changes body at the sync
        return body_;
    }
    return GetComponentInParent<Rigidbody>();
}

PhysicsShape Collider::CurrentShape() const {
    if (world_ != nullptr) {
        world_->SyncTransforms();
        return worldShape_;
    }
    // Out of the world: pose it from the transform now.
    PhysicsShape shape = LocalShape(glm::abs(transform().lossyScale()));
    // LocalShape's offset is scaled but not yet turned, so it must be rotated before the object's
    // position is added. Its rotation is the identity, so the object's can simply replace it.
    glm::quat rotation = transform().rotation();
    shape.position = transform().position() + rotation * shape.position;
    shape.rotation = rotation;
    return shape;
}

Bounds Collider::bounds() const {
    Bounds result;
    CurrentShape().Bounds(result.min, result.max);
    return result;
}

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const { return CurrentShape().ClosestPoint(position); }

void Collider::OnEnable() { PhysicsWorld::ForObject(gameObject()).AddCollider(*this); }

void Collider::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

}  // namespace Engine
