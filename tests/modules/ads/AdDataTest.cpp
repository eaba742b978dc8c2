/*
 * Checks a new ad record's defaults and its derived numbers. Revenue and eCPM are two views of one
 * value, so writing either replaces the other, and the loading duration is the difference of two
 * time stamps. The error record is checked for its defaults and the fixed number of one operation.
 */
#include "modules/ads/AdData.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Runtime.h"
#include "modules/ads/AdErrorData.h"

namespace CorvaneGames::DravikModule {
namespace {

TEST(AdDataTest, ANewRecordIsEmptyAndStartsNow) {
    // Supplies the clock that the record's start time is compared with; nothing steps it, so the
    // two are exactly equal.
    Engine::Runtime runtime;
    AdData data;
    EXPECT_TRUE(data.Id.empty() && data.Format.empty() && data.Tag.empty() && data.MediationSource.empty() &&
                data.Source.empty() && data.CreativeId.empty() && data.Country.empty() &&
                data.RawData.empty());
    EXPECT_EQ(data.StartLoadingTime, runtime.Clock().UtcNow());
    EXPECT_EQ(data.LoadingDuration(), 0.0);
    EXPECT_EQ(data.Revenue(), 0.0);
    EXPECT_EQ(data.Ecpm(), 0.0);
    EXPECT_EQ(data.EcpmInDollar(), 0.0);
}

TEST(AdDataTest, RevenueAndEcpmFollowTheLastOneWritten) {
    AdData data;
    data.SetRevenue(0.0125);
    // 0.0125 * 100000 = 1250 in cents per thousand views, and 1250 / 100 = 12.5 in dollars.
    EXPECT_DOUBLE_EQ(data.Ecpm(), 1250.0);
    EXPECT_DOUBLE_EQ(data.EcpmInDollar(), 12.5);

    data.SetRevenue(0.5);
    // 1250 / 100000 = 0.0125, which replaces the 0.5 set just before.
    data.SetEcpm(1250.0);
    EXPECT_DOUBLE_EQ(data.Revenue(), 0.0125) << "the earlier revenue is not kept";
}

struct DurationCase {
    double endAfterStartSec;
    double expected;
};

TEST(AdDataTest, LoadingDurationIsEndMinusStartWithFractions) {
    // An end before the start stays negative instead of becoming 0.
    for (const DurationCase& c : {DurationCase{1.5, 1.5}, DurationCase{-2.25, -2.25}}) {
        AdData data;
        data.EndLoadingTime = data.StartLoadingTime + std::chrono::duration_cast<Engine::DateTime::duration>(
                                                          std::chrono::duration<double>(c.endAfterStartSec));
        EXPECT_DOUBLE_EQ(data.LoadingDuration(), c.expected);
    }
}

TEST(AdDataTest, ANewErrorRecordHasNoReasonAndAnUnspecifiedOperation) {
    AdErrorData error;
    EXPECT_FALSE(error.Reason.has_value());
    EXPECT_EQ(error.OpType, AdOpError::Unspecified);
    EXPECT_EQ(ToString(AdOpError::Display), "Display");
    EXPECT_EQ(static_cast<int>(AdOpError::Load), 1);
}

}  // namespace
}  // namespace CorvaneGames::DravikModule
