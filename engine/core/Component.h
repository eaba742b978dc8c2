#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. The object owns its components; a component lives
// until it or its object is destroyed. Every concrete type declares ENGINE_COMPONENT(Name).
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // False only between construction and AddComponent.
    bool IsAttached() const { return gameObject_ != nullptr; }
    Transform& transform() const;

    // A component's name is its game object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    virtual std::string_view TypeName() const = 0;

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the object's lookups (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class ObjectLifecycle;

    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
};

}  // namespace Engine
