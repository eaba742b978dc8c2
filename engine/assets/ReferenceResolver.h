#pragma once

#include <string_view>

namespace Engine {

class GameObject;
class Component;

// What a reference inside an object tree ("id" or "Root/Child/Grandchild") names.
struct ResolvedReference {
    bool found = false;
    GameObject* object = nullptr;    // the named object, or the owner of the named component
    Component* component = nullptr;  // set when the reference names one component by its id
};

// Resolves references inside the object tree being read. While a template is only being checked
// (no objects exist yet) a resolver reports `found` with null pointers.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;
    virtual ResolvedReference Resolve(std::string_view reference) const = 0;
};

}  // namespace Engine
