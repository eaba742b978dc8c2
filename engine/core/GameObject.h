#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Collision.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace Detail {
// One address per component type: the key of GetComponent's kept answers.
template <class T>
inline constexpr char kComponentLookupKey = 0;
}  // namespace Detail

// A scene object: name, tag, layer, active flag, a Transform (always its first component) and an
// ordered list of components it owns. Created only through Create (or by the template
// instantiation built on it); destroyed through Destroy/DestroyImmediate or with its scene.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Makes a new object in the active scene (or under `parent`, in the parent's scene).
    // Build a tree inactive (active = false), fill it, then SetActive(true): every Awake and
    // OnEnable then runs with all components in place.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);

    Transform& transform() const { return *transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time) and OnEnable through the subtree; deactivation runs
    // OnDisable and stops every routine hosted in the subtree. Both happen inside the call.
    void SetActive(bool active);

    // Constructs T (a Component) on this object. For an active object Awake (and OnEnable when
    // enabled) run before the call returns. Adding a second Transform is refused (nullptr).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        // nullptr as well when the component destroyed itself (or its object) inside Awake/OnEnable.
        return static_cast<T*>(AttachComponent(std::unique_ptr<T>(new T(std::forward<A>(args)...))));
    }
    // Attaches a component made elsewhere (the component registry's factories).
    Component* AddComponent(std::unique_ptr<Component> component) { return AttachComponent(std::move(component)); }

    // First component of type T (or derived) on this object, nullptr when none. The answer is kept
    // per type until the object's component list changes, so a lookup on every step costs a short
    // scan of pointers, not a cast of every component.
    template <class T>
    T* GetComponent() const {
        const void* key = &Detail::kComponentLookupKey<T>;
        if (!destroying_) {
            for (const ComponentLookup& entry : lookups_) {
                if (entry.key == key) {
                    return static_cast<T*>(entry.typed);
                }
            }
        }
        T* found = nullptr;
        for (Component* component : components_) {
            if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && component->IsAlive()) {
                found = typed;
                break;
            }
        }
        if (!destroying_) {
            lookups_.push_back({key, found});
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // Self, then the ancestors; skips inactive objects unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
            const GameObject& object = t->gameObject();
            if (includeInactive || object.ActiveInHierarchy()) {
                if (T* found = object.GetComponent<T>(); found != nullptr) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // Self, then the descendants depth-first in child order; skips inactive objects (and their
    // subtrees) unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = GetComponent<T>(); found != nullptr) {
            return found;
        }
        for (Transform* child : transform_->Children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, includeInactive);
        return found;
    }

    // Components in order (the Transform first).
    const std::vector<Component*>& Components() const { return components_; }

    SceneId GetSceneId() const { return sceneId_; }

    // Delivery for the physics layer: calls the hook on every behaviour of this object that has
    // awoken (disabled ones included, so a contact can re-enable a behaviour), when the object is
    // active in the hierarchy.
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);
    void SendCollisionEnter(const Collision& collision);

    // Active objects in the loaded scenes. `name` may be a path "a/b" (a leading '/' anchors it at
    // a root object).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class ObjectLifecycle;
    friend class SceneRoots;
    friend class Transform;

    explicit GameObject(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (Component* component : components_) {
            if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && component->IsAlive()) {
                out.push_back(typed);
            }
        }
    }
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        AppendComponents(out);
        for (Transform* child : transform_->Children()) {
            child->gameObject().AppendComponentsInChildren(out, includeInactive);
        }
    }

    struct ComponentLookup {
        const void* key;  // &Detail::kComponentLookupKey<T>
        void* typed;      // the T* found, or nullptr
    };
    // Every change of components_ goes through here: the kept lookups no longer hold.
    void ComponentsChanged() { lookups_.clear(); }

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;  // owned; the Transform is components_[0]
    mutable std::vector<ComponentLookup> lookups_;  // GetComponent answers since the last change
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    SceneId sceneId_ = kNoScene;
};

namespace Detail {
// Visits every component on the objects of every loaded scene (roots in scene order, then
// depth-first), skipping objects inactive in the hierarchy unless includeInactive. Stops when
// `visit` returns false.
void VisitSceneComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context);
}  // namespace Detail

// First component of type T in the loaded scenes (objects active in the hierarchy unless
// includeInactive), nullptr when none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* result = nullptr;
    Detail::VisitSceneComponents(
        includeInactive,
        [](Component* component, void* context) {
            if (auto* typed = dynamic_cast<T*>(component); typed != nullptr) {
                *static_cast<T**>(context) = typed;
                return false;
            }
            return true;
        },
        &result);
    return result;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    Detail::VisitSceneComponents(
        includeInactive,
        [](Component* component, void* context) {
            if (auto* typed = dynamic_cast<T*>(component); typed != nullptr) {
                static_cast<std::vector<T*>*>(context)->push_back(typed);
            }
            return true;
        },
        &result);
    return result;
}

// Moves a root object (or the object of a component on a root object) into the persistent scene
// that survives scene loads. Non-root objects are refused with a warning, as the common engine does.
void DontDestroyOnLoad(Object* object);

// Component shortcuts.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
