/*
 * Hands out copies of templates and reuses switched-off copies before making new ones. Copies are
 * grouped by template in poolDictionary_, which Awake fills from _pool and both Spawn overloads
 * extend, one for template assets and one for live objects; both end in SpawnFrom. There is no
 * separate list of free copies: a copy is free when its own active flag is off, so Recycle only
 * has to switch it off and park it under the pool.
 */
#include "game/flow/services/ObjectPool.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "game/flow/services/ObjectPoolExtensions.h"

namespace Utilities {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ObjectPool>(), true);

}  // namespace

void ObjectPool::DescribeFields(Engine::FieldTableBuilder<ObjectPool>& t) {
    t.Field("_pool", &ObjectPool::_pool);
}

void ObjectPool::Awake() {
    for (size_t i = 0; i < _pool.size(); ++i) {
        const PoolSettings& settings = _pool[i];
        if (settings.Prefab == nullptr) {
            Engine::Log::Error("ObjectPool: _pool entry " + std::to_string(i) + " has no template");
            continue;
        }
        const Key key = KeyOf(settings.Prefab.get());
        // The first entry's Size is the one that counts. The test has to come before the
        // operator[] below, which creates the entry.
        if (poolDictionary_.count(key) != 0) {
            Engine::Log::Error("ObjectPool: the template \"" + settings.Prefab->Name() +
                               "\" is listed twice in _pool; the second entry is ignored");
            continue;
        }
        Copies& copies = poolDictionary_[key];
        copies.asset = settings.Prefab;
        // With a Size of 0 the entry exists without copies, and the first Spawn makes one.
        for (int n = 0; n < settings.Size; ++n) {
            Engine::GameObject* copy = Engine::Instantiate(*settings.Prefab, &transform());
            if (copy == nullptr)
                continue;
            // Being switched off is what marks the copy as free for SpawnFrom.
            copy->SetActive(false);
            copies.list.emplace_back(copy);
        }
    }
}

Engine::GameObject* ObjectPool::MakeCopy(const Copies& copies, glm::vec3 position, glm::quat rotation,
                                         Engine::Transform* parent) {
    if (copies.asset != nullptr)
        return Engine::Instantiate(*copies.asset, position, rotation, parent);
    return Engine::Instantiate(copies.live.Get(), position, rotation, parent);
}

// The pool grows on demand and has no upper limit. With a Size of 2 and nothing recycled, the
// first two calls reuse the prepared copies and the third makes a new one, which joins the list
// and is reused later.
Engine::GameObject* ObjectPool::SpawnFrom(Copies& copies, glm::vec3 position, glm::quat rotation,
                                          Engine::Transform* parent) {
    // Copies destroyed elsewhere leave empty handles behind; they have to go first, because the
    // search below dereferences every handle.
    std::erase_if(copies.list, [](const Engine::Handle<Engine::GameObject>& copy) { return !copy; });
    // Tests the copy's own flag, not the state of its parents: a copy under an inactive parent is
    // still in use, while one switched off without Recycle counts as free.
    auto free =
        std::find_if(copies.list.begin(), copies.list.end(),
                     [](const Engine::Handle<Engine::GameObject>& copy) { return !copy->ActiveSelf(); });
    if (free == copies.list.end()) {
        Engine::GameObject* copy = MakeCopy(copies, position, rotation, parent);
        if (copy != nullptr)
            copies.list.emplace_back(copy);
        return copy;
    }
    Engine::GameObject* copy = free->Get();
    copy->transform().SetParent(parent, true);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    // Activated last, so code that reacts to the activation finds the copy already at its new
    // parent, position and rotation.
    copy->SetActive(true);
    return copy;
}

Engine::GameObject* ObjectPool::Spawn(const std::shared_ptr<Engine::ObjectTemplate>& prefab,
                                      glm::vec3 position, glm::quat rotation, Engine::Transform* parent) {
    if (prefab == nullptr) {
        Engine::Log::Error("ObjectPool: Spawn without a template");
        return nullptr;
    }
    // Creates an empty entry for a template that _pool does not list, so such templates can be
    // spawned too.
    Copies& copies = poolDictionary_[KeyOf(prefab.get())];
    copies.asset = prefab;
    return SpawnFrom(copies, position, rotation, parent);
}

Engine::GameObject* ObjectPool::Spawn(Engine::GameObject* original, glm::vec3 position, glm::quat rotation,
                                      Engine::Transform* parent) {
    if (original == nullptr || !original->IsAlive()) {
        Engine::Log::Error("ObjectPool: Spawn without a template");
        return nullptr;
    }
    // Dead templates are swept only when a new live template arrives, so repeated spawns of a
    // known one skip that cost. The code relies on the sweep leaving this new entry in place.
    auto [entry, inserted] = poolDictionary_.try_emplace(KeyOf(original));
    if (inserted)
        DropDeadTemplates();
    Copies& copies = entry->second;
    copies.live = original;
    return SpawnFrom(copies, position, rotation, parent);
}

void ObjectPool::DropDeadTemplates() {
    for (auto it = poolDictionary_.begin(); it != poolDictionary_.end();) {
        Copies& copies = it->second;
        // Entries of template assets and of living objects are kept. The test for an empty list
        // also protects the entry that Spawn has just inserted, whose live handle is set only
        // after this sweep.
        if (copies.asset != nullptr || copies.live || copies.list.empty()) {
            ++it;
            continue;
        }
        // The template (an object of a level or an enemy) is gone, so its parked copies can never be handed
        // out again: destroy them; a copy still in use stays listed until it is parked.
        std::erase_if(copies.list, [](const Engine::Handle<Engine::GameObject>& copy) {
            if (!copy)
                return true;
            if (copy->ActiveSelf())
                return false;
            Engine::Destroy(copy.Get());
            return true;
        });
        it = copies.list.empty() ? poolDictionary_.erase(it) : std::next(it);
    }
}

// Does not check that the object came from this pool: a foreign object is switched off and parked
// as well, but it joins no list and is never handed out.
void ObjectPool::Recycle(Engine::GameObject* object) {
    if (object == nullptr || !object->IsAlive()) {
        Engine::Log::Error("<OBJECTPOOL> <RECYLE> Gameobject NULL");
        return;
    }
    object->SetActive(false);
    object->transform().SetParent(&transform(), true);
}

// Takes a handle because the object can be destroyed during the wait.
Engine::Routine ObjectPool::Dispose(Engine::Handle<Engine::GameObject> object, float timeSec) {
    co_await Engine::WaitForSeconds{timeSec};
    ObjectPoolExtensions::Recycle(object.Get());
}

// Parks the copies in use and keeps the dictionary itself. Only entries whose live original is
// active in the hierarchy are handled; copies made from template assets stay as they are.
void ObjectPool::DeleteDictionary() {
    for (auto& [key, copies] : poolDictionary_) {
        Engine::GameObject* original = copies.live.Get();
        if (original == nullptr || !original->ActiveInHierarchy())
            continue;
        // Works on a copy of the list, because switching an object off can run other code, and a
        // spawn from there could change the original list during the loop.
        const std::vector<Engine::Handle<Engine::GameObject>> list = copies.list;
        for (const Engine::Handle<Engine::GameObject>& copy : list) {
            if (copy && copy->ActiveInHierarchy())
                Recycle(copy.Get());
        }
    }
}

// Counts copies in use as well as parked ones, and also those destroyed since the list was last
// pruned.
size_t ObjectPool::CopyCount(const std::shared_ptr<Engine::ObjectTemplate>& prefab) const {
    if (prefab == nullptr)
        return 0;
    auto it = poolDictionary_.find(KeyOf(prefab.get()));
    return it == poolDictionary_.end() ? 0 : it->second.list.size();
}

size_t ObjectPool::CopyCount(const Engine::GameObject* original) const {
    if (original == nullptr)
        return 0;
    auto it = poolDictionary_.find(KeyOf(original));
    return it == poolDictionary_.end() ? 0 : it->second.list.size();
}

}  // namespace Utilities
