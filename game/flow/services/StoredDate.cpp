/*
 * Converts between clock times and the decimal text of a tagged 64-bit tick count. FromLocal takes
 * off the clock's current UTC offset and marks the value as local; ToLocal parses, checks the
 * range and adds the offset in force when it reads. A text written at +1 h and read at +2 h
 * therefore comes back one hour later on the local clock.
 */
#include "game/flow/services/StoredDate.h"

#include <charconv>
#include <chrono>

#include "engine/core/Runtime.h"

namespace Utilities {
namespace {

constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t kLocalKind = 0x8000'0000'0000'0000ull;
constexpr int kKindShift = 62;
// About 285 years either side of 1970: what the clock's time points can hold.
constexpr int64_t kMaxTicksFromUnixEpoch = 90'000'000'000'000'000;

int64_t TicksOf(Engine::DateTime time) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, StoredDate::kTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + StoredDate::kUnixEpochTicks;
}

Engine::DateTime TimeOf(int64_t ticks) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, StoredDate::kTicksPerSecond>>;
    return Engine::DateTime(
        std::chrono::duration_cast<Engine::DateTime::duration>(Ticks(ticks - StoredDate::kUnixEpochTicks)));
}

}  // namespace

int64_t StoredDate::UtcOffsetSeconds() {
    Engine::IClock& clock = Engine::Runtime::Current().Clock();
    return std::chrono::duration_cast<std::chrono::seconds>(clock.LocalNow() - clock.UtcNow()).count();
}

// At an offset of +1 h, 1970-01-01 01:00 local gives 621355968000000000 UTC ticks; with bit 63 set
// the text is "-8602016068854775808".
std::string StoredDate::FromLocal(Engine::DateTime local) {
    const int64_t utcTicks = TicksOf(local) - UtcOffsetSeconds() * kTicksPerSecond;
    const uint64_t bits = (static_cast<uint64_t>(utcTicks) & kTicksMask) | kLocalKind;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<Engine::DateTime> StoredDate::ToLocal(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so last != end rejects a text such
    // as "12x".
    if (error != std::errc() || last != end || text.empty())
        return std::nullopt;
    const uint64_t bits = static_cast<uint64_t>(value);
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    const uint64_t kind = bits >> kKindShift;
    const int64_t fromUnixEpoch = ticks - kUnixEpochTicks;
    // Tested before TimeOf so that its conversion stays in range. The text "0" lies
    // 621355968000000000 ticks before 1970, past the limit, and gives none.
    if (fromUnixEpoch > kMaxTicksFromUnixEpoch || fromUnixEpoch < -kMaxTicksFromUnixEpoch)
        return std::nullopt;
    if (kind == 2)
        return TimeOf(ticks + UtcOffsetSeconds() * kTicksPerSecond);
    // Kind 3 gives none; kinds 0 and 1 are returned below without an offset.
    if (kind > 2)
        return std::nullopt;
    return TimeOf(ticks);
}

}  // namespace Utilities
