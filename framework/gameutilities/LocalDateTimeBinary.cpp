#include "framework/gameutilities/LocalDateTimeBinary.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;
// The widest tick count whose instant, and the difference of two such instants, the clock's nanosecond
// duration still holds (about 146 years either side of 1970); stored instants beyond it are held there.
constexpr int64_t kMaxClockTicks = std::numeric_limits<int64_t>::max() / 200;

}  // namespace

int64_t LocalDateTimeBinary::ToBinary(Engine::DateTime instant) {
    const int64_t ticks =
        std::chrono::duration_cast<Ticks>(instant.time_since_epoch()).count() + kTicksAtUnixEpoch;
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTickMask) | (kLocalKind << 62));
}

Engine::DateTime LocalDateTimeBinary::FromBinary(int64_t binary) {
    const auto ticks = std::clamp(static_cast<int64_t>(static_cast<uint64_t>(binary) & kTickMask) - kTicksAtUnixEpoch,
                                  -kMaxClockTicks, kMaxClockTicks);
    return Engine::DateTime(std::chrono::duration_cast<Engine::DateTime::duration>(Ticks(ticks)));
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
