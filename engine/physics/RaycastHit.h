#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// One query hit. `collider` is valid for the call that produced the hit; keep a Handle to hold on to it.
struct RaycastHit {
    glm::vec3 point{0.0f};   // on the collider's surface (the query's origin for sphere casts that start inside)
    glm::vec3 normal{0.0f};  // surface normal at the point, pointing out of the collider
    float distance = 0.0f;   // along the query's direction from its origin
    Collider* collider = nullptr;

    // The body the collider belongs to (nullptr for a static collider).
    Rigidbody* rigidbody() const;
    // The collider's transform, or nullptr when there is no collider.
    Transform* transform() const;
};

}  // namespace Engine
