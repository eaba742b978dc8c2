/*
 * Wraps one Bullet body that lives as long as the component, while the physics world decides when
 * it takes part in simulation. Enabling repairs the loaded values and joins the world; disabling
 * or destruction leaves it. Setters for mass, gravity, kinematic mode and constraints store the
 * value and have the world rebuild the body, while drag is only stored for the step to apply. Pose
 * setters write the transform, which a later sync carries into Bullet, whereas velocities and
 * forces go straight to the Bullet body.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <sstream>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float kFriction = 0.6f;
// Sleep as soon as a body nearly stands still (Bullet's defaults would freeze slow slides).
constexpr float kLinearSleepThreshold = 0.05f;
constexpr float kAngularSleepThreshold = 0.05f;

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// NaN fails the comparison and infinity fails isfinite, so both are refused along with negative
// values; zero passes.
bool NonNegative(float value, const char* what) {
    if (value >= 0.0f && std::isfinite(value)) {
        return true;
    }
    Log::Error(std::string("Rigidbody: ") + what + " must be a finite value >= 0; " + Text(value) + " refused");
    return false;
}

}  // namespace

// Bullet needs a shape at construction, before any collider is known, so a tiny sphere stands in
// and supplies the first inertia. No motion state is given, so Bullet does not move the transform
// itself; the world exchanges the poses.
Rigidbody::Rigidbody() {
    // The body exists for the component's whole life; the world adds and removes it.
    placeholder_ = std::make_unique<btSphereShape>(0.01f);
    btVector3 inertia(0, 0, 0);
    placeholder_->calculateLocalInertia(mass_, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, placeholder_.get(), inertia);
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kLinearSleepThreshold;
    info.m_angularSleepingThreshold = kAngularSleepThreshold;
    body_ = std::make_unique<btRigidBody>(info);
}

// The world must let go of the body here, while body_ and its shapes still exist; the members are
// destroyed only after this destructor body has run.
Rigidbody::~Rigidbody() {
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

// The table binds straight to the members, so values set through it skip the checks in the setters
// until OnEnable makes them.
void Rigidbody::DescribeFields(FieldTableBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_);
    t.Field("drag", &Rigidbody::drag_);
    t.Field("angularDrag", &Rigidbody::angularDrag_);
    t.Field("useGravity", &Rigidbody::useGravity_);
    t.Field("isKinematic", &Rigidbody::isKinematic_);
    t.Field("constraints", &Rigidbody::constraints_);
}

// Bad values fall back to the same defaults the members start with, and this happens before
// AddBody so the world never receives them. The negated comparison also catches a NaN mass.
void Rigidbody::OnEnable() {
    // Values read from a template did not pass the setters.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) {
        Log::Error("Rigidbody on \"" + gameObject().Name() + "\": mass " + Text(mass_) + " is not positive; using 1");
        mass_ = 1.0f;
    }
    if (!NonNegative(drag_, "drag")) {
        drag_ = 0.0f;
    }
    if (!NonNegative(angularDrag_, "angularDrag")) {
        angularDrag_ = 0.05f;
    }
    PhysicsWorld::ForObject(gameObject()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

// A refused value leaves the old mass in place. A positive mass matters beyond Bullet, since
// AddForce divides impulses by it.
void Rigidbody::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigidbody: mass must be positive; " + Text(mass) + " refused");
        return;
    }
    mass_ = mass;
    if (world_ != nullptr) {
        world_->RebuildBody(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    if (NonNegative(drag, "drag")) {
        drag_ = drag;
    }
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (NonNegative(angularDrag, "angularDrag")) {
        angularDrag_ = angularDrag;
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) {
        return;
    }
    useGravity_ = useGravity;
    if (world_ != nullptr) {
        world_->RebuildBody(*this);
    }
}

// Setting the current mode again returns early and so keeps the velocity; a real change clears it
// in either direction.
void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) {
        return;
    }
    isKinematic_ = isKinematic;
    // A body that starts moving starts from rest (its kinematic sweep velocity does not carry over).
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    if (world_ != nullptr) {
        // Bring a moved transform in first, so the body switches mode where its object stands.
        world_->SyncTransforms();
        world_->RebuildBody(*this);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (world_ != nullptr) {
        world_->RebuildBody(*this);
    }
}

glm::vec3 Rigidbody::velocity() const { return BulletMath::ToGlm(body_->getLinearVelocity()); }

// The product is per axis, so an axis whose linear factor is 0 gets no speed: with a factor of (1,
// 0, 1), a velocity of (3, 5, 2) is stored as (3, 0, 2).
void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (isKinematic_) {
        return;
    }
    body_->setLinearVelocity(BulletMath::ToBt(velocity) * body_->getLinearFactor());
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect.
    body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const { return BulletMath::ToGlm(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
    if (isKinematic_) {
        return;
    }
    body_->setAngularVelocity(BulletMath::ToBt(angularVelocity) * body_->getAngularFactor());
    body_->activate(true);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

// Only the transform changes here; the Bullet body keeps its old pose until the next sync.
void Rigidbody::SetPosition(glm::vec3 position) { transform().SetPosition(position); }

glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetRotation(glm::quat rotation) { transform().SetRotation(rotation); }

// In a world the target waits for the next step, and a second call before then replaces the first.
// Outside a world no step would pick it up, so the transform moves at once.
void Rigidbody::MovePosition(glm::vec3 position) {
    if (world_ == nullptr) {
        transform().SetPosition(position);
        return;
    }
    movePosition_ = position;
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    if (world_ == nullptr) {
        transform().SetRotation(rotation);
        return;
    }
    moveRotation_ = rotation;
}

// Neither wakes the body nor checks for kinematic mode; AddForce does both before calling it.
void Rigidbody::ApplyVelocityChange(glm::vec3 deltaVelocity) {
    body_->setLinearVelocity(body_->getLinearVelocity() + BulletMath::ToBt(deltaVelocity) * body_->getLinearFactor());
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (world_ == nullptr || isKinematic_) {
        return;
    }
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(BulletMath::ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides force by mass, so multiplying first cancels it: an acceleration of 3
            // on mass 4 becomes a force of 12 and again yields 3.
            body_->applyCentralForce(BulletMath::ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 changes the speed by 5.
            ApplyVelocityChange(force / mass_);
            break;
        case ForceMode::VelocityChange:
            ApplyVelocityChange(force);
            break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (world_ == nullptr || isKinematic_) {
        return;
    }
    body_->activate(true);
    btVector3 t = BulletMath::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // torque = I * alpha, with the world inertia tensor.
            btMatrix3x3 inertia = body_->getInvInertiaTensorWorld();
            if (std::fabs(inertia.determinant()) > 1e-12f) {
                body_->applyTorque(inertia.inverse() * t);
            }
            break;
        }
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    if (world_ == nullptr || isKinematic_) {
        return;
    }
    body_->activate(true);
    btVector3 f = BulletMath::ToBt(force);
    // Bullet expects the lever arm relative to the body's origin, in world axes. With an arm of
    // (2, 0, 0), a force of (0, 0, 10) adds a torque of (0, -20, 0); a zero arm gives a pure push.
    btVector3 arm = BulletMath::ToBt(position) - body_->getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            body_->applyForce(f * mass_, arm);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // The mass cancels for the linear part only; the turn still depends on the body's
            // inertia.
            body_->applyImpulse(f * mass_, arm);
            break;
    }
}

// Distance and falloff use the real centre; the modifier bends only the direction. For force 100,
// radius 6, modifier 4, centre at the origin and a body at (3, 0, 0), the falloff is 0.5 and the
// direction (0.6, 0.8, 0), giving (30, 40, 0).
void Rigidbody::AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (world_ == nullptr || isKinematic_) {
        return;
    }
    glm::vec3 bodyPosition = position();
    float distance = glm::length(bodyPosition - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) {
        return;
    }
    // The direction starts from the centre lowered by the up modifier, so a positive modifier lifts the push.
    glm::vec3 lowered = explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = bodyPosition - lowered;
    float length = glm::length(direction);
    // A body exactly at the lowered centre has no direction to normalise, so it is pushed straight
    // up.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    AddForce(direction * (explosionForce * falloff), mode);
}

// The velocities are discarded, not saved, so a body woken later starts from rest.
void Rigidbody::Sleep() {
    if (world_ == nullptr || isKinematic_) {
        return;
    }
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (world_ != nullptr && !isKinematic_) {
        body_->activate(true);
    }
}

// Kinematic bodies and bodies outside a world report false whatever Bullet's state says.
bool Rigidbody::IsSleeping() const {
    return world_ != nullptr && !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
