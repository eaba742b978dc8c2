/*
 * Pins the stored text form of a date: the UTC ticks with the top bit set to mark local time,
 * written as a signed 64-bit decimal.
 */
#include "game/flow/services/StoredDate.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Utilities::StoredDate;

class StoredDateTest : public GameFlowTestFixture {
protected:
    // 2024-01-01 10:00:00 local with the clock three hours ahead of UTC.
    Engine::DateTime LocalTenOClock() {
        // Callers rely on this side effect too: the second test drops the returned date and keeps
        // the offset.
        Runtime().FindVirtualClock()->SetUtcOffset(std::chrono::minutes(180));
        return Engine::DateTime(std::chrono::seconds(1704092400)) + std::chrono::hours(3);
    }
};

TEST_F(StoredDateTest, LocalTimesKeepTheUtcInstantWithTheLocalKindBit) {
    const Engine::DateTime local = LocalTenOClock();
    const std::string text = StoredDate::FromLocal(local);
    // 07:00 UTC is 638396892000000000 ticks; setting the top bit subtracts 2^63 in signed form,
    // giving this negative number.
    EXPECT_EQ(text, "-8584975144854775808");
    EXPECT_EQ(StoredDate::ToLocal(text), local);
}

TEST_F(StoredDateTest, OtherKindsReadAsTheClockTimeAndJunkReadsAsNone) {
    LocalTenOClock();
    // Kind 0 (unspecified): the ticks themselves.
    const std::optional<Engine::DateTime> plain = StoredDate::ToLocal("638396892000000000");
    ASSERT_TRUE(plain.has_value());
    // Still 07:00, not 10:00: without the local bit the three-hour offset is not added.
    EXPECT_EQ(*plain, Engine::DateTime(std::chrono::seconds(1704092400)));
    for (const char* junk : {"", "abc", "12x", "-", "1"}) {
        EXPECT_EQ(StoredDate::ToLocal(junk), std::nullopt) << junk;
    }
}

}  // namespace
}  // namespace GameFlowTesting
