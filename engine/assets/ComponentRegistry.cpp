/*
 * Keeps one descriptor per component type name in a mutex-guarded table, and uses it to pair a
 * live component with its field table. Entries are added but not removed or replaced, which lets
 * callers hold a descriptor after the lock is gone.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/log/Log.h"

#include <map>
#include <mutex>

namespace Engine {
namespace {

struct RegistryState {
    std::mutex mutex;
    std::map<std::string, ComponentType, std::less<>> types;  // nodes never move: Find's pointers stay valid
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

void ComponentRegistry::Add(const ComponentType& type) {
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.types.find(type.name);
    if (found != state.types.end()) {
        if (found->second.add != type.add) {
            Log::Error("ComponentRegistry: component type \"" + std::string(type.name) +
                       "\" is already registered by another type; the first registration stays");
        }
        return;
    }
    // The key is an owned copy, but the stored type.name still views the caller's characters, so
    // these must outlive the table.
    state.types.emplace(std::string(type.name), type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.types.find(name);
    return found == state.types.end() ? nullptr : &found->second;
}

FieldObject ComponentRegistry::FieldsOf(Component& component) {
    const ComponentType* type = Find(component.TypeName());
    if (type == nullptr) {
        return {};
    }
    // Null when the component's class is not the one registered under its name, for example when a
    // second type was refused that name; its memory is then not read through the wrong table.
    void* target = type->fieldTarget(component);
    return target == nullptr ? FieldObject() : FieldObject(&type->table(), target);
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    std::vector<std::string> names;
    for (const auto& [name, type] : state.types) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine
