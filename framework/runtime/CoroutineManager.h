#pragma once

#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// The persistent host on which code without a scene object of its own runs frame-stepped routines
// (see Coroutines::Extensions). It has no state of its own.
class CoroutineManager : public SingletonBehaviour<CoroutineManager> {
    ENGINE_COMPONENT(CoroutineManager)
};

}  // namespace CorvaneGames::Pellmark
