#include "sdk/applovin/MaxSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

namespace {

using Sdk::AppLovin::AdInfo;
using Sdk::AppLovin::ErrorInfo;
using Sdk::AppLovin::MaxSdk;
using AdKind = MaxSdk::AdKind;

// The stand-in with every interstitial and rewarded callback written down by name.
class MaxSdkTest : public ::testing::Test {
protected:
    // Runs before the test body, so the callbacks are in place before the first load and no event
    // is missed.
    void SetUp() override {
        // Both ad kinds write to the same list and the entries do not name the kind, so a test
        // that used both could not tell them apart.
        for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
            Sdk::AppLovin::AdCallbacks& callbacks = Max().Callbacks(kind);
            callbacks.OnAdLoaded.Add([this](const std::string& unit, const AdInfo&) { seen.push_back("loaded:" + unit); });
            callbacks.OnAdLoadFailed.Add([this](const std::string&, const ErrorInfo& error) {
                seen.push_back("loadFailed:" + std::to_string(error.code));
            });
            callbacks.OnAdDisplayed.Add([this](const std::string&, const AdInfo&) { seen.push_back("displayed"); });
            callbacks.OnAdDisplayFailed.Add(
                [this](const std::string&, const ErrorInfo&, const AdInfo&) { seen.push_back("displayFailed"); });
            callbacks.OnAdRevenuePaid.Add([this](const std::string&, const AdInfo& info) {
                // std::to_string writes six decimals, so 0.25 becomes "0.250000" and its first six
                // characters are "0.2500".
                seen.push_back("revenue:" + std::to_string(info.revenue).substr(0, 6));
            });
            callbacks.OnAdReceivedReward.Add(
                [this](const std::string&, const Sdk::AppLovin::Reward&, const AdInfo&) { seen.push_back("reward"); });
            callbacks.OnAdHidden.Add([this](const std::string&, const AdInfo&) { seen.push_back("hidden"); });
        }
    }
    MaxSdk& Max() { return MaxSdk::Instance(); }

    Engine::Runtime runtime_;
    std::vector<std::string> seen;
};

TEST_F(MaxSdkTest, TheStartAnswersWithTheScriptedConfiguration) {
    Sdk::AppLovin::SdkConfiguration configuration;
    configuration.countryCode = "TR";
    Max().SetInitConfiguration(configuration);
    std::vector<std::string> countries;
    Max().OnSdkInitialized.Add(
        [&countries](const Sdk::AppLovin::SdkConfiguration& answer) { countries.push_back(answer.countryCode); });
    Max().InitializeSdk();
    // InitializeSdk returns before the handler has run; the step below delivers the answer.
    EXPECT_TRUE(countries.empty());
    runtime_.Step();
    EXPECT_EQ(countries, (std::vector<std::string>{"TR"}));
    EXPECT_TRUE(Max().IsInitialized());
    EXPECT_EQ(Max().GetSdkConfiguration().countryCode, "TR");
}

TEST_F(MaxSdkTest, AutoAnswersRunALoadAndAShowRound) {
    // Set before the show, and seen again in the revenue event as 0.2500.
    Max().Script(AdKind::Rewarded).revenue = 0.25;
    Max().LoadRewardedAd("r");
    EXPECT_FALSE(Max().IsRewardedAdReady("r"));
    runtime_.Step();
    EXPECT_TRUE(Max().IsRewardedAdReady("r"));
    Max().ShowRewardedAd("r", "shop", "");
    runtime_.Step();
    // A single step after the show carries the whole round, from displayed to hidden. Showing uses
    // up the loaded ad, so the unit is not ready again without another load.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded:r", "displayed", "revenue:0.2500", "reward", "hidden"}));
    EXPECT_FALSE(Max().IsRewardedAdReady("r"));
    // The recorded arguments are the two that follow the unit id; the id itself is not among them.
    EXPECT_EQ(Max().CallsNamed("ShowRewardedAd")[0]->arguments, (std::vector<std::string>{"shop", ""}));
}

TEST_F(MaxSdkTest, ScriptedFailuresAndShowsOfUnitsThatAreNotReady) {
    Max().Script(AdKind::Interstitial).fill = false;
    Max().Script(AdKind::Interstitial).loadErrorCode = 204;
    Max().LoadInterstitial("i");
    runtime_.Step();
    // The load failed, so there is nothing to show. The call still gets an answer, a display
    // failure, so a caller waiting for one is not left hanging.
    Max().ShowInterstitial("i", "", "");
    runtime_.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"loadFailed:204", "displayFailed"}));
}

TEST_F(MaxSdkTest, WithoutAutoAnswersOnlyTheTestDelivers) {
    Max().SetAutoAnswer(false);
    Max().LoadInterstitial("i");
    runtime_.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    Max().DeliverLoaded(AdKind::Interstitial, "i");
    EXPECT_TRUE(Max().IsInterstitialReady("i"));
    Max().DeliverDisplayed(AdKind::Interstitial, "i");
    // Readiness ends when the ad is displayed, not when it is hidden: no hidden event has been
    // delivered here.
    EXPECT_FALSE(Max().IsInterstitialReady("i"));
    // The load and the two deliveries by the test leave a single entry.
    EXPECT_EQ(Sdk::Journal::Instance().EntriesFrom("AppLovinMax").size(), 1u);
}

}  // namespace

namespace {

// The journal may be written to a file: the SDK key and the unit ids show only that they were given.
TEST_F(MaxSdkTest, TheJournalHidesTheSdkKeyAndTheUnitIds) {
    Max().SetSdkKey("secret-sdk-key-0123456789");
    Max().LoadInterstitial("unit-0123456789abcdef");
    // Joins the entries of the whole journal, not just those of one source, so a key that leaked
    // through another service would be found as well.
    const std::string journal = [] {
        std::string all;
        for (const Sdk::JournalEntry& entry : Engine::Runtime::Current().GetService<Sdk::Journal>().Entries())
            all += entry.ToJsonLine() + "\n";
        return all;
    }();
    // Looks for the leading part of the key only, so a key that was merely cut short would fail
    // too. The journal text is printed on failure.
    EXPECT_EQ(journal.find("secret-sdk-key"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("unit-0123456789abcdef"), std::string::npos) << journal;
    // The placeholder gives the length of the hidden value: 25 characters for the key and, in the
    // next check, 21 for the unit id.
    EXPECT_NE(journal.find("(hidden, 25 characters)"), std::string::npos) << journal;
    EXPECT_NE(journal.find("(hidden, 21 characters)"), std::string::npos) << journal;
    // What the tests read of the stand-in keeps the real values.
    EXPECT_EQ(Max().CallsNamed("SetSdkKey")[0]->arguments, (std::vector<std::string>{"secret-sdk-key-0123456789"}));
}

}  // namespace
