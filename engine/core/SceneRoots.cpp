/*
 * Keeps the scenes with their ordered root objects and decides where new roots land. Ids are
 * resolved by a linear search, so the id of a removed scene finds nothing. Root lists hold plain
 * pointers and own no objects; an object's sceneId_ and its place in a list belong together, and
 * RemoveRoot uses the first to find the second. Destroying a root can run hooks that call back
 * into this class, so the loops that destroy roots work on a copy or search for the slot again
 * after each call.
 */
#include "engine/core/SceneRoots.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// Shared empty values that Roots and SceneName can return by reference for an unknown id.
const std::vector<GameObject*> kNoRoots;
const std::string kNoName;
}  // namespace

SceneRoots::SceneRoots() {
    // Made before any other scene, so it takes id 0 and the first place in slots_.
    persistentScene_ = CreateScene("DontDestroyOnLoad");
}

SceneRoots::Slot* SceneRoots::Find(SceneId id) {
    for (auto& slot : slots_) {
        if (slot->id == id) {
            return slot.get();
        }
    }
    return nullptr;
}

const SceneRoots::Slot* SceneRoots::Find(SceneId id) const {
    for (const auto& slot : slots_) {
        if (slot->id == id) {
            return slot.get();
        }
    }
    return nullptr;
}

SceneId SceneRoots::CreateScene(std::string name) {
    auto slot = std::make_unique<Slot>();
    slot->id = nextId_++;
    slot->name = std::move(name);
    const SceneId id = slot->id;
    slots_.push_back(std::move(slot));
    return id;
}

void SceneRoots::RemoveScene(SceneId id) {
    if (id == persistentScene_) {
        Log::Error("The persistent scene cannot be removed.");
        return;
    }
    Slot* slot = Find(id);
    if (slot == nullptr) {
        return;
    }
    // Hooks of the dying roots may add or remove roots: take them one at a time.
    while (!slot->roots.empty()) {
        GameObject* root = slot->roots.back();
        // A root that is dead or already being destroyed is not destroyed again, just taken off
        // the list below.
        if (root->IsAlive() && !root->destroying_) {
            DestroyImmediate(root);
        }
        // The hooks may have removed this very scene and freed its slot, so the old pointer must
        // not be used again.
        slot = Find(id);
        if (slot == nullptr) {
            return;
        }
        // Without this pop, a root that stays listed after the call above would keep the loop
        // running forever.
        if (!slot->roots.empty() && slot->roots.back() == root) {
            slot->roots.pop_back();  // was already being destroyed further up the stack
        }
    }
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [id](const auto& s) { return s->id == id; }),
                 slots_.end());
    if (activeScene_ == id) {
        activeScene_ = kNoScene;
    }
}

const std::string& SceneRoots::SceneName(SceneId id) const {
    const Slot* slot = Find(id);
    return slot != nullptr ? slot->name : kNoName;
}

SceneId SceneRoots::FindScene(std::string_view name) const {
    for (const auto& slot : slots_) {
        if (slot->id != persistentScene_ && slot->name == name) {
            return slot->id;
        }
    }
    return kNoScene;
}

std::vector<SceneId> SceneRoots::Scenes() const {
    std::vector<SceneId> ids;
    ids.reserve(slots_.size());
    for (const auto& slot : slots_) {
        ids.push_back(slot->id);
    }
    return ids;
}

bool SceneRoots::SetActiveScene(SceneId id) {
    // Refusing the persistent scene keeps it from becoming the default home of new roots. A
    // refused id leaves the active scene as it was.
    if (id == persistentScene_ || Find(id) == nullptr) {
        return false;
    }
    activeScene_ = id;
    return true;
}

// The returned id names an existing slot, which AddRoot relies on when it uses the slot without
// another test.
SceneId SceneRoots::EnsureActiveScene() {
    if (activeScene_ == kNoScene || Find(activeScene_) == nullptr) {
        activeScene_ = CreateScene("Untitled");
    }
    return activeScene_;
}

// Returns the live list, not a snapshot: adding or removing roots while iterating over it
// invalidates the iterators.
const std::vector<GameObject*>& SceneRoots::Roots(SceneId id) const {
    const Slot* slot = Find(id);
    return slot != nullptr ? slot->roots : kNoRoots;
}

bool SceneRoots::MoveToScene(GameObject* object, SceneId id) {
    if (object == nullptr || !object->IsAlive()) {
        return false;
    }
    if (object->transform().parent() != nullptr) {
        Log::Error("Only root GameObjects can be moved to a scene ('" + object->Name() + "').");
        return false;
    }
    Slot* target = Find(id);
    if (target == nullptr) {
        Log::Error("Cannot move '" + object->Name() + "' to an unknown scene.");
        return false;
    }
    // Returning early also keeps the root's place in the order; the steps below would send it to
    // the end.
    if (object->sceneId_ == id) {
        return true;
    }
    // Has to come before AddRoot, which overwrites the sceneId_ that RemoveRoot needs to find the
    // old list.
    RemoveRoot(object);
    AddRoot(object, id);
    // The whole subtree follows its root.
    std::vector<Transform*> stack(object->transform().Children());
    // AddRoot has set the root's own id, so the walk starts with its children. The explicit stack
    // spares the call stack in deep hierarchies.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().sceneId_ = id;
        stack.insert(stack.end(), t->Children().begin(), t->Children().end());
    }
    return true;
}

bool SceneRoots::MarkPersistent(GameObject* object) {
    return MoveToScene(object, persistentScene_);
}

bool SceneRoots::IsPersistent(const GameObject* object) const {
    return object != nullptr && object->sceneId_ == persistentScene_;
}

void SceneRoots::DestroyRoots(SceneId id, bool immediate) {
    // A copy, because destroying roots can change the list that Roots refers to.
    const std::vector<GameObject*> roots = Roots(id);
    if (immediate) {
        // Handles instead of raw pointers, since the hooks of one root may destroy another one
        // further along in the copy.
        std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
        for (const Handle<GameObject>& handle : handles) {
            DestroyImmediate(handle.Get());
        }
        return;
    }
    for (GameObject* root : roots) {
        Destroy(root);
    }
}

void SceneRoots::AddRoot(GameObject* object, SceneId id, int index) {
    Slot* slot = Find(id);
    if (slot == nullptr) {
        id = EnsureActiveScene();
        slot = Find(id);
    }
    object->sceneId_ = id;
    // With three roots, index 1 inserts between the first and the second; -1, 3 or more append.
    if (index < 0 || index >= static_cast<int>(slot->roots.size())) {
        slot->roots.push_back(object);
    } else {
        slot->roots.insert(slot->roots.begin() + index, object);
    }
}

// Leaves sceneId_ as it is, so the object still tells which scene it came from. An object that is
// not listed is ignored.
void SceneRoots::RemoveRoot(GameObject* object) {
    Slot* slot = Find(object->sceneId_);
    if (slot == nullptr) {
        return;
    }
    auto it = std::find(slot->roots.begin(), slot->roots.end(), object);
    if (it != slot->roots.end()) {
        slot->roots.erase(it);
    }
}

// An unlisted object also gives 0, so the result does not prove that the object is the first root.
int SceneRoots::RootIndex(const GameObject* object) const {
    const Slot* slot = Find(object->sceneId_);
    if (slot == nullptr) {
        return 0;
    }
    auto it = std::find(slot->roots.begin(), slot->roots.end(), object);
    return it == slot->roots.end() ? 0 : static_cast<int>(it - slot->roots.begin());
}

void SceneRoots::SetRootIndex(GameObject* object, int index) {
    Slot* slot = Find(object->sceneId_);
    if (slot == nullptr) {
        return;
    }
    auto it = std::find(slot->roots.begin(), slot->roots.end(), object);
    if (it == slot->roots.end()) {
        return;
    }
    slot->roots.erase(it);
    // Clamped after the erase, when the list is one shorter: of four roots, index 10 becomes 3,
    // the last place.
    const int clamped = std::clamp(index, 0, static_cast<int>(slot->roots.size()));
    slot->roots.insert(slot->roots.begin() + clamped, object);
}

}  // namespace Engine
