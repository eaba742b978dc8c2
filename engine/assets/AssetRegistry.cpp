/*
 * Maps type names to factory functions in one mutex-guarded table. Add fills it and Create looks a
 * factory up and runs it; the lookups take a string_view without building a string, thanks to the
 * transparent comparator.
 */
#include "engine/assets/AssetRegistry.h"

#include "engine/assets/Asset.h"
#include "engine/log/Log.h"

#include <map>
#include <mutex>

namespace Engine {
namespace {

struct RegistryState {
    std::mutex mutex;
    std::map<std::string, AssetRegistry::Factory, std::less<>> factories;
};

// Built on the first call, so types can register during static initialisation of other source
// files, whatever their order.
RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

void AssetRegistry::Add(std::string_view typeName, Factory factory) {
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.factories.find(typeName);
    if (found != state.factories.end()) {
        // The same function pointer again is an accepted repeat and passes silently; only a
        // different one is reported.
        if (found->second != factory) {
            Log::Error("AssetRegistry: asset type \"" + std::string(typeName) +
                       "\" is already registered by another type; the first registration stays");
        }
        return;
    }
    state.factories.emplace(std::string(typeName), factory);
}

bool AssetRegistry::Contains(std::string_view typeName) {
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.factories.find(typeName) != state.factories.end();
}

std::shared_ptr<Asset> AssetRegistry::Create(std::string_view typeName) {
    // Copied out so that the factory runs after the lock is released; a constructor that used the
    // registry would otherwise block on this non-recursive mutex.
    Factory factory = nullptr;
    {
        RegistryState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        auto found = state.factories.find(typeName);
        if (found == state.factories.end()) {
            return nullptr;
        }
        factory = found->second;
    }
    return factory();
}

std::vector<std::string> AssetRegistry::TypeNames() {
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    std::vector<std::string> names;
    for (const auto& [name, factory] : state.factories) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine
