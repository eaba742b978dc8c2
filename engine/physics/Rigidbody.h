#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace Engine {

class Collider;
class PhysicsWorld;

// A simulated body. Its solid colliders (on its object and on descendants up to the next body) form one
// compound shape; its origin is the object's position (the centre of mass is not shifted).
//
// Dynamic bodies are moved by the world and write their pose back to the transform after every step.
// Kinematic bodies (and colliders without a body) follow their transform: a move of the transform reaches
// the world before the next step or query. The body is in its world while its object is active (and the
// component enabled).
class Rigidbody : public Behaviour {
    ENGINE_COMPONENT(Rigidbody)

    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Values <= 0 (or not finite) are refused with an error log.
    void SetMass(float mass);
    // Linear drag: each step scales the velocity by max(0, 1 - drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    // Radians per second, world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 angularVelocity);

    // The body's pose (its transform's, once synced). Setting it teleports the body and its transform.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    // Moves the body to the pose during the next step: a kinematic body sweeps there with the matching
    // velocity (pushing dynamic bodies on its way); a dynamic body is placed there.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    // Force and Acceleration act over the next step; Impulse and VelocityChange change the velocity at once.
    // Kinematic bodies ignore forces. A force wakes a sleeping body.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body about its origin.
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    // The common engine's explosion: nothing when the body's origin is farther than `explosionRadius` from
    // `explosionPosition`; else a force along the direction from the centre, lowered by `upwardsModifier`,
    // to the body, scaled linearly from `explosionForce` at the centre down to 0 at the radius. A radius of 0
    // applies the full force at any distance.
    void AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The world the body is in (nullptr while it is out of every world).
    PhysicsWorld* World() const { return world_; }
    // Solid colliders of the compound, in child order.
    const std::vector<Collider*>& Colliders() const { return parts_; }

    static void DescribeFields(FieldTableBuilder<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool IsDynamic() const { return !isKinematic_; }
    void ApplyVelocityChange(glm::vec3 deltaVelocity);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    PhysicsWorld* world_ = nullptr;
    const Transform* transform_ = nullptr;  // its object's, cached for the sync's scan
    size_t worldIndex_ = 0;
    bool dirty_ = false;                 // waiting in the world's dirty list (membership, flags)
    uint64_t syncedVersion_ = ~uint64_t{0};
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
    glm::vec3 preStepVelocity_{0.0f};
    glm::vec3 writtenPosition_{0.0f};    // pose last exchanged with the transform
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Collider*> parts_;       // compound children in order
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> placeholder_;  // shape while the body has no solid collider
    std::unique_ptr<btRigidBody> body_;
};

}  // namespace Engine
