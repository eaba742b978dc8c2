/*
 * Checks how event rows are read from the configuration asset, where the token can stand under a
 * former or a current field name, and what an event row built in code returns. The asset is
 * written and loaded through the fixture's Start.
 */
#include "modules/analytics/BriskoConfig.h"

#include <gtest/gtest.h>

#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/analytics/models/AnalyticsEvent.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using BriskoConfigTest = AnalyticsTestFixture;

TEST_F(BriskoConfigTest, EventRowsReadTheFormerAdjustTokenNameAndTheCurrentOneWins) {
    // "old" has just the former name, "both" gives the two names different values to show which
    // one wins, and "new" has just the current name.
    Start(R"("Enabled": true, "LogFlags": "All", "events": {
        "old": {"token": "t", "adjustToken": "former"},
        "both": {"adjustToken": "former", "_adjustToken": "current"},
        "new": {"_adjustToken": "current", "conversionValue": 3}})");
    BriskoConfig* config = Brisko::Config();
    // The ASSERTs end the test before a null pointer is dereferenced or at() throws for a missing
    // row.
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->events.size(), 3u);
    EXPECT_EQ(config->events.at("old").adjustToken(), "former");
    EXPECT_EQ(config->events.at("old").token, "t");
    EXPECT_EQ(config->events.at("both").adjustToken(), "current");
    EXPECT_EQ(config->events.at("new").adjustToken(), "current");
    EXPECT_EQ(config->events.at("new").conversionValue, 3);
    EXPECT_TRUE(config->InternetRequired());
}

TEST(AnalyticsEventTest, ConstructorClearsTheSecondPlatformOverride) {
    // This test has no fixture, so it creates its own runtime, and it sets the platform before the
    // row is built and read.
    Engine::Runtime runtime;
    runtime.App().platform = Engine::RuntimePlatform::IPhonePlayer;
    const Models::AnalyticsEvent row("t", "adj", true, 4);
    EXPECT_EQ(row.adjustToken(), "adj");
    EXPECT_TRUE(row.isConversionEvent);
    EXPECT_EQ(row.conversionValue, 4);
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
