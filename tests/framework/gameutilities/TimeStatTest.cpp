#include "framework/gameutilities/TimeStat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/gameutilities/LocalDateTimeBinary.h"

namespace CorvaneGames::Pellmark::GameUtilities::Testing {
namespace {

TEST(TimeStatsPayloadTest, EntriesAreWrittenInFieldOrderAndReadInAnyOrder) {
    TimeStatsPayload payload;
    payload.list.push_back({3, false, true, 5, 6, 41.5});
    const std::string written = payload.ToJson();
    EXPECT_EQ(written,
              R"({"list":[{"level":3,"tracking":false,"finished":true,"start":5,"finish":6,"seconds":41.5}]})");

    for (const char* text :
         {R"({"list":[{"level":3,"tracking":false,"finished":true,"start":5,"finish":6,"seconds":41.5}]})",
          R"({"list":[{"finish":6,"finished":true,"level":3,"seconds":41.5,"start":5,"tracking":false}]})"}) {
        SCOPED_TRACE(text);
        const TimeStatsPayload read = TimeStatsPayload::FromJson(text);
        ASSERT_EQ(read.list.size(), 1u);
        const TimeStat& stat = read.list[0];
        EXPECT_EQ(stat.level, 3u);
        EXPECT_FALSE(stat.tracking);
        EXPECT_TRUE(stat.finished);
        EXPECT_EQ(stat.start, 5);
        EXPECT_EQ(stat.finish, 6);
        EXPECT_DOUBLE_EQ(stat.seconds, 41.5);
        EXPECT_EQ(TimeStatsPayload{read}.ToJson(), written);
    }
}

TEST(TimeStatsPayloadTest, NumbersTheFieldsCannotHoldMakeTheTextUnreadable) {
    for (const char* text : {
             R"({"list":[{"finish":1e19}]})",
             R"({"list":[{"start":-1e19}]})",
             R"({"list":[{"finish":18446744073709551615}]})",
             R"({"list":[{"level":-0.5}]})",
             R"({"list":[{"level":-1}]})",
             R"({"list":[{"level":2.5}]})",
             R"({"list":[{"level":1e20}]})",
             R"({"list":[{"level":"3"}]})",
             R"({"list":[{"tracking":1}]})",
             R"({"list":[{"seconds":"41"}]})",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeStatsPayload::FromJson(text), std::runtime_error);
    }
}

TEST(TimeStatsPayloadTest, WholeNumbersAtTheEdgesStillRead) {
    const TimeStatsPayload read = TimeStatsPayload::FromJson(
        R"({"list":[{"level":18446744073709551615,"start":-9223372036854775808,"finish":3.0},{"level":4.0}]})");
    ASSERT_EQ(read.list.size(), 2u);
    EXPECT_EQ(read.list[0].level, 18446744073709551615u);
    EXPECT_EQ(read.list[0].start, INT64_MIN);
    EXPECT_EQ(read.list[0].finish, 3);
    EXPECT_EQ(read.list[1].level, 4u);
}

TEST(LocalDateTimeBinaryTest, StoredInstantsBeyondTheClockAreHeldAtItsEdge) {
    // Any stored value turns into an instant whose difference with now still fits the clock's duration.
    for (const int64_t binary : {int64_t{0}, INT64_MAX, INT64_MIN, int64_t{-1}}) {
        SCOPED_TRACE(binary);
        const Engine::DateTime instant = LocalDateTimeBinary::FromBinary(binary);
        const auto years = std::chrono::duration_cast<std::chrono::hours>(instant.time_since_epoch()).count() / 8766;
        EXPECT_LE(std::abs(years), 147);
    }
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities::Testing
