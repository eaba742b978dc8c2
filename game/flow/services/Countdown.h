#pragma once

#include "engine/core/IClock.h"

namespace Utilities {

// A countdown on the UTC clock (real time, whatever the time scale) that can be frozen by nested blocks: the
// first block freezes it, the last unblock lets it run on from where it stood.
class Countdown {
public:
    explicit Countdown(float durationSec);

    // While blocked the time left at the freeze; otherwise the time left now, negative once it is up.
    double RemainingSeconds() const;
    bool Finished() const { return RemainingSeconds() < 0.0; }
    // true adds a block (the first one freezes); false removes one (the last one restarts), never below 0.
    void SetBlockState(bool blocked);
    int BlockerCount() const { return blockerCount_; }

private:
    static Engine::DateTime Now();

    Engine::DateTime start_;
    double remainingSec_ = 0.0;
    int blockerCount_ = 0;
};

}  // namespace Utilities
