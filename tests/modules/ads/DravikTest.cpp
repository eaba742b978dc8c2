/*
 * Exercises the static ad facade from start-up through loading, showing, retries, cool-downs and
 * the no-ads switch. Calls go from the facade to a registered service, and the service's events
 * come back to adjust counters, plan retries and run callbacks; most tests raise those events by
 * hand and compare the recorded calls. Start-up has a fixed order: a service is registered,
 * Quellin answers, then Fendrel, and only then does the service start. The retry tests use the
 * dummy service instead, which fails by configuration. Time moves only when a test steps it or
 * sets the clock.
 */
#include "modules/ads/Dravik.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "modules/ads/DravikTestFixture.h"
#include "modules/ads/NullReferenceException.h"
#include "modules/ads/simulated/DummyMediationService.h"
#include "sdk/ads/AdvertisingIdService.h"

namespace CorvaneGames::DravikModule::Testing {
namespace {

using Engine::NetworkReachability;
using Pellmark::Fendrel;
using Services::Dummy::DummyMediationService;

// The online state used when a test brings the device back on the network.
constexpr auto kReachable = NetworkReachability::ReachableViaLocalAreaNetwork;

// Records the facade's events (and the callbacks the test hands over) in the order they happen.
struct Recorder {
    // Events and callbacks share one list, so comparing it also checks which of them came first.
    std::vector<std::string> seen;

    // The handlers hold a pointer to this recorder, so it must outlive the events raised after the
    // call.
    void Listen() {
        Dravik::InterstitialFailedToShow().Subscribe([this] { seen.push_back("InterstitialFailedToShow"); });
        Dravik::AppOpenFailedToShow().Subscribe([this] { seen.push_back("AppOpenFailedToShow"); });
        Dravik::InterstitialClosed().Subscribe([this] { seen.push_back("InterstitialClosed"); });
        Dravik::RewardedVideoClosed().Subscribe([this](bool watched) {
            seen.push_back(std::string("RewardedVideoClosed:") + (watched ? "true" : "false"));
        });
        Dravik::RewardedVideoFailedToShow().Subscribe(
            [this] { seen.push_back("RewardedVideoFailedToShow"); });
    }
    // Makes a callback that records its own copy of the text, so one recorder can tell several
    // callbacks apart.
    Dravik::RewardCallback Note(std::string what) {
        return [this, what] { seen.push_back(what); };
    }
};

class DravikTest : public DravikTestFixture {};

// --- start-up ---

TEST_F(DravikTest, StartsAfterQuellinThenFendrelAndLoadsWhatTheConfigurationAsks) {
    Launch();
    ScriptedMediationService& service = UseScriptedService();
    // Removes the launch lines, since the whole log is compared below.
    Log().Clear();

    // Started ahead of both modules it depends on, so it has to wait twice: first for Quellin,
    // then for Fendrel. Starting them in the usual order would not produce the two waiting lines.
    StartDravik();
    QuellinModule::Quellin::Instance().Initialize();
    EXPECT_TRUE(service.calls.empty()) << "the service starts only once the inventory has answered";
    Fendrel::Instance().Initialize();

    // The full list fixes the order of the steps: the no-ads state is read before the first load,
    // and the show times are set before the interstitial is requested. With no caps configured,
    // both times equal the start time.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  Plain("Initializing..."),
                  Plain("Quellin is required for Dravik. Will continue after Quellin initialization"),
                  Plain("Fendrel is required for Dravik. Will continue after Fendrel initialization"),
                  Plain("Registering events..."),
                  Plain("Initializing Service: ScriptedMediationService"),
                  Formatted("NoAds Status: False"),
                  Plain("AutoLoadBannerAfterInit is enabled. Loading banner automatically."),
                  Plain("NextInterstitialShowTime is 01/01/2024 00:00:00"),
                  Plain("NextAppOpenShowTime is 01/01/2024 00:00:00"),
                  Plain("AutoLoadInterstitialAfterInit is enabled. Loading interstitial automatically."),
                  Plain("AutoLoadRewardedVideoAfterInit is enabled. Loading rewarded video automatically."),
                  Formatted("Initialization complete with result: Initialized"),
              }));
    // The app-open ad is missing because its load after start-up is off by default.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"Initialize", "LoadBanner", "LoadInterstitial",
                                                       "LoadRewardedVideo"}));
    // Counted at the moment the service was started. Subscribing later would lose an event raised
    // during the service's own start.
    EXPECT_EQ(service.bannerLoadedHandlersAtStart, 1u) << "events are subscribed before the service starts";
    EXPECT_EQ(service.revenueHandlersAtStart, 1u);
    EXPECT_EQ(Heard(), (std::vector<Result>{Result::Initialized}));
    EXPECT_EQ(Dravik::BannerReloadCount(), 5);
    EXPECT_EQ(Dravik::AppOpenReloadCount(), 0);

    // Without an attribution SDK the advertising id is absent; the line comes from the main-thread queue.
    EXPECT_FALSE(Log().Contains(Plain("Ad ID is invalid.")));
    // The line is queued for the main thread, so it appears with the next frame and not during the
    // start.
    StepFrames(1);
    EXPECT_TRUE(Log().Contains(Plain("Ad ID is invalid.")));
}

TEST_F(DravikTest, WaitsForQuellinAndFendrelEvenWhenTheyFail) {
    // Disabled modules answer with a failure. The ad module needs their answer, not their success,
    // and still ends up initialized.
    WriteAsset("Config/QuellinConfig", R"({"type": "QuellinConfig", "fields": {"Enabled": false}})");
    WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"Enabled": false}})");
    Launch();
    UseScriptedService();
    StartAll();

    EXPECT_EQ(Heard(), (std::vector<Result>{Result::Initialized}));
    EXPECT_TRUE(
        Log().Contains(Plain("Quellin is required for Dravik. Will continue after Quellin initialization")));
    EXPECT_TRUE(
        Log().Contains(Plain("Fendrel is required for Dravik. Will continue after Fendrel initialization")));
}

// Started offline the module is refused by the framework and starts by itself once the device is back
// online, after the remote configuration's own repeated start.
TEST_F(DravikTest, AStartWhileOfflineRunsOnceTheDeviceIsBackOnline) {
    Launch(NetworkReachability::NotReachable);
    ScriptedMediationService& service = UseScriptedService();
    StartAll();
    EXPECT_EQ(Heard(), (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(service.calls.empty());

    // Sets off the late starts by itself; the test makes no further Initialize call.
    SetReachability(kReachable);

    EXPECT_TRUE(Dravik::Instance().Ready());
    EXPECT_TRUE(Dravik::Instance().LateInitialized());
    EXPECT_EQ(service.calls, (std::vector<std::string>{"Initialize", "LoadBanner", "LoadInterstitial",
                                                       "LoadRewardedVideo"}));
    // By the time the ad module runs again, the remote configuration has already answered, so
    // there is nothing to wait for and nothing to log.
    EXPECT_FALSE(
        Log().Contains(Plain("Quellin is required for Dravik. Will continue after Quellin initialization")));
}

TEST_F(DravikTest, WithoutAServiceItReportsFailureThenThrowsToTheStarter) {
    Launch();
    // With both dependencies finished, Initialize gets as far as the service check in the same
    // call, so the exception reaches the try block below.
    StartQuellinAndFendrel();
    std::vector<Result> heard;
    Dravik::Instance().WhenReady([&heard](Result result) { heard.push_back(result); });

    // Written out instead of using a throw macro, so that the waiter's result and the message can
    // be checked while the exception is handled.
    try {
        Dravik::Instance().Initialize();
        FAIL() << "the start must throw";
    } catch (const NullReferenceException& error) {
        EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize})) << "the result comes first";
        EXPECT_STREQ(error.what(),
                     "There isn't any dravik service registered. Please import a dravik service");
    }
    EXPECT_TRUE(Log().Contains(Formatted("Initialization complete with result: FailedToInitialize")));
    // Queries stay usable without a service and answer with their empty value.
    EXPECT_FALSE(Dravik::IsRewardedVideoLoaded());
}

// The game starts the ad module from inside another module's waiter: the throw must not keep that module's
// other waiters from hearing its result.
TEST_F(DravikTest, AThrowingStartInsideAWaiterDoesNotStallTheOtherWaiters) {
    Launch();
    QuellinModule::Quellin::Instance().Initialize();
    std::vector<std::string> heard;
    // Registered before the recording waiter, so the throw happens while that one is still due.
    Fendrel::Instance().WhenReady([](Result) { Dravik::Instance().Initialize(); });
    Fendrel::Instance().WhenReady(
        [&heard](Result result) { heard.push_back(std::string(ToString(result))); });

    // The exception is caught around the waiter and logged; the module that was notifying its
    // waiters becomes ready as usual.
    EXPECT_NO_THROW(Fendrel::Instance().Initialize());

    EXPECT_EQ(heard, (std::vector<std::string>{"Initialized"}));
    EXPECT_TRUE(Fendrel::Instance().Ready());
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Exception,
                       "A start-up waiter failed: There isn't any dravik service registered. Please import "
                       "a dravik service"));
}

TEST_F(DravikTest, AFailedServiceStartFailsTheModuleButOperationsStillForward) {
    Launch();
    ScriptedMediationService& service = UseScriptedService();
    // Set before the start because the service gives this answer when it is started.
    service.answer = Result::FailedToInitialize;
    StartAll();

    EXPECT_EQ(Heard(), (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Log().Contains(Plain("ScriptedMediationService Service initialization failed.")));
    service.calls.clear();
    // Forwarding depends on a registered service, not on the module being ready.
    Dravik::LoadBanner();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadBanner"}));
}

TEST_F(DravikTest, TheFirstRegisteredServiceStaysAndNoServiceReadsAsNothing) {
    Launch();
    EXPECT_FALSE(Dravik::IsRewardedVideoLoaded());
    EXPECT_EQ(Dravik::BannerData(), nullptr);
    // Without a service the call does nothing, and neither does the show below; its success
    // callback would fail the test if it ran.
    Dravik::OpenDebugMenu();
    Dravik::ShowRewardedVideo([] { FAIL(); }, {}, "DefeatRewardVideo");

    ScriptedMediationService& first = UseScriptedService();
    // Lives only until the end of this test, so the facade must not keep a pointer to it; the
    // registration below is dropped without a log line.
    ScriptedMediationService second;
    Log().Clear();
    Dravik::RegisterService(second);

    EXPECT_EQ(Dravik::Service(), &first);
    EXPECT_TRUE(Lines().empty());
    Dravik::OpenDebugMenu();
    EXPECT_EQ(first.calls, (std::vector<std::string>{"OpenDebugMenu"}));
}

// --- retries ---

struct LadderCase {
    // One kind of ad that keeps failing: the settings that cause it, the lines to expect and the
    // number of retries.
    const char* name;
    nlohmann::json dravikFields;
    nlohmann::json dummyFields;
    // Logged by the dummy service for each failed request, which makes it the counter for
    // requests.
    std::string failLine;
    std::string retryLine;  // "{0}" is the count left
    std::string giveUpLine;
    int tryCount;
};

// Lets the test framework print the case's name in a failure message instead of its raw bytes.
void PrintTo(const LadderCase& c, std::ostream* out) {
    *out << c.name;
}

class DravikRetryLadderTest : public DravikTestFixture, public ::testing::WithParamInterface<LadderCase> {};

// Fills in the first "{0}" of its own copy: with 4, "{0} times left" becomes "4 times left". The
// text must contain the marker, because replace throws when find has no position to give.
std::string WithCount(std::string text, int count) {
    return text.replace(text.find("{0}"), 3, std::to_string(count));
}

// The simulated network keeps failing: the kind is requested try count + 1 times in a row, one retry per
// reload delay of game time, with the retry lines counting down and the give-up error naming the try count.
TEST_P(DravikRetryLadderTest, RetriesUntilTheTryCountRunsOut) {
    const LadderCase& c = GetParam();
    // Turns automatic loading off for the four kinds; the case then switches its own one back on.
    // Otherwise the other kinds would add errors to the total checked at the end.
    nlohmann::json fields = {{"AutoLoadBannerAfterInit", false},
                             {"AutoLoadInterstitialAfterInit", false},
                             {"AutoLoadRewardedVideoAfterInit", false},
                             {"AutoLoadAppOpenAfterInit", false}};
    // Keys from the case overwrite the ones above; keys it does not name keep their value.
    fields.update(c.dravikFields);
    WriteDravikConfig(fields);
    WriteDummyConfig(c.dummyFields);
    Launch();
    DummyMediationService::Instance().RegisterToModule();
    StartAll();
    const std::string failLine = Plain(c.failLine, "DUMMYMEDIATIONSERVICE");
    // The first request and its failure both happen during the start, before time is stepped.
    EXPECT_EQ(CountLine(failLine), 1);

    // Just short of the default delay of 1 s.
    StepSeconds(0.9);
    EXPECT_EQ(CountLine(failLine), 1) << "a retry waits its delay";
    // Far more than five delays of 1 s need, so a retry beyond the try count would show up as
    // well.
    StepSeconds(30.0);

    // The first request is not a retry: a try count of 5 gives 6 failure lines.
    EXPECT_EQ(CountLine(failLine), c.tryCount + 1);
    // Counts down from 4 to 0 for a try count of 5, with each line seen once. A try count of 0
    // skips the loop, as no retry is announced.
    for (int left = c.tryCount - 1; left >= 0; --left) {
        EXPECT_EQ(CountLine(Formatted(WithCount(c.retryLine, left))), 1) << left;
    }
    EXPECT_EQ(CountLine(Formatted(WithCount(c.giveUpLine, c.tryCount))), 1);
    // With 5 tries that is 6 failure lines and 1 give-up line, 7 in total; with 0 tries it is 1
    // and 1.
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error).size(), static_cast<size_t>(c.tryCount + 2))
        << "each failure line and the one give-up error";
}

// The app-open kind appears twice because its default try count is 0: once with 5 set explicitly,
// and once with the default, where the first failure leads straight to the give-up line. The names
// become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DravikRetryLadderTest,
    ::testing::Values(LadderCase{"Banner",
                                 {{"AutoLoadBannerAfterInit", true}},
                                 {{"LoadBannerSuccessfully", false}},
                                 "Dummy Banner Load Failed",
                                 "{0} times left for trying to load banner.",
                                 "Tried {0} times for banner loading. No more trying again.",
                                 5},
                      LadderCase{"Interstitial",
                                 {{"AutoLoadInterstitialAfterInit", true}},
                                 {{"LoadInterstitialSuccessfully", false}},
                                 "Dummy Interstitial Load Failed",
                                 "{0} times left for trying to load interstitial.",
                                 "Tried {0} times for interstitial loading. No more trying again.",
                                 5},
                      LadderCase{
                          "RewardedVideo",
                          {{"AutoLoadRewardedVideoAfterInit", true}, {"RewardedVideoReloadTryCount", 3}},
                          {{"LoadRewardedVideoSuccessfully", false}},
                          "Dummy Rewarded Video Load Failed",
                          "{0} times left for trying to load rewarded video.",
                          "Tried {0} times for rewarded video loading. No more trying again.",
                          3},
                      LadderCase{"AppOpen",
                                 {{"AutoLoadAppOpenAfterInit", true}, {"AppOpenReloadTryCount", 5}},
                                 {{"LoadAppOpenSuccessfully", false}},
                                 "Dummy App Open Load Failed",
                                 "{0} times left for trying to load open ads.",
                                 "Tried {0} times for open ads loading. No more trying again.",
                                 5},
                      LadderCase{"AppOpenByDefault",
                                 {{"AutoLoadAppOpenAfterInit", true}},
                                 {{"LoadAppOpenSuccessfully", false}},
                                 "Dummy App Open Load Failed",
                                 "{0} times left for trying to load open ads.",
                                 "Tried {0} times for open ads loading. No more trying again.",
                                 0}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

TEST_F(DravikTest, RetriesRunInScaledGameTimeAndStandStillAtTimeScaleZero) {
    // The start-up calls and log lines are already gone when this returns, so counts begin at
    // zero.
    ScriptedMediationService& service = LaunchReady();
    Engine::Time::SetTimeScale(0.0f);
    service.Events().BannerFailedToLoad.Raise();
    StepSeconds(10.0);
    EXPECT_EQ(service.Count("LoadBanner"), 0) << "nothing fires while the time scale is 0";

    Engine::Time::SetTimeScale(0.5f);
    // StepSeconds takes unscaled time: 1.5 s at half speed is 0.75 s for the game.
    StepSeconds(1.5);
    EXPECT_EQ(service.Count("LoadBanner"), 0) << "0.75 s of game time";
    // Adds 0.3 s of game time, 1.05 s in total, which passes the delay of 1 s.
    StepSeconds(0.6);
    EXPECT_EQ(service.Count("LoadBanner"), 1);
    // The time spent at scale 0 uses up no tries; one failure takes the counter from 5 to 4.
    EXPECT_EQ(Dravik::BannerReloadCount(), 4);
}

TEST_F(DravikTest, ASuccessfulLoadRestoresTheTryCount) {
    ScriptedMediationService& service = LaunchReady();
    // No time is stepped between the failures: the counter drops when a failure is reported, not
    // when its retry runs, so two of them take it from 5 to 3.
    service.Events().InterstitialFailedToLoad.Raise();
    service.Events().InterstitialFailedToLoad.Raise();
    EXPECT_EQ(Dravik::InterstitialReloadCount(), 3);

    service.Events().InterstitialLoaded.Raise();
    EXPECT_EQ(Dravik::InterstitialReloadCount(), 5);
}

TEST_F(DravikTest, RetriesGoThroughTheFacadeSoTheNoAdsSwitchStopsThem) {
    ScriptedMediationService& service = LaunchReady();
    service.Events().BannerFailedToLoad.Raise();
    // Added while a retry is already planned. The planned retry is not what is checked here, but
    // that no load gets through to the service when its time comes.
    Fendrel::AddItem(kNoAdsItemId, 1);
    // Adding the item hides and destroys the banner; those calls are dropped before the wait.
    service.calls.clear();
    StepSeconds(2.0);
    EXPECT_EQ(service.Count("LoadBanner"), 0);
}

// --- connectivity ---

TEST_F(DravikTest, FailuresWhileOfflineKeepTheCountersAndBackOnlineReloadsWhatIsNotLoaded) {
    ScriptedMediationService& service = LaunchReady();
    // Marked as loaded, so the return of the network has to leave this kind out.
    service.SetIsInterstitialLoaded(true);
    SetReachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(Log().Contains(Plain("Game is OFFLINE")));
    service.Events().BannerFailedToLoad.Raise();
    service.Events().RewardedVideoFailedToLoad.Raise();
    service.Events().AppOpenFailedToLoad.Raise();
    StepSeconds(3.0);
    // A failure without a network says nothing about the ad, so it costs no try and plans no
    // retry.
    EXPECT_TRUE(service.calls.empty()) << "no retry is planned while offline";
    EXPECT_EQ(Dravik::BannerReloadCount(), 5);

    Log().Clear();
    // Reloads at once, without waiting for a delay, and the reload uses up a try: the banner goes
    // from 5 to 4. The app-open counter starts at 0 and drops to -1, which allows no load and
    // writes no line.
    SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);

    EXPECT_EQ(Lines(),
              (std::vector<std::string>{Plain("Game is ONLINE"), Plain("Reloading banner after being online"),
                                        Plain("Reloading rewarded video after being online")}));
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadBanner", "LoadRewardedVideo"}));
    EXPECT_EQ(Dravik::BannerReloadCount(), 4);
    EXPECT_EQ(Dravik::InterstitialReloadCount(), 5) << "a loaded kind is left alone";
    EXPECT_EQ(Dravik::AppOpenReloadCount(), -1) << "a used-up counter still goes down, and nothing loads";
}

// --- cool-downs ---

TEST_F(DravikTest, TheFirstSessionCapHoldsUntilItsTimeAndAReopenAfterASaveKeepsTheStoredTimes) {
    // Three different numbers, so a cool-down taken from the wrong setting is noticed: the
    // first-session caps give 60 and 120 s, and 30 s would be the cap after a close.
    WriteDravikConfig(
        {{"FirstInterstitialShowCap", 60}, {"FirstAppOpenShowCap", 120}, {"InterstitialShowCap", 30}});
    Launch();
    ScriptedMediationService& service = UseScriptedService();
    StartAll();
    Recorder recorder;
    recorder.Listen();
    service.calls.clear();

    EXPECT_TRUE(Dravik::FirstSession());
    EXPECT_TRUE(Dravik::IsInterstitialCapped());
    EXPECT_DOUBLE_EQ(Dravik::AppOpenCooldown(), 120.0);
    // A show during the cool-down is refused in the facade, which raises the failed-to-show event
    // itself. That event must not trigger the usual reload.
    Dravik::ShowInterstitial("VictoryScreenIntersShow");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"InterstitialFailedToShow"}));
    EXPECT_TRUE(Log().Contains(Formatted("Can't show interstitial. Wait 60.0 seconds...")));
    EXPECT_TRUE(service.calls.empty()) << "the service is not asked and nothing is reloaded";

    StepSeconds(20.0);
    // Writes the next show times and the end of the first session to the store, where the second
    // launch finds them.
    Pellmark::GlobalEventsManager::Save().Raise();

    // The next launch starts 45 s after the first one on the calendar.
    Launch();
    // Set before the start, which reads the clock: 60 s stored less 45 s passed leaves 15 s. A
    // first-session cap applied again would leave 60 s.
    Clock().SetUtc(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1} + std::chrono::seconds(45));
    ScriptedMediationService& reopened = UseScriptedService();
    StartAll();
    EXPECT_FALSE(Dravik::FirstSession());
    EXPECT_NEAR(Dravik::InterstitialCooldown(), 15.0, 1e-6) << "the stored time, not a new first-session cap";
    EXPECT_TRUE(Log().Contains(Plain("NextInterstitialShowTime is 01/01/2024 00:01:00")));

    // Passes the remaining 15 s, so the same show now reaches the service.
    StepSeconds(15.5);
    reopened.calls.clear();
    Dravik::ShowInterstitial("VictoryScreenIntersShow");
    EXPECT_EQ(reopened.calls, (std::vector<std::string>{"ShowInterstitial:VictoryScreenIntersShow"}));
}

TEST_F(DravikTest, ACloseSetsTheCooldownFromNow) {
    WriteDravikConfig({{"InterstitialShowCap", 30}, {"AppOpenShowCap", 90}});
    ScriptedMediationService& service = LaunchReady();
    // Moves the clock away from the start time; otherwise a cool-down counted from the start would
    // look the same as one counted from the close.
    StepSeconds(10.0);

    service.Events().InterstitialClosed.Raise();
    service.Events().AppOpenClosed.Raise();

    EXPECT_NEAR(Dravik::InterstitialCooldown(), 30.0, 1e-6);
    EXPECT_NEAR(Dravik::AppOpenCooldown(), 90.0, 1e-6);
    // 10 s passed plus 30 s gives 00:00:40, and 10 s plus 90 s gives 00:01:40. For each kind the
    // time is set before the next load is requested.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  Plain("NextInterstitialShowTime is 01/01/2024 00:00:40"),
                  Plain("AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically."),
                  Plain("NextAppOpenShowTime is 01/01/2024 00:01:40"),
                  Plain("AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically."),
              }));
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadInterstitial", "LoadAppOpen"}));

    Dravik::ShowAppOpen("Resume");
    EXPECT_TRUE(Log().Contains(Formatted("Can't show open ads. Wait 90.0 seconds...")));
}

// The load-after-close switch, with the calls and the cool-down state expected after a shown and
// closed interstitial.
struct CloseCase {
    const char* name;
    bool autoLoadAfterClose;
    bool cappedAfterClose;
    std::vector<std::string> calls;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class DravikInterstitialCloseTest : public DravikTestFixture,
                                    public ::testing::WithParamInterface<CloseCase> {};

// The banner on screen when the interstitial appears is hidden and comes back with no tag when it closes;
// the cool-down and the next load follow only with the load-after-close switch on.
TEST_P(DravikInterstitialCloseTest, HidesAndRestoresTheBanner) {
    WriteDravikConfig(
        {{"InterstitialShowCap", 30}, {"AutoLoadInterstitialAfterClose", GetParam().autoLoadAfterClose}});
    ScriptedMediationService& service = LaunchReady();
    // Must be set before the shown event, which checks whether there is a banner to hide and bring
    // back.
    service.SetIsBannerShowing(true);

    service.Events().InterstitialShown.Raise();
    // The facade remembers between the two events that it hid a banner.
    EXPECT_TRUE(Dravik::ShowBannerAfterInterstitialOrRewardedVideo());
    service.Events().InterstitialClosed.Raise();

    // The order counts too: the next interstitial is requested before the banner returns.
    EXPECT_EQ(service.calls, GetParam().calls);
    EXPECT_EQ(Dravik::IsInterstitialCapped(), GetParam().cappedAfterClose);
}

INSTANTIATE_TEST_SUITE_P(
    Switch, DravikInterstitialCloseTest,
    ::testing::Values(
        CloseCase{"AutoLoadOn", true, true, {"HideBanner", "LoadInterstitial", "ShowBanner:<none>"}},
        CloseCase{"AutoLoadOff", false, false, {"HideBanner", "ShowBanner:<none>"}}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(DravikTest, AnAppOpenAdLeavesTheBannerAlone) {
    // Without this the close would request the next app-open ad, and the empty call list could no
    // longer show that the banner was left alone.
    WriteDravikConfig({{"AutoLoadAppOpenAfterClose", false}});
    ScriptedMediationService& service = LaunchReady();
    service.SetIsBannerShowing(true);

    service.Events().AppOpenShown.Raise();
    service.Events().AppOpenClosed.Raise();

    EXPECT_TRUE(service.calls.empty());
}

// Here the event comes from the service with no cool-down running, so the ad is requested again;
// the same event raised for a capped show reloads nothing.
TEST_F(DravikTest, AFailedShowOutsideTheCooldownReloads) {
    ScriptedMediationService& service = LaunchReady();
    service.Events().InterstitialFailedToShow.Raise();
    service.Events().AppOpenFailedToShow.Raise();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadInterstitial", "LoadAppOpen"}));
}

// --- no ads ---

TEST_F(DravikTest, TheNoAdsItemStopsEverythingButTheRewardedVideo) {
    // Both settings would leave a trace without the item, a first-session cool-down and an
    // app-open load, so their absence below is the item's doing.
    WriteDravikConfig({{"FirstInterstitialShowCap", 60}, {"AutoLoadAppOpenAfterInit", true}});
    Launch();
    ScriptedMediationService& service = UseScriptedService();
    StartQuellinAndFendrel();
    // Added once the inventory is up but before the ad module starts, so the item is found during
    // the start and not through a later change.
    Fendrel::AddItem(kNoAdsItemId, 1);
    StartDravik();

    EXPECT_TRUE(Dravik::NoAds());
    EXPECT_TRUE(Log().Contains(Formatted("NoAds Status: True")));
    EXPECT_EQ(service.calls, (std::vector<std::string>{"Initialize", "LoadRewardedVideo"}));
    EXPECT_FALSE(Dravik::IsInterstitialCapped()) << "no first-session cool-down";

    service.calls.clear();
    Log().Clear();
    Recorder recorder;
    recorder.Listen();
    Dravik::LoadBanner();
    Dravik::ShowBanner("Menu");
    Dravik::LoadInterstitial();
    Dravik::ShowInterstitial("VictoryScreenIntersShow");
    Dravik::LoadAppOpen();
    Dravik::ShowAppOpen("Resume");
    // The no-ads switch is silent, unlike a cool-down: a blocked show raises no failed-to-show
    // event, so a caller waiting for one gets no answer.
    EXPECT_TRUE(service.calls.empty());
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_TRUE(Lines().empty()) << "nothing at all: no event, no log";

    // Rewarded videos are the player's choice and stay available; the callbacks may be left empty.
    // Hiding a banner is forwarded as well.
    Dravik::ShowRewardedVideo({}, {}, "DefeatRewardVideo");
    Dravik::HideBanner();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"ShowRewardedVideo:DefeatRewardVideo", "HideBanner"}));

    service.calls.clear();
    // The reload after being online obeys the switch too and asks for the rewarded video alone.
    SetReachability(NetworkReachability::NotReachable);
    SetReachability(kReachable);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadRewardedVideo"}));
}

TEST_F(DravikTest, AddingAndRemovingTheNoAdsItemSwitchesTheAds) {
    ScriptedMediationService& service = LaunchReady();
    EXPECT_FALSE(Dravik::NoAds());

    // An unrelated item must neither flip the switch nor touch the banner.
    Fendrel::AddItem("coin", 10);
    EXPECT_FALSE(Dravik::NoAds());
    EXPECT_TRUE(service.calls.empty());

    Fendrel::AddItem(kNoAdsItemId, 1);
    EXPECT_TRUE(Dravik::NoAds());
    // Hidden first, then destroyed, so a banner on screen disappears with the purchase.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"HideBanner", "DestroyBanner"}));
    EXPECT_TRUE(Log().Contains(Formatted("NoAds: True")));

    // Removing a coin makes the facade look again, and the no-ads item it still finds keeps the
    // switch on.
    Fendrel::RemoveItem("coin", 1);
    EXPECT_TRUE(Dravik::NoAds()) << "any removal re-reads the inventory";
    Fendrel::RemoveItem(kNoAdsItemId, 1);
    EXPECT_FALSE(Dravik::NoAds());
    EXPECT_TRUE(Log().Contains(Formatted("NoAds: False")));
    service.calls.clear();
    Dravik::LoadBanner();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadBanner"}))
        << "turning it off loads nothing by itself";
}

// --- rewarded videos ---

struct RewardedCase {
    const char* name;
    // A plain function pointer is enough, as the endings capture nothing; the service comes in as
    // the argument.
    void (*finish)(ScriptedMediationService&);
    // The callback comes first and the facade's event last; the test relies on that when it takes
    // the last entry again.
    std::vector<std::string> seen;
};

void PrintTo(const RewardedCase& c, std::ostream* out) {
    *out << c.name;
}

class DravikRewardedTest : public DravikTestFixture, public ::testing::WithParamInterface<RewardedCase> {};

// The callback pair runs once, before the facade's event, and is gone afterwards; the next video loads.
TEST_P(DravikRewardedTest, CallsOneSideOfThePairOnce) {
    ScriptedMediationService& service = LaunchReady();
    Recorder recorder;
    recorder.Listen();

    Dravik::ShowRewardedVideo(recorder.Note("success"), recorder.Note("failure"), "GetMoreCoinsRewardShow");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"ShowRewardedVideo:GetMoreCoinsRewardShow"}));
    GetParam().finish(service);
    // The same end once more, with no show in between, to see that the callbacks are gone.
    GetParam().finish(service);

    // For a watched video: "success", "RewardedVideoClosed:true", then "RewardedVideoClosed:true"
    // again.
    std::vector<std::string> expected = GetParam().seen;
    expected.push_back(GetParam().seen.back());  // the second end raises the event again, without a callback
    EXPECT_EQ(recorder.seen, expected);
    // The next load belongs to the end of a video, not to the callbacks, so both ends request one.
    EXPECT_EQ(service.Count("LoadRewardedVideo"), 2);
    EXPECT_EQ(
        CountLine(Plain("AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.")),
        2);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DravikRewardedTest,
    ::testing::Values(
        RewardedCase{"Watched",
                     [](ScriptedMediationService& s) { s.Events().RewardedVideoClosed.Raise(true); },
                     {"success", "RewardedVideoClosed:true"}},
        RewardedCase{"Aborted",
                     [](ScriptedMediationService& s) { s.Events().RewardedVideoClosed.Raise(false); },
                     {"failure", "RewardedVideoClosed:false"}},
        RewardedCase{"FailedToShow",
                     [](ScriptedMediationService& s) { s.Events().RewardedVideoFailedToShow.Raise(); },
                     {"failure", "RewardedVideoFailedToShow"}}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

TEST_F(DravikTest, OnlyTheLatestPairIsCalledAndACallbackMayShowTheNextVideo) {
    ScriptedMediationService& service = LaunchReady();
    // Not listening to the facade's events, so the list holds callbacks only.
    Recorder recorder;
    // Its callbacks are replaced by the next show before any video ends, so neither of them runs.
    Dravik::ShowRewardedVideo(recorder.Note("first success"), recorder.Note("first failure"),
                              "LootBoxRewardShow");
    Dravik::ShowRewardedVideo(
        [&recorder] {
            recorder.seen.push_back("second success");
            // Hands over a new pair while the old one is being called. That pair has to survive
            // the end still being handled, so the old one must be let go before its callback runs,
            // not after it.
            Dravik::ShowRewardedVideo(recorder.Note("third success"), {}, "LootBoxRewardShow");
        },
        recorder.Note("second failure"), "LootBoxRewardShow");

    // The first close runs "second success", which shows another video; the second close finds the
    // pair given there and runs "third success".
    service.Events().RewardedVideoClosed.Raise(true);
    service.Events().RewardedVideoClosed.Raise(true);

    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"second success", "third success"}));
}

TEST_F(DravikTest, ARewardedVideoHidesTheBannerAndBringsItBack) {
    ScriptedMediationService& service = LaunchReady();
    service.SetIsBannerShowing(true);
    service.Events().RewardedVideoShown.Raise();
    // Acts out the hidden banner. Bringing it back has to rest on what was remembered when the
    // video appeared, because the service now reports no banner.
    service.SetIsBannerShowing(false);
    service.Events().RewardedVideoClosed.Raise(true);

    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"HideBanner", "LoadRewardedVideo", "ShowBanner:<none>"}));
}

// --- placements and banner ---

TEST_F(DravikTest, PlacementsPassUnchangedAndTheBannerShowsItselfWithoutOne) {
    ScriptedMediationService& service = LaunchReady();
    Dravik::ShowBanner("Shop");
    Dravik::ShowInterstitial("MapScreenIntersShow");
    // No placement is passed on as none, not as an empty name.
    Dravik::ShowAppOpen(std::nullopt);
    // Spaces and dashes must arrive as given; a placement is not normalised on its way.
    Dravik::ShowRewardedVideo({}, {}, "Mission-Holdrake-Head Reward");
    // Takes a try, 5 to 4, and plans a retry that is not due because no time is stepped. The load
    // below restores the 5 and shows the banner without a placement.
    service.Events().BannerFailedToLoad.Raise();
    service.Events().BannerLoaded.Raise();

    EXPECT_EQ(service.calls,
              (std::vector<std::string>{
                  "ShowBanner:Shop", "ShowInterstitial:MapScreenIntersShow", "ShowAppOpen:<none>",
                  "ShowRewardedVideo:Mission-Holdrake-Head Reward", "ShowBanner:<none>"}));
    EXPECT_EQ(Dravik::BannerReloadCount(), 5);
}

// --- tester device ---

struct TesterCase {
    // An advertising id as the phone reports it, whether it marks a tester, and the line logged
    // for it.
    const char* name;
    // No value means the phone has no id, which is kept apart from an empty one; both count as
    // invalid.
    std::optional<std::string> adId;
    bool tester;
    std::string line;
};

void PrintTo(const TesterCase& c, std::ostream* out) {
    *out << c.name;
}

class DravikTesterDeviceTest : public DravikTestFixture, public ::testing::WithParamInterface<TesterCase> {};

// The answer comes on the phone's worker thread: the flag is set there, the log line waits for the main
// thread's next frame.
TEST_P(DravikTesterDeviceTest, ChecksTheAdvertisingIdAgainstTheTestDevices) {
    WriteDravikConfig({{"TestDeviceIds", {"tester-1", "tester-2"}}});
    Launch();
    Sdk::AdvertisingIdService& phone = Sdk::AdvertisingIdService::Instance();
    // Id and source are set before the start, which makes the request.
    phone.SetAdvertisingId(GetParam().adId);
    Pellmark::AdIdUtility::SetSource([](Pellmark::AdIdUtility::AdIdCallback callback) {
        Sdk::AdvertisingIdService::Instance().RequestAdvertisingId(callback);
    });
    UseScriptedService();
    StartAll();
    // Waits for the worker thread, so the answer is in before the flag is read. No frame runs
    // here, which leaves the log line in the queue.
    phone.WaitForAnswers();

    EXPECT_EQ(phone.RequestCount(), 1);
    // Shows that the answer really came from another thread; on the main thread the delayed log
    // line would prove little.
    EXPECT_NE(phone.LastAnswerThread(), std::this_thread::get_id());
    EXPECT_EQ(Dravik::IsTesterDevice(), GetParam().tester);
    EXPECT_FALSE(Log().Contains(Plain(GetParam().line)));
    StepFrames(1);
    EXPECT_EQ(CountLine(Plain(GetParam().line)), 1);
}

// "Tester-2" is not accepted for the listed "tester-2": the comparison is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Ids, DravikTesterDeviceTest,
    ::testing::Values(TesterCase{"Listed", "tester-2", true, "Ad ID is in the testers list."},
                      TesterCase{"NotListed", "Tester-2", false, "Ad ID isn't in the testers list."},
                      TesterCase{"Empty", "", false, "Ad ID is invalid."},
                      TesterCase{"Absent", std::nullopt, false, "Ad ID is invalid."}),
    [](const ::testing::TestParamInfo<TesterCase>& info) { return std::string(info.param.name); });

// --- remote values ---

TEST_F(DravikTest, RemoteTryCountsAndDelaysAreBoundedWithAWarning) {
    Launch();
    // Put in place before the start, which fetches them. The keys are the field names with a small
    // first letter.
    remote_->values["bannerReloadTryCount"] = int32_t{-3};
    remote_->values["interstitialReloadTryCount"] = int32_t{1000000};
    remote_->values["rewardedVideoReloadDelay"] = int32_t{-5};
    remote_->values["appOpenReloadDelay"] = int32_t{99999999};
    ScriptedMediationService& service = UseScriptedService();
    StartAll();

    EXPECT_TRUE(Log().Contains(Plain("BannerReloadTryCount -3 is out of range 0..100. Using 0.")));
    EXPECT_TRUE(
        Log().Contains(Plain("InterstitialReloadTryCount 1000000 is out of range 0..100. Using 100.")));
    EXPECT_TRUE(Log().Contains(Plain("RewardedVideoReloadDelay -5 is out of range 0..3600. Using 0.")));
    EXPECT_TRUE(Log().Contains(Plain("AppOpenReloadDelay 99999999 is out of range 0..3600. Using 3600.")));
    // The counters start from the bounded values, so the bounds are applied before the counters
    // are filled.
    EXPECT_EQ(Dravik::BannerReloadCount(), 0);
    EXPECT_EQ(Dravik::InterstitialReloadCount(), 100);
    EXPECT_EQ(Dravik::Config()->AppOpenReloadDelay, 3600);

    service.calls.clear();
    // With a delay bounded from -5 to 0 the retry comes with the following frames. It is one
    // request, as no further failure is reported.
    service.Events().RewardedVideoFailedToLoad.Raise();
    StepFrames(2);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"LoadRewardedVideo"}))
        << "a delay of 0 retries next frame";
}

// --- the store ---

TEST_F(DravikTest, AStoredValueOfTheWrongTypeReadsAsItsDefault) {
    Launch();
    // Opens the module's store directly to write values of types the module itself would not use.
    std::shared_ptr<Pellmark::Kelmo> store = Pellmark::Kelmo::Preferences(Dravik::kStoreId, {}, false);
    // Text that is no time: it must read as no cool-down instead of failing the start.
    store->Set(Dravik::kNextInterstitialShowTimeKey, std::string("tomorrow"));
    // An integer where a bool is expected. It is not converted, which would give false, but
    // replaced by the default true.
    store->Set(Dravik::kFirstSessionKey, int32_t{0});
    // Without it the second launch would not find the values.
    store->Save();
    Launch();

    // Read without starting the module; the facade's getters go to the store on their own.
    EXPECT_FALSE(Dravik::IsInterstitialCapped());
    EXPECT_TRUE(Dravik::FirstSession());
    EXPECT_TRUE(Log().ContainsFragment("Stored value NextInterstitialShowTime is unreadable"));
}

}  // namespace
}  // namespace CorvaneGames::DravikModule::Testing
