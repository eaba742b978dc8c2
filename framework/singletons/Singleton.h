#pragma once

#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Pellmark {

// One instance per session of a plain type T (T derives from Singleton<T> and has a public parameterless
// constructor). Made on first use, thread-safe (concurrent first uses make one instance), never released
// before the session ends.
template <class T>
class Singleton {
public:
    static T& Instance() { return FrameworkScope::Get<T>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace CorvaneGames::Pellmark
