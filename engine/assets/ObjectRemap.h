#pragma once

namespace Engine {

class Object;

// Maps an object of a copied tree to its copy; objects outside the tree map to themselves.
class IObjectRemap {
public:
    virtual ~IObjectRemap() = default;
    virtual Object* Map(Object* original) const = 0;
};

}  // namespace Engine
