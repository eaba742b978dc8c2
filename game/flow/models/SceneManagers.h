#pragma once

#include "engine/core/GameObject.h"

namespace Models {

// The scene's manager of type T when there is one (the one the singleton already holds, else one found in
// the loaded scenes); never creates it. Screen models act on the managers of a running game and must not
// conjure a fresh manager that would start a game of its own.
template <class T>
T* FindManager() {
    if (T* existing = T::ExistingInstance()) {
        return existing;
    }
    return Engine::FindObjectOfType<T>();
}

}  // namespace Models
