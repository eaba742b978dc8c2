/*
 * Gives static access to the pool for three kinds of template: a shared asset, a live object, or a
 * component on a live object. The component forms are templates defined here; they return the
 * matching component of the copy instead of its object, so callers keep their own type. Each short
 * form ends in the full form of its kind, which is where the pool is looked up.
 */
#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "game/flow/services/ObjectPool.h"

namespace Utilities {

// The short forms every caller uses, over the pool singleton. Without a position and rotation the
// template's own world pose is used; without a parent there is none. When the pool singleton reads as none
// (its scene is gone) a spawn gives none and a recycle does nothing, each with a warning.
class ObjectPoolExtensions {
public:
    using Prefab = std::shared_ptr<Engine::ObjectTemplate>;

    static Engine::GameObject* Spawn(const Prefab& prefab);
    static Engine::GameObject* Spawn(const Prefab& prefab, glm::vec3 position, glm::quat rotation);
    static Engine::GameObject* Spawn(const Prefab& prefab, Engine::Transform* parent);
    static Engine::GameObject* Spawn(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                     Engine::Transform* parent);

    // The pose is read from the live object at the moment of the call, so the copy appears where
    // the original is then, not where it was first placed.
    static Engine::GameObject* Spawn(Engine::GameObject* original);
    static Engine::GameObject* Spawn(Engine::GameObject* original, glm::vec3 position, glm::quat rotation);
    static Engine::GameObject* Spawn(Engine::GameObject* original, Engine::Transform* parent);
    static Engine::GameObject* Spawn(Engine::GameObject* original, glm::vec3 position, glm::quat rotation,
                                     Engine::Transform* parent);

    // The constraint limits T to Engine::Component and types derived from it, since the body
    // relies on their transform() and gameObject().
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T* Spawn(T* componentTemplate) {
        // A null component has no transform to read. It keeps its type T*, so the call still picks
        // a component overload and the pool gets to log the missing template.
        if (componentTemplate == nullptr)
            return Spawn(componentTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
        const Engine::Transform& t = componentTemplate->transform();
        return Spawn(componentTemplate, t.position(), t.rotation(), nullptr);
    }
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T* Spawn(T* componentTemplate, glm::vec3 position, glm::quat rotation) {
        return Spawn(componentTemplate, position, rotation, nullptr);
    }
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T* Spawn(T* componentTemplate, Engine::Transform* parent) {
        if (componentTemplate == nullptr)
            return Spawn(componentTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
        const Engine::Transform& t = componentTemplate->transform();
        return Spawn(componentTemplate, t.position(), t.rotation(), parent);
    }
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T* Spawn(T* componentTemplate, glm::vec3 position, glm::quat rotation, Engine::Transform* parent) {
        // The pool's own component overload finds the object, spawns a copy and takes the T from
        // it. The result is null without a pool or a copy, so callers must check it.
        ObjectPool* pool = Pool("Spawn");
        return pool != nullptr ? pool->Spawn(componentTemplate, position, rotation, parent) : nullptr;
    }

    static void Recycle(Engine::GameObject* object);
    // Recycles the whole object that holds the component. The conditional yields a GameObject*, so
    // the call goes to the plain overload above and not back into this template.
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static void Recycle(T* component) { Recycle(component != nullptr ? &component->gameObject() : nullptr); }

private:
    static ObjectPool* Pool(const char* operation);
};

}  // namespace Utilities
