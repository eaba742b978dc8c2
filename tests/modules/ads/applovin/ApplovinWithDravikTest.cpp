#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "modules/ads/DravikTestFixture.h"
#include "modules/ads/RecordingAnalyticsServices.h"
#include "modules/ads/applovin/ApplovinMediationService.h"
#include "modules/analytics/Brisko.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "sdk/applovin/MaxSdk.h"

namespace CorvaneGames::DravikModule::Testing {
namespace {

using Services::Applovin::ApplovinMediationService;
using Sdk::AppLovin::MaxSdk;

// The facade over the AppLovin adapter and the SDK stand-in answering by itself, as the game runs it.
class ApplovinWithDravikTest : public DravikTestFixture {
protected:
    void SetUp() override {
        DravikTestFixture::SetUp();
        WriteAsset("Config/DataUsageConsentConfig",
                   R"({"type": "DataUsageConsentConfig", "fields": {"Enabled": true, "LogFlags": "Error"}})");
        WriteAsset("Config/ApplovinMediationServiceConfig",
                   R"({"type": "ApplovinMediationServiceConfig", "fields": {"_maxSdkKey": "key",
                       "_androidBannerAdUnitID": "b", "_androidInterstitialAdUnitID": "i",
                       "_androidRewardedVideoAdUnitID": "r", "_androidAppOpenAdUnitID": "a"}})");
    }
    // StartAll is left to the caller, so a test can still change the SDK's behaviour or subscribe
    // to events before anything starts.
    void LaunchWithApplovin() {
        Launch();
        ApplovinMediationService::Inject();
        BriskoModule::Brisko::RegisterService(firebase);
        // The area check is pointed at this machine, so the outcome does not hang on an outside
        // server.
        DataUsageConsent::DataUsageConsentManager::SetAreaCheckHost("http://127.0.0.1:9");
        // The consent value is stored before Initialize, so it is already there when the manager
        // starts.
        Engine::PlayerPrefs::SetInt(DataUsageConsent::DataUsageConsentManager::kUserConsentKey, 1);
        DataUsageConsent::DataUsageConsentManager::Instance().Initialize();
    }

    // The tests read the recorded names back from this same object after handing it to Brisko.
    RecordingFirebase firebase;
};

TEST_F(ApplovinWithDravikTest, TheFacadeStartsTheAdapterLoadsShowsAndReportsRevenue) {
    LaunchWithApplovin();
    ASSERT_EQ(Dravik::Service(), &ApplovinMediationService::Instance());
    StartAll();
    StepFrames(1);  // the SDK's start answers
    EXPECT_EQ(Heard(), (std::vector<Result>{Result::Initialized}));
    StepFrames(1);  // the loads the facade asked for after the start answer
    EXPECT_TRUE(Dravik::IsBannerLoaded());
    EXPECT_TRUE(Dravik::IsInterstitialLoaded());
    EXPECT_TRUE(Dravik::IsRewardedVideoLoaded());
    EXPECT_TRUE(Dravik::IsBannerShowing());

    bool watched = false;
    // The first callback sets the flag, so watched turns true only if the show gets as far as
    // running it. The tag "shop" is expected below as the first argument of the SDK call.
    Dravik::ShowRewardedVideo([&watched] { watched = true; }, {}, std::string("shop"));
    StepFrames(2);
    EXPECT_TRUE(watched);
    EXPECT_EQ(MaxSdk::Instance().CallsNamed("ShowRewardedAd")[0]->arguments[0], "shop");
    const std::vector<std::string> names = firebase.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "rewarded_loaded"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "SendAdImpression"), names.end());
}

TEST_F(ApplovinWithDravikTest, AnSdkCallingBackFromAWorkerThreadReachesTheFacadeOnTheMainThread) {
    LaunchWithApplovin();
    // Set before StartAll, so the answer to the SDK's start comes from the worker thread too, not
    // just those to the loads.
    MaxSdk::Instance().SetCallbackThread(MaxSdk::CallbackThread::Worker);
    // Without fill the interstitial loads fail, which gives the test failure events to check,
    // while the rewarded video still loads.
    MaxSdk::Instance().Script(MaxSdk::AdKind::Interstitial).fill = false;
    std::vector<std::thread::id> failures;
    Dravik::InterstitialFailedToLoad().Subscribe([&failures] { failures.push_back(std::this_thread::get_id()); });
    StartAll();
    StepFrames(4);  // the start answer and the first loads' answers, each handed to the next frame
    EXPECT_EQ(Heard(), (std::vector<Result>{Result::Initialized}));
    EXPECT_TRUE(Dravik::IsRewardedVideoLoaded());
    // Needed for the next check, which an empty list would pass without any event having been
    // heard.
    ASSERT_FALSE(failures.empty());
    // The expected list is as long as the heard one and filled with the test's own thread id: with
    // two failures, both must carry that id.
    EXPECT_EQ(failures, std::vector<std::thread::id>(failures.size(), std::this_thread::get_id()));
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               // Only the fixed end of the message is matched, so the number of
                               // tries left in front of it does not matter.
                               return line.find("times left for trying to load interstitial.") != std::string::npos;
                           }),
              lines.end());
}

TEST_F(ApplovinWithDravikTest, AServiceRegisteredFirstKeepsTheFacade) {
    Launch();
    ScriptedMediationService& scripted = UseScriptedService();
    ApplovinMediationService::Inject();
    EXPECT_EQ(Dravik::Service(), &scripted);
    StartAll();
    EXPECT_EQ(scripted.Count("Initialize"), 1);
    // No call at all reached the SDK: an adapter that is injected but not chosen stays idle even
    // through StartAll.
    EXPECT_TRUE(MaxSdk::Instance().Calls().empty());
}

}  // namespace
}  // namespace CorvaneGames::DravikModule::Testing
