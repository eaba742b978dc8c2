#pragma once

#include "engine/core/GameObject.h"

namespace Utilities {

// The one way to find "the scene's one T, never create". A type's own Instance() keeps its rules (it may
// create one); code that acts on the managers of a running game (screens, combat, models) uses this instead, so
// that no screen or hit conjures a fresh manager that would start a game of its own.
// - The game's singletons (Utilities::SingletonBehaviour): the instance the first read decided, else an
//   active T in the loaded scenes, else none.
// - The framework's singletons (Pellmark::SingletonBehaviour): Instance() once resolved, or when an active T
//   stands in the loaded scenes for it to resolve to; else none.
template <class T>
T* FindManager() {
    if constexpr (requires { T::ExistingInstance(); }) {
        if (T* existing = T::ExistingInstance())
            return existing;
        return Engine::FindObjectOfType<T>();
    } else {
        return T::HasResolved() || Engine::FindObjectOfType<T>() != nullptr ? T::Instance() : nullptr;
    }
}

}  // namespace Utilities
