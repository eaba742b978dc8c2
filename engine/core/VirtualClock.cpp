/*
 * Derives calendar time from one running count of seconds: UtcNow adds what Advance has counted
 * since the last SetUtc to the base date.
 */
#include "engine/core/VirtualClock.h"

#include <cmath>

namespace Engine {

namespace {
// 2024-01-01T00:00:00Z: a fixed, recognisable calendar origin for deterministic sessions.
constexpr std::chrono::seconds kDefaultUtcEpochSec{1704067200};

std::chrono::system_clock::duration ToDuration(double sec) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(sec));
}
}  // namespace

VirtualClock::VirtualClock() : utcBase_(DateTime(kDefaultUtcEpochSec)) {}

DateTime VirtualClock::UtcNow() const {
    return utcBase_ + ToDuration(realSeconds_ - utcBaseRealSeconds_);
}

DateTime VirtualClock::LocalNow() const {
    return UtcNow() + utcOffset_;
}

void VirtualClock::Advance(double sec) {
    if (sec > 0.0 && std::isfinite(sec)) {
        realSeconds_ += sec;
    }
}

void VirtualClock::SetUtc(DateTime utc) {
    // Date and counter reading must change together; with the old reading, seconds counted earlier
    // would be added to the new date.
    utcBase_ = utc;
    utcBaseRealSeconds_ = realSeconds_;
}

}  // namespace Engine
