/*
 * Measures time left from a start moment and a remaining amount, both rewritten when blocking
 * begins or ends.
 */
#include "game/flow/services/Countdown.h"

#include <chrono>

#include "engine/core/Runtime.h"

namespace Utilities {
namespace {

double SecondsBetween(Engine::DateTime from, Engine::DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

Engine::DateTime Countdown::Now() {
    return Engine::Runtime::Current().Clock().UtcNow();
}

Countdown::Countdown(float durationSec) : start_(Now()), remainingSec_(durationSec) {}

double Countdown::RemainingSeconds() const {
    if (blockerCount_ > 0)
        return remainingSec_;
    return remainingSec_ - SecondsBetween(start_, Now());
}

void Countdown::SetBlockState(bool blocked) {
    if (blocked) {
        // A 10 s countdown first blocked after 4 s stores 6; nested blocks must not subtract
        // again.
        if (blockerCount_ == 0)
            remainingSec_ -= SecondsBetween(start_, Now());
        ++blockerCount_;
        return;
    }
    // Checked before the decrement, so the clock restarts when the last block leaves, and the
    // blocked time is not charged.
    if (blockerCount_ == 1)
        start_ = Now();
    if (blockerCount_ > 0)
        --blockerCount_;
}

}  // namespace Utilities
