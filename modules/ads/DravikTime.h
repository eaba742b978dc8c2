#pragma once

#include <string>

#include "engine/core/IClock.h"

namespace CorvaneGames::DravikModule {

// Calendar time as the ad module reads and writes it: the engine clock's UTC time (the wall clock when no
// runtime is running) and the invariant "MM/dd/yyyy HH:mm:ss" text of the module's log lines.
struct DravikTime {
    static Engine::DateTime UtcNow();
    // 24-hour clock, UTC; the seconds are whole (truncated).
    static std::string ToInvariantText(Engine::DateTime time);
    // a - b in seconds, with fractions.
    static double SecondsBetween(Engine::DateTime a, Engine::DateTime b);
};

}  // namespace CorvaneGames::DravikModule
