#include "sdk/adjust/Adjust.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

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

}  // namespace
}  // namespace Sdk::Adjust
