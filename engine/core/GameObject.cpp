/*
 * Builds game objects, switches them on and off, attaches components, delivers physics contacts
 * and searches the loaded scenes. An object holds its components as raw pointers that it owns, and
 * changes to active state or newly attached components are handed to the runtime's
 * ObjectLifecycle, which runs the hooks. Name, tag and component searches share one depth-first
 * walk over the scene roots, which a visitor ends by returning false. Those searches find nothing
 * when there is no current runtime, whereas Create needs one.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/log/Log.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    transform_ = new Transform();
    transform_->gameObject_ = this;
    transform_->Touch();
    components_.push_back(transform_);
}

// Setting destroying_ first makes GetComponent neither read nor store kept answers from here on.
// Deletion runs backwards, so the Transform, at index 0, goes last.
GameObject::~GameObject() {
    // Normally the lifecycle has already deleted every component; this only covers leftovers.
    destroying_ = true;
    ComponentsChanged();
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        delete *it;
    }
    components_.clear();
}

// A null or dead parent makes the object a root of the active scene. Under a live parent it takes
// the parent's scene, and its hierarchy flag needs both sides: active = true under an inactive
// parent gives activeSelf_ true but activeInHierarchy_ false.
GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    Runtime& runtime = Runtime::Current();
    auto* object = new GameObject(std::move(name));
    object->activeSelf_ = active;
    if (parent != nullptr && parent->IsAlive()) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
        object->sceneId_ = parent->gameObject().sceneId_;
        object->activeInHierarchy_ = active && parent->gameObject().ActiveInHierarchy();
    } else {
        runtime.Scenes().AddRoot(object, runtime.Scenes().EnsureActiveScene());
        object->activeInHierarchy_ = active;
    }
    return object;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) {
        return;
    }
    activeSelf_ = active;
    if (destroying_) {
        return;  // on its way out: no more hooks
    }
    // Hooks depend on the effective state, not on the object's own flag. With an inactive parent,
    // SetActive(true) records activeSelf_, then finds nowActive false and equal to
    // activeInHierarchy_, so it returns without calling the lifecycle.
    const Transform* parent = transform_->parent();
    const bool nowActive = active && (parent == nullptr || parent->gameObject().ActiveInHierarchy());
    if (nowActive == activeInHierarchy_) {
        return;
    }
    if (nowActive) {
        OwnerRuntime()->Lifecycle().OnActivated(*this);
    } else {
        OwnerRuntime()->Lifecycle().OnDeactivated(*this);
    }
}

// Takes ownership only once the checks have passed; on a refusal the unique_ptr deletes the
// component as the call returns.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (component == nullptr || !IsAlive() || destroying_) {
        return nullptr;
    }
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        Log::Error("Can't add component 'Transform' to " + Name() +
                   " because such a component is already added to the game object!");
        return nullptr;
    }
    Component* raw = component.release();
    raw->gameObject_ = this;
    // Kept lookups include "none found" answers, so without this an earlier GetComponent that
    // returned nullptr would go on hiding the new component.
    ComponentsChanged();
    components_.push_back(raw);
    // Activation can run Awake and OnEnable, which may destroy the component. The handle then
    // yields nullptr where raw would dangle.
    Handle<Component> handle(raw);
    if (activeInHierarchy_) {
        OwnerRuntime()->Lifecycle().ActivateComponent(*raw);
    }
    return handle.Get();
}

namespace {

// Collects handles before calling anything, because a hook may attach or destroy components while
// the delivery runs. Behaviours attached meanwhile miss this delivery, destroyed ones read as null
// and are skipped, and a hook that deactivates the object ends delivery for the rest.
template <class Fn>
void DeliverToBehaviours(GameObject& object, Fn&& fn) {
    if (!object.IsAlive() || !object.ActiveInHierarchy()) {
        return;
    }
    std::vector<Handle<Behaviour>> targets;
    for (Component* component : object.Components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr) {
            targets.emplace_back(behaviour);
        }
    }
    for (const Handle<Behaviour>& target : targets) {
        Behaviour* behaviour = target.Get();
        // Only behaviours that have awoken, and only while the object stays active.
        if (behaviour != nullptr && object.ActiveInHierarchy() && behaviour->HasAwoken()) {
            fn(*behaviour);
        }
    }
}

}  // namespace

void GameObject::SendTriggerEnter(Collider& other) {
    DeliverToBehaviours(*this, [&other](Behaviour& b) { b.DeliverTriggerEnter(other); });
}

void GameObject::SendTriggerExit(Collider& other) {
    DeliverToBehaviours(*this, [&other](Behaviour& b) { b.DeliverTriggerExit(other); });
}

void GameObject::SendCollisionEnter(const Collision& collision) {
    DeliverToBehaviours(*this, [&collision](Behaviour& b) { b.DeliverCollisionEnter(collision); });
}

namespace {

// Depth-first over one subtree; stops when `visit` returns false.
template <class Visit>
bool WalkSubtree(GameObject& object, bool includeInactive, Visit& visit) {
    if (!includeInactive && !object.ActiveInHierarchy()) {
        return true;
    }
    if (!visit(object)) {
        return false;
    }
    // Walks a copy so that a visitor may change the child list. The copied pointers are raw, so
    // objects still to be visited must stay alive.
    const std::vector<Transform*> children = object.transform().Children();
    for (Transform* child : children) {
        if (!WalkSubtree(child->gameObject(), includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

// A false from the visitor passes up through every recursion level and ends the walk across all
// scenes, not just the current subtree.
template <class Visit>
void WalkScenes(bool includeInactive, Visit visit) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (runtime == nullptr) {
        return;
    }
    SceneRoots& scenes = runtime->Scenes();
    for (SceneId id : scenes.Scenes()) {
        const std::vector<GameObject*> roots = scenes.Roots(id);
        for (GameObject* root : roots) {
            if (!WalkSubtree(*root, includeInactive, visit)) {
                return;
            }
        }
    }
}

}  // namespace

// Without a slash the name matches an active object at any depth; with one, the search starts at
// roots only. So "a" may find a nested object, while "/a" finds only a root.
GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // A path: the first part names a root object (a leading '/' changes nothing more).
        std::string_view path = name;
        if (!path.empty() && path.front() == '/') {
            path.remove_prefix(1);
        }
        const size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        // For "/a/b/c" the path becomes "a/b/c", rootName is "a" and rest is "b/c". An empty rest,
        // as from "/a" or "a/", selects the root itself.
        const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* found = nullptr;
        Runtime* runtime = Runtime::CurrentOrNull();
        if (runtime == nullptr) {
            return nullptr;
        }
        for (SceneId id : runtime->Scenes().Scenes()) {
            for (GameObject* root : runtime->Scenes().Roots(id)) {
                if (root->Name() != rootName) {
                    continue;
                }
                GameObject* candidate = root;
                if (!rest.empty()) {
                    Transform* t = root->transform().Find(rest);
                    candidate = t != nullptr ? &t->gameObject() : nullptr;
                }
                // A missing or inactive candidate doesn't end the search: another root of the same
                // name, in this scene or a later one, may still match.
                if (candidate != nullptr && candidate->ActiveInHierarchy()) {
                    found = candidate;
                    break;
                }
            }
            if (found != nullptr) {
                break;
            }
        }
        return found;
    }
    GameObject* found = nullptr;
    WalkScenes(false, [&](GameObject& object) {
        if (object.Name() == name) {
            found = &object;
            return false;
        }
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    WalkScenes(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
            return false;
        }
        return true;
    });
    return found;
}

// The visitor returns true even on a match, so the walk goes on to collect the others in scene
// order, parents before children.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    WalkScenes(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

namespace Detail {

// The plain function pointer and context let the header's templates use the walk without seeing
// it. Components are iterated in place, so visit must not add or remove any on the object being
// visited.
void VisitSceneComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context) {
    WalkScenes(includeInactive, [&](GameObject& object) {
        for (Component* component : object.Components()) {
            if (component->IsAlive() && !visit(component, context)) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace Detail

void DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object); component != nullptr) {
            gameObject = &component->gameObject();
        }
    }
    if (gameObject == nullptr) {
        return;
    }
    if (gameObject->transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    // Goes through the object's own runtime rather than the current one.
    gameObject->OwnerRuntime()->Scenes().MarkPersistent(gameObject);
}

}  // namespace Engine
