#include "framework/core/FrameworkScope.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"

namespace CorvaneGames::Pellmark {
namespace {

struct Entry {
    const void* key;
    void* value;
    void (*destroy)(void*);
};

struct ScopeState {
    std::recursive_mutex mutex;
    std::vector<Entry> entries;  // creation order
    std::unordered_map<const void*, void*> byKey;
    Engine::Runtime* boundRuntime = nullptr;
};

ScopeState& State() {
    static ScopeState state;
    return state;
}

// A runtime service whose destruction (with the runtime) ends the framework session.
class SessionGuard {
public:
    SessionGuard() = default;
    SessionGuard(const SessionGuard&) = delete;
    SessionGuard& operator=(const SessionGuard&) = delete;
    ~SessionGuard() { FrameworkScope::EndSession(); }
};

void BindToRuntime(ScopeState& state) {
    if (!Engine::Runtime::HasCurrent()) return;
    Engine::Runtime* current = &Engine::Runtime::Current();
    // A runtime that is tearing down takes no new services; what is made then goes with the next session.
    if (state.boundRuntime == current || current->IsTearingDown()) return;
    state.boundRuntime = current;
    current->GetService<SessionGuard>();
}

}  // namespace

void* FrameworkScope::GetOrCreate(const void* key, void* (*create)(), void (*destroy)(void*)) {
    ScopeState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    BindToRuntime(state);
    auto it = state.byKey.find(key);
    if (it != state.byKey.end()) return it->second;
    void* value = create();
    state.entries.push_back({key, value, destroy});
    state.byKey.emplace(key, value);
    return value;
}

void* FrameworkScope::FindValue(const void* key) {
    ScopeState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    auto it = state.byKey.find(key);
    return it == state.byKey.end() ? nullptr : it->second;
}

void FrameworkScope::EndSession() {
    ScopeState& state = State();
    // A destructor may reach for a value again and so make a fresh one; such leftovers are swept in a
    // further round (a few rounds at most), outside the lock.
    for (int round = 0; round < 4; ++round) {
        std::vector<Entry> entries;
        {
            std::lock_guard<std::recursive_mutex> lock(state.mutex);
            entries.swap(state.entries);
            state.byKey.clear();
            state.boundRuntime = nullptr;
        }
        if (entries.empty()) return;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            it->destroy(it->value);
        }
    }
}

}  // namespace CorvaneGames::Pellmark
