#pragma once

#include <chrono>

#include "engine/core/IClock.h"

namespace Engine {

// A clock that moves only when told to (the frame loop advances it by one frame each Step).
// Calendar time starts at 2024-01-01T00:00:00Z unless set, and moves along with Advance.
class VirtualClock final : public IClock {
public:
    VirtualClock();

    double RealSeconds() const override { return realSeconds_; }
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

    // Moves real and calendar time forward; negative or non-finite values are ignored.
    void Advance(double sec);
    void SetUtc(DateTime utc);
    void SetUtcOffset(std::chrono::minutes offset) { utcOffset_ = offset; }
    std::chrono::minutes UtcOffset() const { return utcOffset_; }

private:
    double realSeconds_ = 0.0;
    DateTime utcBase_;
    double utcBaseRealSeconds_ = 0.0;
    std::chrono::minutes utcOffset_{0};
};

}  // namespace Engine
