#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/IClock.h"

namespace Utilities {

// The stored form of a date-time: the decimal text of a signed 64-bit value whose bits 0-61 are the instant
// in 100-ns ticks since 0001-01-01 00:00:00 and bits 62-63 the kind (2 = local time, so the text is
// negative). Local values hold the UTC instant and read back as local time with the clock's UTC offset;
// other kinds hold the clock time itself.
//
// Local times travel as Engine::DateTime in the clock's local form (IClock::LocalNow: UTC plus the offset).
class StoredDate {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // The stored text of a local time of the current runtime's clock.
    static std::string FromLocal(Engine::DateTime local);
    // The local time a stored text names; none for a text that is not such a number.
    static std::optional<Engine::DateTime> ToLocal(std::string_view text);

    // The current runtime's clock's UTC offset, in seconds.
    static int64_t UtcOffsetSeconds();
};

}  // namespace Utilities
