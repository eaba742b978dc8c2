/*
 * Pins down how the analytics helpers turn an event name into the text, token and conversion data
 * used for sending. Level and eCPM names are built from their arguments alone, so their test needs
 * no runtime. Token and conversion lookups read an event table, which BriskoEventTableTest starts
 * before its tests run. The last test makes a bare runtime without a table and checks that a name
 * still comes back usable.
 */
#include "modules/analytics/BriskoUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "modules/analytics/engine/IEngineAnalyticsService.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using Services::Adjust::IAdjustAnalyticsService;
using Services::EngineAnalytics::IEngineAnalyticsService;
using Services::Firebase::IFirebaseAnalyticsService;

// A level name is the word level, the decimal number without padding, an underscore and the
// suffix: 5 and "start" give level5_start. Zero is an ordinary level number here.
TEST(BriskoUtilityTest, LevelAndEcpmEventNames) {
    EXPECT_EQ(BriskoUtility::GetLevelEventName(5, "start"), "level5_start");
    EXPECT_EQ(BriskoUtility::GetLevelEventName(100, "restart"), "level100_restart");
    EXPECT_EQ(BriskoUtility::GetLevelEventName(101, "start"), "level101_start");
    EXPECT_EQ(BriskoUtility::GetLevelEventName(0, "fail"), "level0_fail");
    // Every width gives the same text.
    EXPECT_EQ(BriskoUtility::GetLevelEventName(uint32_t{7}, "complete"), "level7_complete");
    EXPECT_EQ(BriskoUtility::GetLevelEventName(int64_t{7}, "complete"), "level7_complete");
    EXPECT_EQ(BriskoUtility::GetLevelEventName(uint64_t{7}, "complete"), "level7_complete");
    // The largest 32-bit unsigned value must stay positive; a detour through a signed 32-bit
    // integer would print level-1_start.
    EXPECT_EQ(BriskoUtility::GetLevelEventName(uint32_t{4294967295u}, "start"), "level4294967295_start");

    EXPECT_STREQ(BriskoUtility::eCPMEventName, "ecpmGreaterThan");
    // The threshold follows the prefix with no separator, and event table rows for eCPM events are
    // keyed by this exact text.
    EXPECT_EQ(BriskoUtility::GetECPMEventName(100), "ecpmGreaterThan100");
    EXPECT_EQ(BriskoUtility::GetECPMEventName(2500), "ecpmGreaterThan2500");
}

// An event table with one plain row and one row whose second-platform token overrides the first.
class BriskoEventTableTest : public AnalyticsTestFixture {
protected:
    void SetUp() override {
        // gtest calls just the override, so the base set-up has to be called by hand, before Start
        // uses the fixture.
        AnalyticsTestFixture::SetUp();
        Start(R"("Enabled": true, "LogFlags": "All", "events": {
            "level3_start": {"token": "lvl_3_start", "_adjustToken": "abc123", "isConversionEvent": true,
                             "conversionValue": 7},
            "AdRevenue_Total": {"token": "ad_total", "_adjustToken": "and999", "_overrideAdjustTokenForIOS": true,
                                "_adjustTokenIOS": "ios777"}})");
    }
};

TEST_F(BriskoEventTableTest, TokensComeFromTheRowOrAreTheNameItself) {
    struct Case {
        const char* eventName;
        std::optional<std::string> adjust;
        std::optional<std::string> other;
    };
    // The adjust column comes from _adjustToken, the other column from token. An empty name gives
    // no token at all.
    const Case cases[] = {
        {"", std::nullopt, std::nullopt},
        {"level3_start", "abc123", "lvl_3_start"},
        {"level4_start", "level4_start", "level4_start"},  // no row: the key itself
        {"AdRevenue_Total", "and999", "ad_total"},         // on Android the first token stands
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BriskoUtility::GetToken<IAdjustAnalyticsService>(c.eventName), c.adjust) << c.eventName;
        EXPECT_EQ(BriskoUtility::GetToken<IEngineAnalyticsService>(c.eventName), c.other) << c.eventName;
        EXPECT_EQ(BriskoUtility::GetToken<IFirebaseAnalyticsService>(c.eventName), c.other) << c.eventName;
    }
    // The switch follows the loop because the loop expects and999. The table is already loaded, so
    // this also shows that the override is chosen at lookup time: the same row now gives ios777.
    Runtime().App().platform = Engine::RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(BriskoUtility::GetToken<IAdjustAnalyticsService>("AdRevenue_Total"), "ios777");
    EXPECT_EQ(BriskoUtility::GetToken<IAdjustAnalyticsService>("level3_start"), "abc123");  // no override
}

TEST_F(BriskoEventTableTest, ConversionHelpers) {
    struct Case {
        const char* eventName;
        bool isConversion;
        int32_t value;
    };
    // AdRevenue_Total has a row but no conversion fields, and must give the same answers as a name
    // without a row.
    const Case cases[] = {
        {"", false, 0},
        {"level3_start", true, 7},
        {"AdRevenue_Total", false, 0},
        {"unknown", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BriskoUtility::IsConversionEvent(c.eventName), c.isConversion) << c.eventName;
        EXPECT_EQ(BriskoUtility::ConversionValue(c.eventName), c.value) << c.eventName;
        // Starting from -1, which no row expects, shows that the output is written even when the
        // call returns false: for "unknown" it must become 0.
        int32_t value = -1;
        EXPECT_EQ(BriskoUtility::TryGetConversionValue(c.eventName, value), c.isConversion) << c.eventName;
        EXPECT_EQ(value, c.value) << c.eventName;
    }
}

TEST(BriskoUtilityWithoutConfigTest, EveryNamePassesThrough) {
    Engine::Runtime runtime;
    EXPECT_EQ(BriskoUtility::GetToken<IAdjustAnalyticsService>("level1_start"), "level1_start");
    EXPECT_FALSE(BriskoUtility::IsConversionEvent("level1_start"));
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
