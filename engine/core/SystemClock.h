#pragma once

#include "engine/core/IClock.h"

namespace Engine {

// The machine's clocks: steady_clock for real time, system_clock for the calendar, the C
// library's time zone for local time.
class SystemClock final : public IClock {
public:
    double RealSeconds() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

}  // namespace Engine
