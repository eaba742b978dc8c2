#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/flow/services/PoolSettings.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Utilities {

// Reusable copies of templates (effects, arrows, enemy bullets), so combat shows and hides them instead of
// creating and destroying objects on every shot. A template is an object template asset or a live object;
// every copy ever made is kept in its template's list in creation order, in use (active) or free
// (inactive, parked under the pool). Destroyed copies drop out at the next Spawn of their template; the parked
// copies of a live template that has been destroyed are destroyed when the next new template is first seen.
class ObjectPool : public SingletonBehaviour<ObjectPool> {
    ENGINE_COMPONENT(ObjectPool)

public:
    // Templates to make copies of at start-up.
    std::vector<PoolSettings> _pool;

    static void DescribeFields(Engine::FieldTableBuilder<ObjectPool>& t);

    // The first free copy in list order, given the parent (keeping its world placement), then the position
    // and rotation, and activated (nothing else of it is reset); a new copy at that placement when every
    // copy is in use. A missing template is logged and gives none.
    Engine::GameObject* Spawn(const std::shared_ptr<Engine::ObjectTemplate>& prefab, glm::vec3 position,
                              glm::quat rotation, Engine::Transform* parent);
    Engine::GameObject* Spawn(Engine::GameObject* original, glm::vec3 position, glm::quat rotation,
                              Engine::Transform* parent);
    // The same on a component's object, then the T of the result.
    template <class T>
    requires std::is_base_of_v<Engine::Component, T> T* Spawn(T* componentTemplate, glm::vec3 position,
                                                              glm::quat rotation, Engine::Transform* parent) {
        Engine::GameObject* original =
            componentTemplate != nullptr ? &componentTemplate->gameObject() : nullptr;
        Engine::GameObject* copy = Spawn(original, position, rotation, parent);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // Deactivates the object and parks it under the pool (keeping its world placement). None logs
    // "<OBJECTPOOL> <RECYLE> Gameobject NULL". An object that did not come from the pool is parked the same
    // way but never handed out.
    void Recycle(Engine::GameObject* object);
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    void Recycle(T* component) { Recycle(component != nullptr ? &component->gameObject() : nullptr); }

    // Waits `timeSec` of game (scaled) time, then recycles the object through the pool singleton. The
    // caller runs the routine.
    static Engine::Routine Dispose(Engine::Handle<Engine::GameObject> object, float timeSec);

    // For every live template active in the hierarchy, recycles its copies that are active in the hierarchy;
    // copies of template assets are left alone.
    void DeleteDictionary();

    // Copies of a template (destroyed ones included until the next Spawn).
    size_t CopyCount(const std::shared_ptr<Engine::ObjectTemplate>& prefab) const;
    size_t CopyCount(const Engine::GameObject* original) const;

protected:
    void Awake() override;

private:
    struct Copies {
        std::shared_ptr<Engine::ObjectTemplate> asset;  // keeps the key's template alive
        Engine::Handle<Engine::GameObject> live;
        std::vector<Engine::Handle<Engine::GameObject>> list;
    };
    // Asset templates by address, live ones by instance id.
    using Key = std::pair<int, uintptr_t>;
    static Key KeyOf(const Engine::ObjectTemplate* prefab) {
        return {0, reinterpret_cast<uintptr_t>(prefab)};
    }
    static Key KeyOf(const Engine::GameObject* original) {
        return {1, static_cast<uintptr_t>(original->InstanceId())};
    }

    Engine::GameObject* SpawnFrom(Copies& copies, glm::vec3 position, glm::quat rotation,
                                  Engine::Transform* parent);
    Engine::GameObject* MakeCopy(const Copies& copies, glm::vec3 position, glm::quat rotation,
                                 Engine::Transform* parent);
    // Destroys the parked copies of live templates that are gone and forgets those templates (run when a new
    // template is first seen, so the pool holds no copies of a past level's enemies).
    void DropDeadTemplates();

    std::map<Key, Copies> poolDictionary_;
};

}  // namespace Utilities
