/*
 * Supplies the ad module's current time, its fixed text form and differences in seconds, all
 * without stored state.
 */
#include "modules/ads/DravikTime.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Runtime.h"

namespace CorvaneGames::DravikModule {

Engine::DateTime DravikTime::UtcNow() {
    // Going through the runtime's clock keeps ad timing in step with the engine's own time.
    if (Engine::Runtime::HasCurrent())
        return Engine::Runtime::Current().Clock().UtcNow();
    return std::chrono::system_clock::now();
}

std::string DravikTime::ToInvariantText(Engine::DateTime time) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day stays non-negative even before 1970, where
    // a plain cast would round up.
    const sys_seconds whole = floor<seconds>(time);
    const sys_days day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{whole - day};
    char text[32];
    std::snprintf(text, sizeof(text), "%02u/%02u/%04d %02ld:%02ld:%02ld", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

// Positive when a is the later time.
double DravikTime::SecondsBetween(Engine::DateTime a, Engine::DateTime b) {
    return std::chrono::duration<double>(a - b).count();
}

}  // namespace CorvaneGames::DravikModule
