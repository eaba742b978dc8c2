/*
 * Resolves a hit's body and transform through its collider on each call, giving nullptr without a
 * collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace Engine {

Rigidbody* RaycastHit::rigidbody() const { return collider != nullptr ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider != nullptr ? &collider->transform() : nullptr; }

}  // namespace Engine
