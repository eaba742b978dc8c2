#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Asset;

// Factories of asset types by short type name: the "type" an asset file names. Process-wide; each layer
// registers its types at start-up (Resources::Load<T> registers T itself on first use).
class AssetRegistry {
public:
    using Factory = std::shared_ptr<Asset> (*)();

    template <class T>
    static void Register() {
        Add(T::kTypeName, []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); });
    }
    // A second, different factory under one name is refused with an error; the first stays.
    static void Add(std::string_view typeName, Factory factory);
    static bool Contains(std::string_view typeName);
    // Null for an unknown type name.
    static std::shared_ptr<Asset> Create(std::string_view typeName);
    static std::vector<std::string> TypeNames();
};

}  // namespace Engine
