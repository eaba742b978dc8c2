/*
 * Reads monotonic time for measuring frames and calendar time in UTC or shifted to the local zone.
 */
#include "engine/core/SystemClock.h"

#include <ctime>

namespace Engine {

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

DateTime SystemClock::LocalNow() const {
    const DateTime now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: at UTC+2, 10:00 becomes
    // 12:00.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Engine
