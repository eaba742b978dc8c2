#include "sdk/faults/SdkFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/admost/Admost.h"
#include "sdk/ads/AdvertisingIdService.h"
#include "sdk/analytics/OnlineServices.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/facebook/FacebookSdk.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/notifications/AndroidNotificationCenter.h"
#include "sdk/vibration/JavaException.h"
#include "sdk/vibration/VibrationService.h"
#include "support/SandboxFolders.h"

namespace Sdk {
namespace {

// What a start call answered: success, and the thread it ran on.
struct StartAnswer {
    // Each start call fills this from whatever its service reports: a flag, a status, an empty
    // error text or the presence of an id.
    bool success = false;
    std::thread::id thread;
};
using StartCall = std::function<void(std::optional<StartAnswer>&)>;

struct StandIn {
    const char* name;
    // Begins the start and fills the optional once the callback runs. The callback keeps a
    // reference to it, so the optional must live through the steps that deliver the answer.
    StartCall start;
};

// The table is built once, on first use, and shared by all rounds. Its lambdas call Instance()
// each time they run instead of keeping a service, because every round has a new runtime.
const std::vector<StandIn>& StandIns() {
    static const std::vector<StandIn> standIns = {
        {"Admost",
         [](std::optional<StartAnswer>& answer) {
             Admost::Admost::Instance().Initialize({"app"}, [&answer](bool success, const std::string&) {
                 answer = StartAnswer{success, std::this_thread::get_id()};
             });
         }},
        {"Firebase",
         [](std::optional<StartAnswer>& answer) {
             Firebase::FirebaseApp::Instance().CheckAndFixDependenciesAsync(
                 [&answer](Firebase::DependencyStatus status, const std::string& error) {
                     // Two conditions make a success: the status must be Available and the error
                     // text empty.
                     answer = StartAnswer{status == Firebase::DependencyStatus::Available && error.empty(),
                                          std::this_thread::get_id()};
                 });
         }},
        {"FirebaseRemoteConfig",
         [](std::optional<StartAnswer>& answer) {
             Firebase::FirebaseRemoteConfig::Instance().FetchAsync(0, [&answer](const std::string& error) {
                 // There is no success flag here; an empty error text means the fetch worked.
                 answer = StartAnswer{error.empty(), std::this_thread::get_id()};
             });
         }},
        {"OnlineServices",
         [](std::optional<StartAnswer>& answer) {
             OnlineServices::Instance().Initialize([&answer](bool success, const std::string&) {
                 answer = StartAnswer{success, std::this_thread::get_id()};
             });
         }},
        {"AppLovinMax",
         [](std::optional<StartAnswer>& answer) {
             AppLovin::MaxSdk& max = AppLovin::MaxSdk::Instance();
             // The result arrives through an event instead of a callback argument, so the handler
             // is added before the start.
             max.OnSdkInitialized.Add([&answer](const AppLovin::SdkConfiguration& configuration) {
                 answer = StartAnswer{configuration.isSuccessfullyInitialized, std::this_thread::get_id()};
             });
             max.InitializeSdk();
         }},
        {"Facebook",
         [](std::optional<StartAnswer>& answer) {
             FacebookSdk::Instance().Init([&answer] {
                 // The callback has no argument, so the outcome is read from the service while the
                 // callback runs.
                 answer = StartAnswer{FacebookSdk::Instance().IsInitialized(), std::this_thread::get_id()};
             });
         }},
        {"AdvertisingId",
         [](std::optional<StartAnswer>& answer) {
             // This service answers on a worker thread by default. Left so, the round without a
             // fault would fail the thread check, which expects another thread only for
             // CallbackOffMainThread.
             AdvertisingIdService::Instance().SetAnswersOnWorkerThread(false);
             AdvertisingIdService::Instance().RequestAdvertisingId([&answer](std::optional<std::string> id) {
                 answer = StartAnswer{id.has_value(), std::this_thread::get_id()};
             });
         }},
    };
    return standIns;
}

TEST(SdkFaultsTest, FaultNamesReadBack) {
    // Names must survive a round trip: a fault turned into its name and parsed again gives the
    // same fault.
    for (SdkFault fault : AllSdkFaults()) EXPECT_EQ(ParseSdkFault(SdkFaultName(fault)), fault);
    // An unknown name gives an empty result, not some default fault.
    EXPECT_FALSE(ParseSdkFault("sometimes"));
}

TEST(SdkFaultsTest, EachStandInFailsToStartInEachWayItCan) {
    for (const StandIn& standIn : StandIns()) {
        // The empty entry is the control round: with no fault set, the same start must succeed on
        // the calling thread.
        for (std::optional<SdkFault> fault : std::vector<std::optional<SdkFault>>{
                 std::nullopt, SdkFault::NeverAnswers, SdkFault::AnswersLate, SdkFault::FailsToStart,
                 SdkFault::CallbackOffMainThread, SdkFault::ThrowsFromCall}) {
            if (fault && !SdkFaultBoard::Supports(standIn.name, *fault)) continue;
            // Names the pair in failure messages, as otherwise a failure in this double loop would
            // not tell which round it came from.
            SCOPED_TRACE(std::string(standIn.name) + " " + (fault ? std::string(SdkFaultName(*fault)) : "none"));
            Engine::Runtime runtime;
            if (fault) SdkFaultBoard::Instance().Set(standIn.name, *fault);
            std::optional<StartAnswer> answer;
            if (fault == SdkFault::ThrowsFromCall) {
                // The error leaves the start call itself, so there is no answer to wait for and no
                // frame is stepped.
                EXPECT_THROW(standIn.start(answer), SdkCallError);
                continue;
            }
            standIn.start(answer);
            // Stops one second short of the shared timeout: an ordinary answer must have arrived
            // by now, a late one must not.
            runtime.StepSeconds(SdkFaultBoard::kSharedTimeoutSec - 1.0);
            if (fault == SdkFault::NeverAnswers || fault == SdkFault::AnswersLate) {
                EXPECT_FALSE(answer);
                // With this much more time a late answer has arrived, while a start that never
                // answers is still silent.
                runtime.StepSeconds(SdkFaultBoard::kLateAnswerSec);
                EXPECT_EQ(answer.has_value(), fault == SdkFault::AnswersLate);
                // Ten more minutes must change nothing, which separates an answer that never comes
                // from one that is merely slower.
                runtime.StepSeconds(600.0);
                EXPECT_EQ(answer.has_value(), fault == SdkFault::AnswersLate);
                continue;
            }
            // Ends the test on a missing answer, because the checks below read through the
            // optional.
            ASSERT_TRUE(answer);
            // An empty optional is unequal to every fault, so the control round expects success
            // here and the same thread in the next check.
            EXPECT_EQ(answer->success, fault != SdkFault::FailsToStart);
            EXPECT_EQ(answer->thread != std::this_thread::get_id(), fault == SdkFault::CallbackOffMainThread);
        }
    }
}

TEST(SdkFaultsTest, AFaultIsShownOnceAStandInActedOnIt) {
    Engine::Runtime runtime;
    SdkFaultBoard& board = SdkFaultBoard::Instance();
    board.Set("Facebook", SdkFault::NeverAnswers);
    // Setting a fault does not count as showing it.
    EXPECT_FALSE(board.Shown("Facebook", SdkFault::NeverAnswers));
    FacebookSdk::Instance().ActivateApp();  // a call the fault does not act on
    EXPECT_FALSE(board.Shown("Facebook", SdkFault::NeverAnswers));
    // The fault counts as shown within the call, with no frame stepped, even though its effect is
    // that no answer follows.
    FacebookSdk::Instance().Init({});
    EXPECT_TRUE(board.Shown("Facebook", SdkFault::NeverAnswers));
    // What was shown is kept per fault: acting on one does not mark another.
    EXPECT_FALSE(board.Shown("Facebook", SdkFault::ThrowsFromCall));
}

// The AppLovin MAX stand-in's ad faults: loads and shows answer as the phone's SDK does when they fail.
TEST(SdkFaultsTest, TheAdNetworkFailsItsLoadsAndShowsAsTold) {
    using AppLovin::MaxSdk;
    // One fault and the events it must cause, written as the event name and, for failures, the
    // error code.
    struct Case {
        SdkFault fault;
        std::vector<std::string> seen;  // after a load, a step, a show and a step
    };
    // Both load faults leave the unit unready, so the show that follows fails with -23 whichever
    // code the load gave. With ShowError the load works and the show itself fails, with -4205.
    for (const Case& c : std::vector<Case>{
             {SdkFault::NoFill, {"loadFailed:204", "displayFailed:-23"}},  // the unit is not ready
             {SdkFault::LoadError, {"loadFailed:-1000", "displayFailed:-23"}},
             {SdkFault::ShowError, {"loaded", "displayFailed:-4205"}},
         }) {
        SCOPED_TRACE(std::string(SdkFaultName(c.fault)));
        // The handlers added below refer to this round's list, so the next round needs a new
        // runtime without them.
        Engine::Runtime runtime;
        SdkFaultBoard::Instance().Set("AppLovinMax", c.fault);
        MaxSdk& max = MaxSdk::Instance();
        std::vector<std::string> seen;
        AppLovin::AdCallbacks& callbacks = max.Callbacks(MaxSdk::AdKind::Interstitial);
        callbacks.OnAdLoaded.Add([&seen](const std::string&, const AppLovin::AdInfo&) { seen.push_back("loaded"); });
        callbacks.OnAdLoadFailed.Add([&seen](const std::string&, const AppLovin::ErrorInfo& error) {
            seen.push_back("loadFailed:" + std::to_string(error.code));
        });
        // No case expects this event. It is recorded so that an ad shown in spite of the fault
        // would add an entry and fail the comparison.
        callbacks.OnAdDisplayed.Add(
            [&seen](const std::string&, const AppLovin::AdInfo&) { seen.push_back("displayed"); });
        callbacks.OnAdDisplayFailed.Add([&seen](const std::string&, const AppLovin::ErrorInfo& error,
                                                const AppLovin::AdInfo&) {
            seen.push_back("displayFailed:" + std::to_string(error.code));
        });
        max.LoadInterstitial("inter");
        runtime.Step();
        // Of the three faults only ShowError lets the load succeed, so only then is the unit
        // ready.
        EXPECT_EQ(max.IsInterstitialReady("inter"), c.fault == SdkFault::ShowError);
        max.ShowInterstitial("inter", "placement", "");
        runtime.Step();
        EXPECT_EQ(seen, c.seen);
    }
    // A shown banner pays nothing while shows fail.
    Engine::Runtime runtime;
    SdkFaultBoard::Instance().Set("AppLovinMax", SdkFault::ShowError);
    MaxSdk& max = MaxSdk::Instance();
    int paid = 0;
    // Added before the banner is created, so a payment at creation would be counted as well as one
    // after the show.
    max.Banner.OnAdRevenuePaid.Add([&paid](const std::string&, const AppLovin::AdInfo&) { ++paid; });
    max.CreateBanner("banner", AppLovin::BannerPosition::BottomCenter);
    runtime.Step();
    max.ShowBanner("banner");
    runtime.Step();
    EXPECT_EQ(paid, 0);
}

// The stand-ins whose calls answer inside the call: each fault they can show, and what the call does then.
TEST(SdkFaultsTest, TheDeviceAndAnalyticsStandInsFailTheirCallsAsTold) {
    using Notifications::AndroidNotification;
    using Notifications::AndroidNotificationCenter;
    using Notifications::NotificationChannel;
    // A fault paired with a function that makes the calls and checks them. The function runs only
    // after the fault is set on a new runtime.
    struct Case {
        const char* standIn;
        SdkFault fault;
        std::function<void()> check;
    };
    // Sends one notification from start to end, registering its channel and initialising first,
    // and returns the id it got: -1 under FailsToStart, above 0 without faults. An error thrown by
    // any of the calls passes through to the caller.
    const auto notify = [] {
        AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
        NotificationChannel channel;
        channel.id = "channel";
        center.RegisterNotificationChannel(channel);
        center.Initialize();
        AndroidNotification notification;
        notification.title = "Title";
        return center.SendNotification(notification, "channel");
    };
    // Declared before the runtimes that use its options, so it is destroyed after them.
    TestSupport::SandboxFolders folders("sdk-faults");
    for (const Case& c : std::vector<Case>{
             {"FirebaseAnalytics", SdkFault::ThrowsFromCall,
              [] {
                  EXPECT_THROW(Firebase::FirebaseAnalytics::Instance().LogEvent("level_start"), SdkCallError);
                  EXPECT_THROW(Firebase::FirebaseAnalytics::Instance().SetUserId("id"), SdkCallError);
                  // The event whose call threw must not be recorded.
                  EXPECT_TRUE(Firebase::FirebaseAnalytics::Instance().Events().empty());
              }},
             {"AndroidNotifications", SdkFault::FailsToStart,
              [&notify] {
                  EXPECT_EQ(notify(), -1);
                  EXPECT_FALSE(AndroidNotificationCenter::Instance().Initialized());
                  EXPECT_TRUE(AndroidNotificationCenter::Instance().Scheduled().empty());
              }},
             {"AndroidNotifications", SdkFault::ThrowsFromCall,
              [&notify] {
                  // Covers the whole sequence, so an error from registering, initialising or
                  // sending satisfies it. The cancel call is checked separately below.
                  EXPECT_THROW(notify(), SdkCallError);
                  EXPECT_THROW(AndroidNotificationCenter::Instance().CancelAllScheduledNotifications(), SdkCallError);
              }},
             {"Vibration", SdkFault::FailsToStart,
              [] {
                  VibrationService& phone = VibrationService::Instance();
                  EXPECT_FALSE(phone.HasVibrator());
                  // The result is dereferenced, so an effect must be created even though the phone
                  // reports no vibrator. Vibrate then returns without an error and nothing is
                  // felt.
                  phone.Vibrate(*phone.CreateOneShot(20, 128));
                  EXPECT_FALSE(phone.PerformHapticFeedback(1));
                  EXPECT_TRUE(phone.Felt().empty());
              }},
             {"Vibration", SdkFault::ThrowsFromCall,
              [] {
                  VibrationService& phone = VibrationService::Instance();
                  EXPECT_THROW(phone.Vibrate(*phone.CreateOneShot(20, 128)), JavaException);
                  // The int64_t argument picks the overload that takes a number instead of an
                  // effect; both must throw.
                  EXPECT_THROW(phone.Vibrate(int64_t{20}), JavaException);
                  EXPECT_TRUE(phone.Felt().empty());
              }},
         }) {
        SCOPED_TRACE(std::string(c.standIn) + " " + std::string(SdkFaultName(c.fault)));
        ASSERT_TRUE(SdkFaultBoard::Supports(c.standIn, c.fault));
        Engine::Runtime runtime(folders.Options());
        SdkFaultBoard::Instance().Set(c.standIn, c.fault);
        c.check();
    }
    // Without faults the same calls go through.
    Engine::Runtime runtime(folders.Options());
    // A positive id on a runtime without faults shows that the -1 above came from the fault and
    // not from the way the notification is built.
    EXPECT_GT(notify(), 0);
    VibrationService::Instance().Vibrate(int64_t{20});
    EXPECT_EQ(VibrationService::Instance().Felt().size(), 1u);
}

}  // namespace
}  // namespace Sdk
