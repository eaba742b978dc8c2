#pragma once

#include <chrono>

namespace Engine {

using DateTime = std::chrono::system_clock::time_point;

// The one source of time the runtime reads: a monotonic real-time counter and the calendar time.
// Tests and the default headless session use VirtualClock; the real-time session uses SystemClock.
class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic seconds since an arbitrary origin.
    virtual double RealSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Local wall time expressed on the same time_point type (UTC plus the local offset).
    virtual DateTime LocalNow() const = 0;
};

}  // namespace Engine
