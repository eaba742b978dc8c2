#include "sdk/adjust/Adjust.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk::Adjust {
namespace {

TEST(AdjustTest, TheAttributionArrivesAfterItsDelayAndTrackingBeforeTheStartIsIgnored) {
    Engine::Runtime runtime;
    Adjust& adjust = Adjust::Instance();
    adjust.TrackEvent(AdjustEvent("early"));
    EXPECT_FALSE(adjust.CallsNamed("TrackEvent")[0]->started);

    std::vector<std::string> heard;
    AdjustConfig config("tok", Environment::Production);
    config.attributionChangedDelegate = [&heard](const AdjustAttribution& a) { heard.push_back(*a.adid); };
    config.eventSuccessDelegate = [&heard](const AdjustEventSuccess& s) {
        heard.push_back("ok:" + *s.eventToken);
    };
    adjust.SetDeviceId("dev");
    adjust.SetAttributionDelaySec(2.0);
    adjust.Start(config);
    adjust.TrackEvent(AdjustEvent("t1"));
    EXPECT_EQ(adjust.Adid(), std::nullopt);
    runtime.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"ok:t1"});
    runtime.StepSeconds(2.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:t1", "dev"}));
    EXPECT_EQ(adjust.Adid(), "dev");
    EXPECT_EQ(Journal::Instance().EntriesFrom(Adjust::kJournalSource).size(),
              4u);  // two tracks, start, attribution
}

TEST(AdjustTest, ScriptedFailuresReachTheFailureDelegate) {
    Engine::Runtime runtime;
    Adjust& adjust = Adjust::Instance();
    bool retry = false;
    AdjustConfig config("tok", Environment::Sandbox);
    config.eventFailureDelegate = [&retry](const AdjustEventFailure& f) { retry = f.willRetry; };
    adjust.SetEventFailures(true, true);
    adjust.Start(config);
    adjust.TrackEvent(AdjustEvent("t"));
    runtime.Step();
    EXPECT_TRUE(retry);
}

// A long session's stand-in keeps only its latest calls in memory (the journal keeps them all), so its memory
// does not grow with every event; the latest call is always the last one kept.
TEST(AdjustTest, OnlyTheLatestCallsAreKeptInMemory) {
    Engine::Runtime runtime;
    Adjust& adjust = Adjust::Instance();
    for (int i = 0; i < 3 * static_cast<int>(kRecentRecordLimit); ++i)
        adjust.TrackEvent(AdjustEvent("e" + std::to_string(i)));
    EXPECT_LE(adjust.Calls().size(), kRecentRecordLimit);
    EXPECT_GE(adjust.Calls().size(), kRecentRecordLimit / 2);
    EXPECT_EQ(adjust.Calls().back().name, "TrackEvent");
    EXPECT_EQ(adjust.CallsNamed("TrackEvent").back()->event->token, "e" + std::to_string(3 * kRecentRecordLimit - 1));
}

}  // namespace
}  // namespace Sdk::Adjust
