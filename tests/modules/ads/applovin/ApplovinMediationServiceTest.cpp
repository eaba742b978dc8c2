/*
 * Tests the AppLovin mediation adapter against a simulated MaxSdk, without the facade in between.
 * A test writes its configuration assets, launches, starts the adapter and consent, then plays the
 * SDK's part through the Deliver calls and steps frames where an answer is deferred. Results are
 * read from the adapter's flags and records, from the events the fixture notes down, from the
 * SDK's list of received calls and from the log. Assets must be written before the launch, and
 * automatic answers are switched off after it but before the SDK starts. Parameterized suites run
 * the same checks over the ad kinds.
 */
#include "modules/ads/applovin/ApplovinMediationService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "modules/admost/AdmostTestFixture.h"
#include "modules/ads/simulated/DummyMediationService.h"
#include "modules/analytics/adjust/AdjustAnalyticsService.h"
#include "modules/remoteconfig/Quellin.h"
#include "engine/core/VirtualClock.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/faults/SdkFaults.h"

namespace CorvaneGames::DravikModule::Services::Applovin {
namespace {

using Sdk::AppLovin::MaxSdk;
using AdKind = MaxSdk::AdKind;
using Result = Pellmark::InitializationResult;
using UserResponse = DataUsageConsent::UserResponse;

constexpr const char* kPrefix = "APPLOVINMEDIATIONSERVICE";

// The adapter on its own (the facade not started), over consent with a stored answer and an SDK whose
// callbacks the test delivers; every event of the adapter is recorded by name.
class ApplovinMediationServiceTest : public AdmostBridge::Testing::AdmostTestFixture {
protected:
    // Both assets are on disk before the test body runs, so a test that needs other values
    // rewrites them before it calls Start or Launch.
    void SetUp() override {
        AdmostTestFixture::SetUp();
        WriteAsset("Config/DravikConfig", R"({"type": "DravikConfig", "fields": {"Enabled": true, "LogFlags": "All"}})");
        WriteServiceConfig();
    }

    // Given fields replace the defaults of the same name and the rest stay: passing an empty
    // `_maxSdkKey` keeps the four unit ids. A second call begins from the defaults again, not from
    // what the first call wrote.
    void WriteServiceConfig(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json all = {{"_maxSdkKey", "sdk-key"},
                              {"_androidBannerAdUnitID", "banner-unit"},
                              {"_androidInterstitialAdUnitID", "inter-unit"},
                              {"_androidRewardedVideoAdUnitID", "rewarded-unit"},
                              {"_androidAppOpenAdUnitID", "appopen-unit"}};
        all.update(fields);
        WriteAsset("Config/ApplovinMediationServiceConfig",
                   nlohmann::json{{"type", "ApplovinMediationServiceConfig"}, {"fields", all}}.dump());
    }

    // Launches, listens and starts the adapter; with `startConsent` consent starts too and the SDK's start
    // is answered (one frame).
    ApplovinMediationService& Start(bool startConsent = true, std::optional<UserResponse> stored = UserResponse::Yes) {
        // The launch comes first because the SDK settings and subscriptions below belong to the
        // launched state. Events and the waiter are attached before Initialize, so a result given
        // inside Initialize takes the same path as a later one.
        Launch(stored);
        Max().SetAutoAnswer(false);
        ApplovinMediationService& service = ApplovinMediationService::Instance();
        Listen(service.Events());
        service.WhenReady([this](Result result) { heard.push_back(result); });
        service.Initialize();
        // Without this part the adapter is left waiting for consent, which is the state the tests
        // with Start(false) need.
        if (startConsent) {
            StartConsent();
            StepFrames(1);
        }
        return service;
    }
    // Started and ready, the SDK's calls and the events so far cleared.
    ApplovinMediationService& StartReady() {
        // Clearing here lets a test compare whole lists of calls and events instead of searching
        // them. `heard` keeps the start-up result.
        ApplovinMediationService& service = Start();
        Max().ClearCalls();
        seen.clear();
        return service;
    }

    MaxSdk& Max() { return MaxSdk::Instance(); }

    // Plain events share Note; the four that carry arguments get handlers of their own, which also
    // keep the argument. Since all write to `seen`, the list gives the order in which the adapter
    // raised them.
    void Listen(MediationServiceEvents& e) {
        Note(e.BannerLoaded, "BannerLoaded");
        Note(e.BannerFailedToLoad, "BannerFailedToLoad");
        Note(e.BannerShown, "BannerShown");
        Note(e.BannerHidden, "BannerHidden");
        Note(e.BannerDestroyed, "BannerDestroyed");
        Note(e.BannerClicked, "BannerClicked");
        Note(e.BannerLoadedStatusChanged, "BannerLoadedStatusChanged");
        Note(e.InterstitialLoaded, "InterstitialLoaded");
        Note(e.InterstitialFailedToLoad, "InterstitialFailedToLoad");
        Note(e.InterstitialShown, "InterstitialShown");
        Note(e.InterstitialFailedToShow, "InterstitialFailedToShow");
        Note(e.InterstitialClicked, "InterstitialClicked");
        Note(e.InterstitialClosed, "InterstitialClosed");
        Note(e.InterstitialLoadedStatusChanged, "InterstitialLoadedStatusChanged");
        Note(e.RewardedVideoLoaded, "RewardedVideoLoaded");
        Note(e.RewardedVideoFailedToLoad, "RewardedVideoFailedToLoad");
        Note(e.RewardedVideoShown, "RewardedVideoShown");
        // The flag becomes part of the recorded text, so one list comparison checks both the place
        // of the close and whether the reward was earned.
        e.RewardedVideoClosed.Subscribe([this](bool watched) {
            seen.push_back(std::string("RewardedVideoClosed:") + (watched ? "true" : "false"));
        });
        Note(e.RewardedVideoFailedToShow, "RewardedVideoFailedToShow");
        Note(e.RewardedVideoClicked, "RewardedVideoClicked");
        Note(e.RewardedVideoLoadedStatusChanged, "RewardedVideoLoadedStatusChanged");
        Note(e.AppOpenLoaded, "AppOpenLoaded");
        Note(e.AppOpenFailedToLoad, "AppOpenFailedToLoad");
        Note(e.AppOpenShown, "AppOpenShown");
        Note(e.AppOpenClicked, "AppOpenClicked");
        Note(e.AppOpenLoadedStatusChanged, "AppOpenLoadedStatusChanged");
        Note(e.AppOpenFailedToShow, "AppOpenFailedToShow");
        Note(e.AppOpenClosed, "AppOpenClosed");
        e.AdDataInitialized.Subscribe([this](std::shared_ptr<AdData> data) {
            seen.push_back("AdDataInitialized");
            lastData = std::move(data);
        });
        e.AdErrorDataInitialized.Subscribe([this](std::shared_ptr<AdData> data, std::shared_ptr<AdErrorData> error) {
            seen.push_back("AdErrorDataInitialized");
            lastData = std::move(data);
            lastError = std::move(error);
        });
        // The log is looked at while the event is still being raised, which captures the moment a
        // check after the delivery would miss. The line searched for is the interstitial's, so the
        // flag has meaning for interstitial revenue alone.
        e.RevenueDataObtained.Subscribe([this](std::shared_ptr<AdData> data) {
            seen.push_back("RevenueDataObtained");
            revenueLineWasOut = Logged(kPrefix, "OnInterstitialRevenuePaid: inter-unit");
            lastData = std::move(data);
        });
    }
    // The handler outlives this call, so the name is captured by value, and `this` must stay alive
    // as long as the event can be raised.
    void Note(Pellmark::Event<>& event, std::string name) {
        event.Subscribe([this, name] {
            seen.push_back(name);
            threads.push_back(std::this_thread::get_id());
        });
    }

    // Kept as a list so that a result reported twice fails the comparison as well as a wrong one.
    std::vector<Result> heard;
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;  // of the plain events in `seen`
    // The record itself is kept, not a copy, so tests can compare pointers to prove that an event
    // carries the adapter's own record.
    std::shared_ptr<AdData> lastData;
    std::shared_ptr<AdErrorData> lastError;
    bool revenueLineWasOut = false;
};

TEST_F(ApplovinMediationServiceTest, AnEmptySdkKeyFailsAtOnceWithoutTouchingTheSdk) {
    WriteServiceConfig({{"_maxSdkKey", ""}});
    // Consent is not started, yet the failure is already there: the key is checked before the
    // adapter waits for anything.
    Start(false);
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged(kPrefix, "Application ID is invalid!"));
    EXPECT_TRUE(Max().Calls().empty());
}

TEST_F(ApplovinMediationServiceTest, TheSdkStartsOnlyOnceConsentHasReported) {
    Start(false);
    EXPECT_EQ(CountLogged(kPrefix, "DataUsageConsentManager is required for ApplovinMediationService. Will continue "
                                   "after DataUsageConsentManager initialization"),
              1u);
    // Logging and the key are passed while consent is still open; the call held back is
    // InitializeSdk.
    EXPECT_EQ(Max().CallNames(), (std::vector<std::string>{"SetVerboseLogging", "SetSdkKey"}));
    EXPECT_EQ(Max().CallsNamed("SetSdkKey")[0]->arguments, (std::vector<std::string>{"sdk-key"}));

    StartConsent();
    // The SDK is started from within consent's report, with no frame in between, while the
    // adapter's own result has to wait for the SDK's answer.
    EXPECT_EQ(Max().CallNames().back(), "InitializeSdk");
    EXPECT_TRUE(heard.empty());
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<Result>{Result::Initialized}));
    // The last four settings follow the SDK's answer, not the start request. The exact list also
    // fails if a setting is passed twice.
    EXPECT_EQ(Max().CallNames(),
              (std::vector<std::string>{"SetVerboseLogging", "SetSdkKey", "InitializeSdk", "SetIsAgeRestrictedUser",
                                        "SetMuted", "SetCreativeDebuggerEnabled", "SetHasUserConsent"}));
    EXPECT_EQ(Max().CallsNamed("SetMuted")[0]->arguments, (std::vector<std::string>{"true"}));
    // Off because this device is not marked as a tester's; the tester test below sees "true".
    EXPECT_EQ(Max().CallsNamed("SetCreativeDebuggerEnabled")[0]->arguments, (std::vector<std::string>{"false"}));
    EXPECT_TRUE(Logged(kPrefix, "Initialized: True"));
    EXPECT_TRUE(Logged(kPrefix, "Consent Status: Unknown"));
    EXPECT_TRUE(Logged(kPrefix, "Country Code: US"));
    const size_t handlers = Max().Banner.HandlerCount() + Max().Interstitial.HandlerCount() +
                            Max().Rewarded.HandlerCount() + Max().AppOpen.HandlerCount();
    // The sum over the four ad formats, so a callback left out or attached twice shows up as 27 or
    // 29.
    EXPECT_EQ(handlers, 28u);
}

TEST_F(ApplovinMediationServiceTest, AFailedConsentStartStillStartsTheSdk) {
    Launch(UserResponse::Yes, Engine::NetworkReachability::NotReachable);  // the area check fails at once
    Max().SetAutoAnswer(false);
    // The adapter is already waiting when consent fails, so this covers the waiting path and not a
    // start after the failure.
    ApplovinMediationService::Instance().Initialize();
    std::vector<Result> consentHeard;
    DataUsageConsent::DataUsageConsentManager::Instance().WhenReady(
        [&consentHeard](Result result) { consentHeard.push_back(result); });
    StartConsent();
    // Secures the premise: had consent succeeded, the check below would prove nothing about a
    // failure.
    ASSERT_EQ(consentHeard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_EQ(Max().CallsNamed("InitializeSdk").size(), 1u);
}

// Pairs a stored answer with the text the SDK is expected to receive for it.
struct ConsentCase {
    std::optional<UserResponse> stored;
    const char* hasUserConsent;
};
class ApplovinConsentTest : public ApplovinMediationServiceTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ApplovinConsentTest, OnlyAStoredYesIsConsent) {
    Start(true, GetParam().stored);
    ASSERT_EQ(Max().CallsNamed("SetHasUserConsent").size(), 1u);
    EXPECT_EQ(Max().CallsNamed("SetHasUserConsent")[0]->arguments[0], GetParam().hasUserConsent);
}

// Unknown is listed apart from No because an answer not yet given must also reach the SDK as
// "false".
INSTANTIATE_TEST_SUITE_P(Answers, ApplovinConsentTest,
                         ::testing::Values(ConsentCase{UserResponse::Yes, "true"}, ConsentCase{UserResponse::No, "false"},
                                           ConsentCase{UserResponse::Unknown, "false"}));

TEST_F(ApplovinMediationServiceTest, AnUnsuccessfulSdkStartStillPassesTheSettingsThenFails) {
    Launch();
    Max().SetAutoAnswer(false);
    Sdk::AppLovin::SdkConfiguration configuration;
    configuration.isSuccessfullyInitialized = false;
    // Set before the adapter starts, since the SDK hands this configuration back as its answer to
    // the start.
    Max().SetInitConfiguration(configuration);
    ApplovinMediationService::Instance().WhenReady([this](Result result) { heard.push_back(result); });
    // Here consent reports before the adapter starts, the reverse of Start(), so Initialize finds
    // it already done and does not have to wait.
    StartConsent();
    ApplovinMediationService::Instance().Initialize();
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    // The failed start skips neither the consent setting nor the callback handlers; the failure
    // shows in the result alone.
    EXPECT_EQ(Max().CallsNamed("SetHasUserConsent").size(), 1u);
    EXPECT_EQ(Max().Interstitial.OnAdLoaded.Count(), 1u);
}

TEST_F(ApplovinMediationServiceTest, TheUserIdWaitsForTheAdjustAdapter) {
    WriteAsset("Config/AdjustAnalyticsServiceConfig",
               R"({"type": "AdjustAnalyticsServiceConfig", "fields": {"androidAppToken": "token"}})");
    Start();
    // The SDK has started by now, so its start does not wait for the Adjust id.
    EXPECT_TRUE(Max().CallsNamed("SetUserId").empty());
    // The id reaches the SDK within this call; no frame is stepped before the check.
    BriskoModule::Services::Adjust::AdjustAnalyticsService::Instance().Initialize();
    ASSERT_EQ(Max().CallsNamed("SetUserId").size(), 1u);
    EXPECT_EQ(Max().UserId(), BriskoModule::Services::Adjust::AdjustAnalyticsService::AdjustDeviceId().value_or(""));
}

TEST_F(ApplovinMediationServiceTest, WithoutTheSwitchTheUserIdIsNeverSet) {
    // The default asset leaves this field out, and the test above shows that the id is then passed
    // on.
    WriteServiceConfig({{"SetAdjustIdAsUserId", false}});
    WriteAsset("Config/AdjustAnalyticsServiceConfig",
               R"({"type": "AdjustAnalyticsServiceConfig", "fields": {"androidAppToken": "token"}})");
    Start();
    BriskoModule::Services::Adjust::AdjustAnalyticsService::Instance().Initialize();
    // Two more frames give a deferred call the chance to arrive, so the empty result is not just a
    // matter of looking too early.
    StepFrames(2);
    EXPECT_TRUE(Max().CallsNamed("SetUserId").empty());
}

TEST_F(ApplovinMediationServiceTest, OnATesterDeviceTheDebuggersFollowTheConfiguration) {
    // Both passes run in one test, so each writes its asset and launches again; the second pass
    // expects zero debugger calls although the first made one.
    for (bool openOnTestDevices : {true, false}) {
        WriteAsset("Config/DravikConfig", nlohmann::json{{"type", "DravikConfig"},
                                                         {"fields",
                                                          {{"Enabled", true},
                                                           {"LogFlags", "All"},
                                                           {"OpenMediationDebuggerOnTestDevices", openOnTestDevices}}}}
                                              .dump());
        Launch();
        Max().SetAutoAnswer(false);
        // Must come after the launch and before the SDK's answer, because the debugger settings
        // are passed on when that answer arrives.
        Dravik::SetIsTesterDevice(true);
        StartConsent();
        ApplovinMediationService::Instance().Initialize();
        StepFrames(1);
        // The creative debugger follows the tester mark in both passes, while the mediation
        // debugger below also needs the configuration's switch.
        EXPECT_EQ(Max().CallsNamed("SetCreativeDebuggerEnabled")[0]->arguments[0], "true");
        EXPECT_EQ(Max().CallsNamed("ShowMediationDebugger").size(), openOnTestDevices ? 1u : 0u);
    }
}

TEST_F(ApplovinMediationServiceTest, ABannerIsCreatedOnceUntilItIsDestroyed) {
    ApplovinMediationService& service = StartReady();
    service.LoadBanner();
    // No extra parameter is sent for the default, adaptive banner; compare the list in the next
    // test.
    EXPECT_EQ(Max().CallNames(), (std::vector<std::string>{"CreateBanner", "SetBannerBackgroundColor"}));
    // The SDK's call list holds arguments as text, so the enum value is turned into its number
    // first.
    EXPECT_EQ(Max().CallsNamed("CreateBanner")[0]->arguments[0],
              std::to_string(static_cast<int>(Sdk::AppLovin::BannerPosition::BottomCenter)));
    EXPECT_EQ(Max().CallsNamed("SetBannerBackgroundColor")[0]->arguments, (std::vector<std::string>{"1", "1", "1", "1"}));
    EXPECT_TRUE(service.IsBannerLoading());
    // The status event is raised by the request itself, before the SDK has delivered anything.
    EXPECT_EQ(seen, (std::vector<std::string>{"BannerLoadedStatusChanged"}));
    // The record exists from the request on, with format and source already filled in, so a
    // failure that comes before a load has a record to go with it.
    ASSERT_NE(service.BannerData(), nullptr);
    EXPECT_EQ(service.BannerData()->Format, "BANNER");
    EXPECT_EQ(service.BannerData()->MediationSource, "AppLovin");

    // Neither this call nor the one after the delivery may reach the SDK: the first meets the
    // loading state, the other the loaded state, and the count stays at 1.
    service.LoadBanner();  // loading
    Max().DeliverLoaded(AdKind::Banner, "banner-unit");
    service.LoadBanner();  // loaded
    EXPECT_EQ(Max().CallsNamed("CreateBanner").size(), 1u);

    // Destroying clears the loaded state, and that is what lets the next load create a banner
    // again and bring the count to 2.
    service.DestroyBanner();
    EXPECT_FALSE(service.IsBannerLoaded());
    service.LoadBanner();
    EXPECT_EQ(Max().CallsNamed("CreateBanner").size(), 2u);
}

TEST_F(ApplovinMediationServiceTest, ANonAdaptiveBannerSaysSoBeforeItsFirstShow) {
    WriteServiceConfig({{"AdaptiveBanner", false}});
    ApplovinMediationService& service = StartReady();
    service.LoadBanner();
    service.ShowBanner(std::string("menu"));
    // The order matters as much as the calls: the parameter is sent right after creation and the
    // placement just before the show, so the show runs with both in force.
    EXPECT_EQ(Max().CallNames(), (std::vector<std::string>{"CreateBanner", "SetBannerExtraParameter",
                                                           "SetBannerBackgroundColor", "SetBannerPlacement",
                                                           "ShowBanner"}));
    EXPECT_EQ(Max().CallsNamed("SetBannerExtraParameter")[0]->arguments,
              (std::vector<std::string>{"adaptive_banner", "false"}));
    // The flag and the BannerShown event come from ShowBanner itself; no display callback is
    // delivered here, unlike the full-screen kinds.
    EXPECT_TRUE(service.IsBannerShowing());
    service.HideBanner();
    EXPECT_FALSE(service.IsBannerShowing());
    EXPECT_EQ(seen, (std::vector<std::string>{"BannerLoadedStatusChanged", "BannerShown", "BannerHidden"}));
}

// One ad kind with its unit id blanked: the field to blank, the load to try and the log line
// expected.
struct EmptyUnitCase {
    const char* field;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*load)(ApplovinMediationService&);
    const char* message;
};
class ApplovinEmptyUnitTest : public ApplovinMediationServiceTest, public ::testing::WithParamInterface<EmptyUnitCase> {};

TEST_P(ApplovinEmptyUnitTest, ALoadWithAnEmptyUnitIdOnlyLogs) {
    WriteServiceConfig({{GetParam().field, ""}});
    ApplovinMediationService& service = StartReady();
    // The SDK is made to call the blank unit ready, so the checks below cannot pass merely because
    // it had nothing to offer.
    Max().SetReady("", true);
    GetParam().load(service);
    EXPECT_TRUE(Logged(kPrefix, GetParam().message));
    EXPECT_TRUE(Max().Calls().empty());
    EXPECT_TRUE(seen.empty());
    // All four loading flags are checked in each case, so a load that marks the wrong kind is
    // caught too.
    EXPECT_FALSE(service.IsBannerLoading() || service.IsInterstitialLoading() || service.IsRewardedVideoLoading() ||
                 service.IsAppOpenLoading());
    // Matters in the interstitial case: the blank unit must not count as loaded even though the
    // SDK reports it ready.
    EXPECT_FALSE(service.IsInterstitialLoaded() && std::string(GetParam().field) == "_androidInterstitialAdUnitID");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ApplovinEmptyUnitTest,
    ::testing::Values(
        EmptyUnitCase{"_androidBannerAdUnitID", [](ApplovinMediationService& s) { s.LoadBanner(); }, "Banner ID is invalid"},
        EmptyUnitCase{"_androidInterstitialAdUnitID", [](ApplovinMediationService& s) { s.LoadInterstitial(); },
                      "Interstitial ID is invalid"},
        EmptyUnitCase{"_androidRewardedVideoAdUnitID", [](ApplovinMediationService& s) { s.LoadRewardedVideo(); },
                      "Rewarded Video ID is invalid"},
        EmptyUnitCase{"_androidAppOpenAdUnitID", [](ApplovinMediationService& s) { s.LoadAppOpen(); },
                      "App Open ID is invalid"}));

// Holds what differs between the ad kinds, so the test bodies are written once and a further kind
// needs just one more constant.
struct KindCase {
    AdKind kind;
    const char* unit;
    // Joined with a suffix to form the expected event: "RewardedVideo" and "FailedToLoad" give
    // "RewardedVideoFailedToLoad".
    const char* name;  // how the kind's events are named
    const char* format;
    // Separate from `name` because the log uses other words: rewarded events begin with
    // "RewardedVideo", but the line reads "OnRewardedAdLoaded: rewarded-unit".
    const char* handler;  // how the kind's handlers' names begin
    void (*load)(ApplovinMediationService&);
    void (*show)(ApplovinMediationService&);
    bool (*loading)(const ApplovinMediationService&);
    bool (*showing)(const ApplovinMediationService&);
    std::shared_ptr<AdData> (*data)(const ApplovinMediationService&);
    // The full recorded text of the close, including the reward flag where there is one; empty for
    // the banner, which takes no part in the full-screen suite.
    const char* closed;
};
class ApplovinKindTest : public ApplovinMediationServiceTest, public ::testing::WithParamInterface<KindCase> {};

const KindCase kBanner{AdKind::Banner, "banner-unit", "Banner", "BANNER", "OnBannerAd",
                       [](ApplovinMediationService& s) { s.LoadBanner(); },
                       [](ApplovinMediationService& s) { s.ShowBanner(std::nullopt); },
                       [](const ApplovinMediationService& s) { return s.IsBannerLoading(); },
                       [](const ApplovinMediationService& s) { return s.IsBannerShowing(); },
                       [](const ApplovinMediationService& s) { return s.BannerData(); }, ""};
const KindCase kInterstitial{AdKind::Interstitial, "inter-unit", "Interstitial", "INTER", "OnInterstitial",
                             [](ApplovinMediationService& s) { s.LoadInterstitial(); },
                             [](ApplovinMediationService& s) { s.ShowInterstitial(std::nullopt); },
                             [](const ApplovinMediationService& s) { return s.IsInterstitialLoading(); },
                             [](const ApplovinMediationService& s) { return s.IsInterstitialShowing(); },
                             [](const ApplovinMediationService& s) { return s.InterstitialData(); },
                             "InterstitialClosed"};
// The close is expected with "false" because the full-screen test delivers no reward before hiding
// the ad.
const KindCase kRewarded{AdKind::Rewarded, "rewarded-unit", "RewardedVideo", "REWARDED", "OnRewardedAd",
                         [](ApplovinMediationService& s) { s.LoadRewardedVideo(); },
                         [](ApplovinMediationService& s) { s.ShowRewardedVideo(std::nullopt); },
                         [](const ApplovinMediationService& s) { return s.IsRewardedVideoLoading(); },
                         [](const ApplovinMediationService& s) { return s.IsRewardedVideoShowing(); },
                         [](const ApplovinMediationService& s) { return s.RewardedVideoData(); },
                         "RewardedVideoClosed:false"};
const KindCase kAppOpen{AdKind::AppOpen, "appopen-unit", "AppOpen", "APPOPEN", "OnAppOpenAd",
                        [](ApplovinMediationService& s) { s.LoadAppOpen(); },
                        [](ApplovinMediationService& s) { s.ShowAppOpen(std::nullopt); },
                        [](const ApplovinMediationService& s) { return s.IsAppOpenLoading(); },
                        [](const ApplovinMediationService& s) { return s.IsAppOpenShowing(); },
                        [](const ApplovinMediationService& s) { return s.AppOpenData(); }, "AppOpenClosed"};

// Each kind's request, answers and failures reach that kind's flags, record and events and no other's.
TEST_P(ApplovinKindTest, EachKindsCallbacksReachItsOwnFlagsRecordAndEvents) {
    const KindCase& k = GetParam();
    const std::string name = k.name;
    ApplovinMediationService& service = StartReady();
    k.load(service);
    EXPECT_TRUE(k.loading(service));
    EXPECT_EQ(seen, (std::vector<std::string>{name + "LoadedStatusChanged"}));
    ASSERT_NE(k.data(service), nullptr);
    EXPECT_EQ(k.data(service)->Format, k.format);
    EXPECT_EQ(k.data(service)->MediationSource, "AppLovin");

    seen.clear();
    // The flag changes before the check, and the data event comes last, after the kind's own two
    // events.
    Max().DeliverLoaded(k.kind, k.unit);
    EXPECT_FALSE(k.loading(service));
    EXPECT_EQ(seen, (std::vector<std::string>{name + "Loaded", name + "LoadedStatusChanged", "AdDataInitialized"}));
    // Pointer equality: the event carries the very record the service hands out, not an equal
    // copy.
    EXPECT_EQ(lastData, k.data(service));
    EXPECT_TRUE(Logged(kPrefix, std::string(k.handler) + "Loaded: " + k.unit));

    seen.clear();
    // The click and the failure are delivered without clearing in between, so a single comparison
    // covers both and their order. A load failure raises no status event, unlike a request or a
    // load.
    Max().DeliverClicked(k.kind, k.unit);
    Max().DeliverLoadFailed(k.kind, k.unit, 204);
    EXPECT_EQ(seen, (std::vector<std::string>{name + "Clicked", name + "FailedToLoad", "AdErrorDataInitialized"}));
    EXPECT_EQ(lastData, k.data(service));
    EXPECT_EQ(lastError->OpType, AdOpError::Load);
    // The SDK's numeric code is kept as plain decimal text: 204 becomes "204".
    EXPECT_EQ(lastError->Reason, "204");
    EXPECT_TRUE(Logged(kPrefix, std::string(k.handler) + "LoadFailed: " + k.unit));
    EXPECT_TRUE(Logged(kPrefix, std::string(k.handler) + "Clicked: " + k.unit));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ApplovinKindTest, ::testing::Values(kBanner, kInterstitial, kRewarded, kAppOpen));

// Reuses the fixture and its parameter type, but as a suite of its own: the tests of the parent
// suite are not repeated, and the banner can be left out of the values.
class ApplovinFullScreenTest : public ApplovinKindTest {};

TEST_P(ApplovinFullScreenTest, AShowRunsFromDisplayToCloseAndAFailedDisplayIsReported) {
    const KindCase& k = GetParam();
    const std::string name = k.name;
    ApplovinMediationService& service = StartReady();
    k.load(service);
    Max().DeliverLoaded(k.kind, k.unit);
    k.show(service);
    // Cleared after the show, so the expected list begins with the display callback. For the
    // interstitial it reads InterstitialShown, InterstitialClosed, InterstitialFailedToShow,
    // AdErrorDataInitialized.
    seen.clear();
    Max().DeliverDisplayed(k.kind, k.unit);
    Max().DeliverHidden(k.kind, k.unit);
    // Delivered although the ad has already closed: the failure is still reported, and the showing
    // flag stays down.
    Max().DeliverDisplayFailed(k.kind, k.unit, -23);
    EXPECT_EQ(seen, (std::vector<std::string>{name + "Shown", k.closed, name + "FailedToShow", "AdErrorDataInitialized"}));
    EXPECT_FALSE(k.showing(service));
    EXPECT_EQ(lastError->OpType, AdOpError::Display);
    EXPECT_EQ(lastError->Reason, "-23");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ApplovinFullScreenTest, ::testing::Values(kInterstitial, kRewarded, kAppOpen));

TEST_F(ApplovinMediationServiceTest, AFullScreenLoadIsAskedOnceWhileLoadingOrReady) {
    ApplovinMediationService& service = StartReady();
    service.LoadInterstitial();
    // Dropped because the first request is still open; after the delivery below, the third request
    // is dropped because an ad is ready.
    service.LoadInterstitial();
    EXPECT_EQ(Max().CallsNamed("LoadInterstitial").size(), 1u);
    EXPECT_TRUE(service.IsInterstitialLoading());

    Max().DeliverLoaded(AdKind::Interstitial, "inter-unit");
    EXPECT_TRUE(service.IsInterstitialLoaded());
    EXPECT_FALSE(service.IsInterstitialLoading());
    service.LoadInterstitial();
    EXPECT_EQ(Max().CallsNamed("LoadInterstitial").size(), 1u);
}

TEST_F(ApplovinMediationServiceTest, ALoadedCallbackFillsTheRecordOfTheRequest) {
    ApplovinMediationService& service = StartReady();
    service.LoadInterstitial();
    // Held from before the answer, so the comparison below proves that the callback filled in this
    // record and did not replace it.
    std::shared_ptr<AdData> requested = service.InterstitialData();
    seen.clear();
    // Sets the network the simulated SDK names in its answer; it has to come back as the record's
    // Source.
    Max().Script(AdKind::Interstitial).networkName = "Mintegral";
    Max().DeliverLoaded(AdKind::Interstitial, "inter-unit");
    EXPECT_EQ(seen, (std::vector<std::string>{"InterstitialLoaded", "InterstitialLoadedStatusChanged",
                                              "AdDataInitialized"}));
    ASSERT_EQ(lastData, requested);
    EXPECT_EQ(lastData->Id, "inter-unit");
    EXPECT_EQ(lastData->Format, "INTER");
    EXPECT_EQ(lastData->Source, "Mintegral");
    // The test sets neither the country nor the creative id, so these two are the simulated SDK's
    // own defaults.
    EXPECT_EQ(lastData->Country, "US");
    EXPECT_EQ(lastData->CreativeId, "creative-1");
    EXPECT_TRUE(Logged(kPrefix, "OnInterstitialLoaded: inter-unit"));
}

TEST_F(ApplovinMediationServiceTest, ALoadFailureRaisesTheErrorRecordWithTheCode) {
    ApplovinMediationService& service = StartReady();
    service.LoadRewardedVideo();
    // Time has to pass between request and failure; with the virtual clock standing still there
    // would be no loading time to measure.
    Engine::Runtime::Current().FindVirtualClock()->Advance(2.0);
    seen.clear();
    Max().DeliverLoadFailed(AdKind::Rewarded, "rewarded-unit", 204);
    EXPECT_FALSE(service.IsRewardedVideoLoading());
    EXPECT_EQ(seen, (std::vector<std::string>{"RewardedVideoFailedToLoad", "AdErrorDataInitialized"}));
    ASSERT_NE(lastError, nullptr);
    EXPECT_EQ(lastError->OpType, AdOpError::Load);
    EXPECT_EQ(lastError->Reason, "204");
    // The event and the accessor share one error record, so a later failure is best read from the
    // newest event or straight from the service.
    EXPECT_EQ(lastError, service.RewardedVideoErrorData());
    EXPECT_EQ(lastData, service.RewardedVideoData());
    EXPECT_GT(lastData->LoadingDuration(), 0.0);
    EXPECT_TRUE(Logged(kPrefix, "OnRewardedAdLoadFailed: rewarded-unit"));
}

TEST_F(ApplovinMediationServiceTest, TheRewardedCloseTellsWhetherTheRewardCameDuringThisShow) {
    ApplovinMediationService& service = StartReady();
    service.LoadRewardedVideo();
    Max().DeliverLoaded(AdKind::Rewarded, "rewarded-unit");
    service.ShowRewardedVideo(std::string("shop"));
    EXPECT_EQ(Max().CallsNamed("ShowRewardedAd")[0]->arguments, (std::vector<std::string>{"shop", ""}));
    // The reward arrives while the ad is open and before the hide; the close then reports what was
    // noted during the show.
    Max().DeliverReward("rewarded-unit", {"coins", 1});
    Max().DeliverHidden(AdKind::Rewarded, "rewarded-unit");
    // The second show gets no reward. If the mark from the first were not reset, this close would
    // report true as well.
    service.ShowRewardedVideo(std::nullopt);
    Max().DeliverHidden(AdKind::Rewarded, "rewarded-unit");
    std::vector<std::string> closes;
    for (const std::string& name : seen) {
        // rfind with position 0 tests for a prefix, which lets both "RewardedVideoClosed:true" and
        // "RewardedVideoClosed:false" through and skips the other events.
        if (name.rfind("RewardedVideoClosed", 0) == 0)
            closes.push_back(name);
    }
    EXPECT_EQ(closes, (std::vector<std::string>{"RewardedVideoClosed:true", "RewardedVideoClosed:false"}));
}

TEST_F(ApplovinMediationServiceTest, TheShowingFlagRunsFromDisplayToHideAndStopsOnAFailure) {
    ApplovinMediationService& service = StartReady();
    service.LoadAppOpen();
    Max().DeliverLoaded(AdKind::AppOpen, "appopen-unit");
    service.ShowAppOpen(std::nullopt);
    Max().DeliverDisplayed(AdKind::AppOpen, "appopen-unit");
    // Checked after the display callback, since for a full-screen ad that callback marks the ad as
    // on screen.
    EXPECT_TRUE(service.IsAppOpenShowing());
    Max().DeliverHidden(AdKind::AppOpen, "appopen-unit");
    EXPECT_FALSE(service.IsAppOpenShowing());

    // Raises the flag again without a new show, so the failure below has something to clear.
    Max().DeliverDisplayed(AdKind::AppOpen, "appopen-unit");
    seen.clear();
    Max().DeliverDisplayFailed(AdKind::AppOpen, "appopen-unit", -23);
    EXPECT_FALSE(service.IsAppOpenShowing());
    EXPECT_EQ(seen, (std::vector<std::string>{"AppOpenFailedToShow", "AdErrorDataInitialized"}));
    EXPECT_EQ(lastError->OpType, AdOpError::Display);
    EXPECT_EQ(lastError->Reason, "-23");
}

TEST_F(ApplovinMediationServiceTest, RevenueIsRaisedInsideTheCallbackAndItsLineComesNextFrame) {
    ApplovinMediationService& service = StartReady();
    service.LoadInterstitial();
    Max().DeliverLoaded(AdKind::Interstitial, "inter-unit");
    Max().DeliverRevenuePaid(AdKind::Interstitial, "inter-unit", 0.0125);
    ASSERT_EQ(lastData, service.InterstitialData());
    EXPECT_DOUBLE_EQ(lastData->Revenue(), 0.0125);
    // Revenue per thousand impressions: 0.0125 * 1000 = 12.5.
    EXPECT_DOUBLE_EQ(lastData->EcpmInDollar(), 12.5);
    // Two moments are checked: the line was not out while the event was being raised, nor is it
    // right after the delivery. Listeners therefore get the revenue before the log does, and the
    // frame below writes the line.
    EXPECT_FALSE(revenueLineWasOut);
    EXPECT_FALSE(Logged(kPrefix, "OnInterstitialRevenuePaid: inter-unit"));
    StepFrames(1);
    EXPECT_TRUE(Logged(kPrefix, "OnInterstitialRevenuePaid: inter-unit"));
}

TEST_F(ApplovinMediationServiceTest, CallbacksFromAWorkerThreadReachTheEventsOnTheMainThreadInTheNextFrame) {
    // The start stops short of consent, so the callback thread can be switched before the SDK
    // gives its first answer.
    Start(false);
    Max().SetCallbackThread(MaxSdk::CallbackThread::Worker);
    StartConsent();
    StepFrames(1);  // the SDK answers its start at the end of the frame, from a worker thread
    // One frame is not enough here: the first brings the SDK's answer on the worker thread, the
    // second carries it over to the main thread and to the waiters.
    EXPECT_TRUE(heard.empty());
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<Result>{Result::Initialized}));

    ApplovinMediationService& service = ApplovinMediationService::Instance();
    service.LoadInterstitial();
    seen.clear();
    threads.clear();
    Max().DeliverLoaded(AdKind::Interstitial, "inter-unit");
    Max().DeliverClicked(AdKind::Interstitial, "inter-unit");
    Max().DeliverLoadFailed(AdKind::Interstitial, "inter-unit", 204);
    // Until the next frame a worker callback changes nothing that can be observed: no event is
    // raised, the loading flag stays up and no line is logged.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(service.IsInterstitialLoading());
    EXPECT_FALSE(Logged(kPrefix, "OnInterstitialLoaded: inter-unit"));

    StepFrames(1);
    // The three callbacks are worked off in one frame and in the order they were delivered.
    EXPECT_EQ(seen, (std::vector<std::string>{"InterstitialLoaded", "InterstitialLoadedStatusChanged",
                                              "AdDataInitialized", "InterstitialClicked", "InterstitialFailedToLoad",
                                              "AdErrorDataInitialized"}));
    // Four ids for six events: Note records the thread for the loaded, status, clicked and failed
    // events, while the two data events keep just their name and data.
    EXPECT_EQ(threads, std::vector<std::thread::id>(4, std::this_thread::get_id()));
    EXPECT_FALSE(service.IsInterstitialLoading());
    EXPECT_EQ(lastError->Reason, "204");
}

TEST_F(ApplovinMediationServiceTest, EveryFurtherBannerLoadWritesIntoTheSameRecord) {
    ApplovinMediationService& service = StartReady();
    service.LoadBanner();
    std::shared_ptr<AdData> record = service.BannerData();
    seen.clear();
    Max().DeliverLoaded(AdKind::Banner, "banner-unit");
    // A second load arrives without a second request, as with a banner that refreshes itself. The
    // three events are raised again and the record stays the same object.
    Max().DeliverLoaded(AdKind::Banner, "banner-unit");
    EXPECT_EQ(seen, (std::vector<std::string>{"BannerLoaded", "BannerLoadedStatusChanged", "AdDataInitialized",
                                              "BannerLoaded", "BannerLoadedStatusChanged", "AdDataInitialized"}));
    EXPECT_EQ(lastData, record);
    // A failed refresh also takes back the loaded flag set by the loads before it.
    Max().DeliverLoadFailed(AdKind::Banner, "banner-unit", 204);
    EXPECT_FALSE(service.IsBannerLoaded());
}

TEST_F(ApplovinMediationServiceTest, TheLoadTimeEntryRegistersTheConfigurationAndKeepsAnEarlierService) {
    Launch();
    // With a service already in place, Inject must leave it there and still register the adapter's
    // own configuration.
    Dummy::DummyMediationService::Instance().RegisterToModule();
    ApplovinMediationService::Inject();
    EXPECT_TRUE(QuellinModule::Quellin::IsRegistered(ApplovinMediationService::Instance().ServiceConfig()));
    EXPECT_EQ(Dravik::Service(), &Dummy::DummyMediationService::Instance());

    // Launching again clears the earlier registration, so Inject now finds no service and installs
    // the adapter.
    Launch();
    ApplovinMediationService::Inject();
    EXPECT_EQ(Dravik::Service(), &ApplovinMediationService::Instance());
}

TEST_F(ApplovinMediationServiceTest, WithAutoAnswersALoadAndShowRunTheWholeRound) {
    // Automatic answers are left on, so the simulated SDK responds by itself and the test just
    // steps one frame for each answer.
    Launch();
    ApplovinMediationService& service = ApplovinMediationService::Instance();
    Listen(service.Events());
    StartConsent();
    service.Initialize();
    StepFrames(1);
    service.LoadRewardedVideo();
    StepFrames(1);
    EXPECT_TRUE(service.IsRewardedVideoLoaded());
    service.ShowRewardedVideo(std::string("victory"));
    StepFrames(1);
    // The show uses up the loaded ad, so another one needs a new load.
    EXPECT_FALSE(service.IsRewardedVideoLoaded());
    // The close comes last in the round and reports true, so the reward was delivered before it.
    EXPECT_EQ(seen.back(), "RewardedVideoClosed:true");
    EXPECT_DOUBLE_EQ(service.RewardedVideoData()->Revenue(), Max().Script(AdKind::Rewarded).revenue);
}

// An SDK whose calls throw never throws through the adapter: each call is logged by name, a load or show
// that threw fails as the SDK reports a failure (so the facade's retries and the game's waits go on), and a
// start that threw ends the start-up failed.
TEST_F(ApplovinMediationServiceTest, AnSdkThatThrowsFailsTheOperationsWithoutThrowingToTheFacade) {
    ApplovinMediationService& service = StartReady();
    // The fault is set after a successful start, so the calls below are the ones that throw and
    // not the start-up.
    Sdk::SdkFaultBoard::Instance().Set("AppLovinMax", Sdk::SdkFault::ThrowsFromCall);
    EXPECT_NO_THROW(service.LoadRewardedVideo());
    EXPECT_FALSE(service.IsRewardedVideoLoading());
    // The status event comes first because loading was already marked when the call threw; the
    // failure then clears the flag and raises the same events as a failure reported by the SDK.
    EXPECT_EQ(seen, (std::vector<std::string>{"RewardedVideoLoadedStatusChanged", "RewardedVideoFailedToLoad",
                                              "AdErrorDataInitialized"}));
    EXPECT_EQ(lastError->OpType, AdOpError::Load);
    EXPECT_TRUE(Logged(kPrefix, "MaxSdk.Load threw: AppLovinMax.LoadRewardedAd failed (told to throw)"));
    seen.clear();
    // A show that throws is reported like a failed display, so whoever waits for the ad to end
    // still gets an answer.
    EXPECT_NO_THROW(service.ShowInterstitial(std::nullopt));
    EXPECT_EQ(seen, (std::vector<std::string>{"InterstitialFailedToShow", "AdErrorDataInitialized"}));
    EXPECT_EQ(lastError->OpType, AdOpError::Display);
    seen.clear();
    EXPECT_NO_THROW(service.ShowBanner(std::nullopt));
    // The showing flag must not be left up by a show that never happened, and no BannerShown may
    // be raised for it.
    EXPECT_FALSE(service.IsBannerShowing());
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "BannerShown") == seen.end());
}

TEST_F(ApplovinMediationServiceTest, AStartThatThrowsEndsTheStartUpFailed) {
    Launch(UserResponse::Yes);
    Max().SetAutoAnswer(false);
    // Set before Initialize, so the start-up itself meets the fault.
    Sdk::SdkFaultBoard::Instance().Set("AppLovinMax", Sdk::SdkFault::ThrowsFromCall);
    ApplovinMediationService& service = ApplovinMediationService::Instance();
    service.WhenReady([this](Result result) { heard.push_back(result); });
    service.Initialize();
    // The SDK is started from within consent's report, so an exception let through would surface
    // here, in code that has nothing to do with ads.
    EXPECT_NO_THROW(StartConsent());
    StepFrames(1);
    // The waiter hears the failure exactly once; without a result, code waiting for the adapter
    // would never go on.
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged(kPrefix, "MaxSdk.InitializeSdk threw: AppLovinMax.InitializeSdk failed (told to throw)"));
}

}  // namespace
}  // namespace CorvaneGames::DravikModule::Services::Applovin
