#pragma once

#include "engine/core/GameObject.h"

namespace Models {

// The one way to find "the scene's one T, never create": the one T's singleton already holds, else an active T
// in the loaded scenes, else none. A type's own Instance() keeps its rules (it may create one); code that acts
// on the managers of a running game (screens, combat, models) uses this instead, so that no screen or hit
// conjures a fresh manager that would start a game of its own. T is any type with ExistingInstance().
template <class T>
T* FindManager() {
    if (T* existing = T::ExistingInstance()) {
        return existing;
    }
    return Engine::FindObjectOfType<T>();
}

}  // namespace Models
