/*
 * Reads the ad module's debug page as text and presses its buttons, then compares the text with
 * expected rows and the presses with the calls the scripted service recorded. Build brings up the
 * app, the service and the page; Section cuts a block of rows out of the printed page. The
 * expected blocks fix labels, order and number format together, so a row added or moved inside one
 * of them fails its test.
 */
#include "modules/ads/DravikDebugger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/debug/DebugPanel.h"
#include "modules/ads/DravikTestFixture.h"
#include "modules/ads/DravikTime.h"

namespace CorvaneGames::DravikModule::Testing {
namespace {

// The page of a started facade over the scripted service, built (3 s after the start-up) and expanded.
class DravikDebuggerTest : public DravikTestFixture {
protected:
    // The order matters: the configuration is on disk before Launch, and the service is registered
    // before StartAll, which fails without one. Returns the service so that a test can change its
    // state or read its calls.
    ScriptedMediationService& Build(const nlohmann::json& fields = nlohmann::json::object()) {
        WriteDravikConfig(fields);
        Launch();
        ScriptedMediationService& service = UseScriptedService();
        Engine::DebugPanel::Current().Initialize();
        StartAll();
        // Slightly more than the 3 s after which the page is built, so the build has happened when
        // the options are expanded.
        StepSeconds(3.1);
        DravikDebugger::Instance().ExpandOptions();
        // Drops the start-up calls, so a test compares only what its own button presses cause.
        service.calls.clear();
        return service;
    }
    static Engine::DebugPanel& Panel() { return Engine::DebugPanel::Current(); }
    std::string Page() const { return Panel().Print("Dravik"); }
    // The page's text from the line starting with `first` to the line starting with `last`, both included.
    std::string Section(const std::string& first, const std::string& last) const {
        const std::string page = Page();
        // The newline in front ties the match to the start of a line, so a label that also occurs
        // inside a longer one is not found there.
        const size_t begin = page.find("\n" + first);
        // Looks for the last row from the first one onwards, then for the newline that ends it.
        const size_t end = page.find('\n', page.find("\n" + last, begin) + 1);
        if (begin == std::string::npos || end == std::string::npos)
            return "<missing>";
        // Skips the newline before the block and keeps the one after it. On the page "A\nB\nC\n"
        // with B as both first and last row, begin is 1 and end is 3, which gives substr(2, 2),
        // the text "B\n".
        return page.substr(begin + 1, end - begin);
    }
};

TEST_F(DravikDebuggerTest, TheServiceAndTheNoAdsSwitchFollowTheFrameworkRows) {
    Build();
    ASSERT_TRUE(DravikDebugger::Instance().IsBuilt());
    EXPECT_EQ(Section("Enabled:", "NoAds:"),
              "Enabled: True\n"
              "Ready: True\n"
              "State: Initialized\n"
              "LogFlags: All\n"
              "[Initialize]\n"
              "ScriptedMediationService: True\n"
              "NoAds: False\n");
}

TEST_F(DravikDebuggerTest, RightAfterStartUpTheRecordsAreEmptyAndNoRetryIsUsed) {
    // A try count other than the default 5 shows that the row takes its second number from the
    // configuration. The first counts retries used, so it starts at 0, while the facade's counter
    // holds the retries left.
    Build({{"BannerReloadTryCount", 3}});
    EXPECT_EQ(Section("BannerReloadTryStatus:", "[DestroyBanner]"),
              "BannerReloadTryStatus: 0/3\n"
              "BannerReloadDelay: 1\n"
              "AutoLoadBannerAfterInit: True\n"
              "AutoShowBannerAfterLoad: True\n"
              "IsBannerLoading: False\n"
              "IsBannerLoaded: False\n"
              "IsBannerShowing: False\n"
              "BannerSource: \n"
              "BannerRevenue: \n"
              "BannerLoadingDuration: \n"
              "BannerId: \n"
              "BannerTag: \n"
              "BannerCreativeId: \n"
              "BannerEcpm: \n"
              "BannerEcpmInDollar: \n"
              "[LoadBanner]\n"
              "[ShowBanner]\n"
              "[HideBanner]\n"
              "[DestroyBanner]\n");
}

TEST_F(DravikDebuggerTest, TheCappedKindsShowTheirCapsAndCoolDowns) {
    // Different values for the two caps show that each row has its own source. The session is the
    // first one, so the 60 s cap is already running and the capped row reads True.
    Build({{"InterstitialShowCap", 30}, {"FirstInterstitialShowCap", 60}});
    const std::string block = Section("InterstitialReloadTryStatus:", "[ShowInterstitial]");
    const std::string expectedHead =
        "InterstitialReloadTryStatus: 0/5\n"
        "InterstitialReloadDelay: 1\n"
        "AutoLoadInterstitialAfterInit: True\n"
        "AutoLoadInterstitialAfterClose: True\n"
        "FirstInterstitialShowCap: 60\n"
        "InterstitialShowCap: 30\n"
        "IsInterstitialLoading: False\n"
        "IsInterstitialLoaded: False\n"
        "IsInterstitialShowing: False\n"
        "IsInterstitialCapped: True\n";
    // Compares the fixed rows alone; the ones after them carry times and are searched separately.
    EXPECT_EQ(block.substr(0, expectedHead.size()), expectedHead);
    // Takes the time from the facade, in the page's own text form, so no date is written into the
    // test.
    EXPECT_NE(block.find("NextInterstitialShowTime: " + DravikTime::ToInvariantText(Dravik::NextInterstitialShowTime())),
              std::string::npos);
    const double cooldown = Dravik::InterstitialCooldown();
    EXPECT_GT(cooldown, 0.0);
    EXPECT_NE(block.find("InterstitialCooldown: "), std::string::npos);
}

TEST_F(DravikDebuggerTest, TheRecordRowsShowTheCurrentRecord) {
    ScriptedMediationService& service = Build();
    auto data = std::make_shared<AdData>();
    data->Source = "Mintegral";
    data->Id = "unit";
    data->Tag = "victory";
    data->CreativeId = "c-9";
    // One written value fills three rows: 0.0125 as revenue, 1250 as eCPM and 12.5 in dollars. The
    // numbers are printed without padding zeros.
    data->SetRevenue(0.0125);
    // Set after the page was built, so the rows must read the service's record when the page is
    // printed.
    service.SetRewardedVideoData(data);
    EXPECT_EQ(Section("RewardedVideoSource:", "RewardedVideoEcpmInDollar:"),
              "RewardedVideoSource: Mintegral\n"
              "RewardedVideoRevenue: 0.0125\n"
              "RewardedVideoLoadingDuration: 0\n"
              "RewardedVideoId: unit\n"
              "RewardedVideoTag: victory\n"
              "RewardedVideoCreativeId: c-9\n"
              "RewardedVideoEcpm: 1250\n"
              "RewardedVideoEcpmInDollar: 12.5\n");
}

TEST_F(DravikDebuggerTest, TheShowButtonsPassTheTestTagOrNone) {
    ScriptedMediationService& service = Build();
    Panel().Press("Dravik", "ShowBanner");
    ASSERT_TRUE(Panel().SetValue("Dravik", "TestTag", "menu"));
    Panel().Press("Dravik", "ShowBanner");
    Panel().Press("Dravik", "ClearTestTag");
    Panel().Press("Dravik", "ShowBanner");
    ASSERT_TRUE(Panel().SetValue("Dravik", "TestTag", ""));
    Panel().Press("Dravik", "ShowBanner");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"ShowBanner:<none>", "ShowBanner:menu", "ShowBanner:<none>",
                                                       "ShowBanner:<none>"}));
}

TEST_F(DravikDebuggerTest, TheRewardedButtonLogsTheOutcome) {
    ScriptedMediationService& service = Build();
    service.SetIsRewardedVideoLoaded(true);
    Panel().Press("Dravik", "ShowRewardedVideo");
    ASSERT_EQ(service.Count("ShowRewardedVideo:<none>"), 1);
    // The service's event ends the video and carries the outcome; the press alone logs neither
    // text.
    service.Events().RewardedVideoClosed.Raise(true);
    EXPECT_TRUE(Log().ContainsFragment("[DRAVIK] Rewarded Video watched"));
    // Needs a second press, because the callbacks handed over by the first are used up when its
    // video ends.
    Panel().Press("Dravik", "ShowRewardedVideo");
    service.Events().RewardedVideoClosed.Raise(false);
    EXPECT_TRUE(Log().ContainsFragment("[DRAVIK] Rewarded Video aborted"));
}

TEST_F(DravikDebuggerTest, TheReportingSettingsCloseThePage) {
    // Changes two settings; the other rows of the block show what the page prints when a test
    // leaves them alone. The thresholds are joined with commas and no spaces.
    Build({{"EcpmEventThresholds", {5, 10, 20}}, {"SendAdRevenueEventsToAdjust", true}});
    EXPECT_EQ(Section("TestTag:", "OpenMediationDebuggerOnTestDevices:"),
              "TestTag:  (editable)\n"
              "[ClearTestTag]\n"
              "FirstSession: True\n"
              "EcpmEventThresholds: 5,10,20\n"
              "CumulativeEcpmEvents: True\n"
              "MaxEcpmThreshold: 2500\n"
              "SendEcpmEventsToAdjust: True\n"
              "SendAdRevenueEventsToAdjust: True\n"
              "SendEcpmEventsToFirebase: True\n"
              "SendAdRevenueEventsToFirebase: True\n"
              "OpenMediationDebuggerOnTestDevices: False\n");
}

TEST_F(DravikDebuggerTest, TheDebugMenuButtonReachesTheService) {
    ScriptedMediationService& service = Build();
    Panel().Press("Dravik", "OpenDebugMenu");
    // The list was emptied by Build, so this one entry comes from the press.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"OpenDebugMenu"}));
}

}  // namespace
}  // namespace CorvaneGames::DravikModule::Testing
