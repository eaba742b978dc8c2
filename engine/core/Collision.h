#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// Defined by the physics layer; the core only passes them to the behaviour hooks.
class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One contact begin, as delivered to OnCollisionEnter. Every field describes the other party
// (the collider that was hit, its body and object); the physics layer fills it.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace Engine
