/*
 * Builds the scene objects that the physics tests share and records the physics messages those
 * objects receive. MakeObject creates a named object; the box, sphere and body builders add
 * components to one and return the new component, from which a test reaches the object again
 * through gameObject(). EventRecorder turns each message it overrides into one line of a log that
 * the test owns, so recorders given the same vector produce a single list in delivery order.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTestKit {

inline Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    options.assetsPath = QUIVER_SOURCE_DIR "/assets";
    return options;
}

inline Engine::GameObject* MakeObject(const std::string& name, glm::vec3 position, int layer = 0,
                                      Engine::Transform* parent = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->SetLayer(layer);
    // The position is in world space even under a parent: a child made at the same coordinates as
    // its parent sits exactly on it.
    object->transform().SetPosition(position);
    return object;
}

inline Engine::BoxCollider* MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                                    int layer = 0) {
    auto* box = MakeObject(name, position, layer)->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

inline Engine::SphereCollider* MakeSphere(const std::string& name, glm::vec3 position, float radius = 0.5f,
                                          int layer = 0) {
    auto* sphere = MakeObject(name, position, layer)->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
}

// A body with one collider on the same object.
template <class C = Engine::BoxCollider>
Engine::Rigidbody* MakeBody(const std::string& name, glm::vec3 position, bool kinematic = false) {
    Engine::GameObject* object = MakeObject(name, position);
    object->AddComponent<C>();
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(kinematic);
    return body;
}

// Writes every physics message its object receives as "<object> <event> <other object>".
class EventRecorder : public Engine::Behaviour {
    ENGINE_COMPONENT(EventRecorder)

    explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}

    // Copies in order of arrival, for tests that check the normal, point or velocity, which the
    // text log leaves out.
    std::vector<Engine::Collision> collisions;

protected:
    void OnTriggerEnter(Engine::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerExit(Engine::Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        collisions.push_back(collision);
        Add("CollisionEnter", *collision.collider);
    }

private:
    void Add(const char* what, Engine::Collider& other) {
        log_->push_back(gameObject().Name() + " " + what + " " + other.gameObject().Name());
    }
    // Borrowed from the test and written on each recorded message, so it must be alive whenever
    // one can arrive.
    std::vector<std::string>* log_;
};

}  // namespace PhysicsTestKit
