#pragma once

#include "engine/assets/FieldTable.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// What templates, scenes and cloning need of one component type.
struct ComponentType {
    std::string_view name;
    // Adds a default-constructed component to the object (hooks as AddComponent runs them).
    Component* (*add)(GameObject& object);
    const FieldTable& (*table)();
    // The component as the table's type, or null when it is not of this type.
    void* (*fieldTarget)(Component& component);
};

// Factories of component types by short type name (T::kTypeName from ENGINE_COMPONENT), so object templates
// and scenes can name them. Process-wide; each layer registers its types at start-up.
class ComponentRegistry {
public:
    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<Component, T>, "ComponentRegistry::Register needs a Component type");
        Add(ComponentType{T::kTypeName, &AddTo<T>, &FieldTable::Of<T>, &Target<T>});
    }
    // A second, different type under one name is refused with an error; the first stays.
    static void Add(const ComponentType& type);
    // Null for an unknown name. The pointer stays valid for the whole process.
    static const ComponentType* Find(std::string_view name);
    // The component's described fields; empty when its type is not registered.
    static FieldObject FieldsOf(Component& component);
    static std::vector<std::string> TypeNames();

private:
    template <class T>
    static Component* AddTo(GameObject& object) {
        return object.AddComponent<T>();
    }
    template <class T>
    static void* Target(Component& component) {
        return dynamic_cast<T*>(&component);
    }
};

}  // namespace Engine
