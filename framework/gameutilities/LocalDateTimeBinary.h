#pragma once

#include <cstdint>

#include "engine/core/IClock.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// The 64-bit date-time form of the stored level timings: bits 62-63 hold the kind (2 = local time), bits
// 0-61 the instant in 100-nanosecond ticks since 0001-01-01 00:00:00 UTC.
struct LocalDateTimeBinary {
    static constexpr uint64_t kLocalKind = 2;
    static constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;

    static int64_t ToBinary(Engine::DateTime instant);
    // The instant; the kind bits are ignored.
    static Engine::DateTime FromBinary(int64_t binary);
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
