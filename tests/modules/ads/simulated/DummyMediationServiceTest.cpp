/*
 * Checks the simulated ad network without the facade: how loads and shows end, which events they
 * raise and in what order, and what is logged. Start writes the config, launches, subscribes to
 * the events and initializes the service; the handlers then append event names to one list that
 * the tests compare as a whole. Two parameterized suites cover loads and shows case by case, while
 * the other tests cover delays, the time-out, the banner's states and the start itself. Tests that
 * need the log lines of the start, or no config at all, launch by themselves instead of using
 * Start.
 */
#include "modules/ads/simulated/DummyMediationService.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "modules/ads/DravikTestFixture.h"

namespace CorvaneGames::DravikModule::Services::Dummy {
namespace {

using Engine::NetworkReachability;
using Result = Pellmark::InitializationResult;

// The simulated network on its own (the facade not started), with every event it raises recorded by name.
class DummyMediationServiceTest : public DravikModule::Testing::DravikTestFixture {
protected:
    // The config is written before Launch and the handlers are subscribed before Initialize. The
    // log is cleared last, so a test sees only the lines its own calls write; the event list is
    // not cleared, so an event raised by the start would show up in the test's comparison.
    DummyMediationService& Start(
        const nlohmann::json& fields = nlohmann::json::object(),
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork) {
        WriteDummyConfig(fields);
        Launch(reachability);
        DummyMediationService& service = DummyMediationService::Instance();
        Listen(service.Events());
        service.Initialize();
        Log().Clear();
        return service;
    }

    void Listen(MediationServiceEvents& e) {
        Note(e.BannerLoaded, "BannerLoaded");
        Note(e.BannerFailedToLoad, "BannerFailedToLoad");
        Note(e.BannerShown, "BannerShown");
        Note(e.BannerHidden, "BannerHidden");
        Note(e.BannerDestroyed, "BannerDestroyed");
        Note(e.BannerLoadedStatusChanged, "BannerLoadedStatusChanged");
        Note(e.InterstitialLoaded, "InterstitialLoaded");
        Note(e.InterstitialFailedToLoad, "InterstitialFailedToLoad");
        Note(e.InterstitialShown, "InterstitialShown");
        Note(e.InterstitialFailedToShow, "InterstitialFailedToShow");
        Note(e.InterstitialClosed, "InterstitialClosed");
        Note(e.InterstitialLoadedStatusChanged, "InterstitialLoadedStatusChanged");
        Note(e.RewardedVideoLoaded, "RewardedVideoLoaded");
        Note(e.RewardedVideoFailedToLoad, "RewardedVideoFailedToLoad");
        Note(e.RewardedVideoShown, "RewardedVideoShown");
        Note(e.RewardedVideoFailedToShow, "RewardedVideoFailedToShow");
        // This event carries whether the reward was earned, so it does not fit Note. The value
        // becomes part of the recorded name, as in "RewardedVideoClosed:true".
        e.RewardedVideoClosed.Subscribe([this](bool watched) {
            seen.push_back(std::string("RewardedVideoClosed:") + (watched ? "true" : "false"));
        });
        Note(e.RewardedVideoLoadedStatusChanged, "RewardedVideoLoadedStatusChanged");
        Note(e.AppOpenLoaded, "AppOpenLoaded");
        Note(e.AppOpenFailedToLoad, "AppOpenFailedToLoad");
        Note(e.AppOpenShown, "AppOpenShown");
        Note(e.AppOpenFailedToShow, "AppOpenFailedToShow");
        Note(e.AppOpenClosed, "AppOpenClosed");
        Note(e.AppOpenLoadedStatusChanged, "AppOpenLoadedStatusChanged");
    }
    void Note(Pellmark::Event<>& event, std::string name) {
        // The name is captured by value, since the parameter is gone by the time the event is
        // raised.
        event.Subscribe([this, name] { seen.push_back(name); });
    }

    // Gives the text a message of this service has in the log, tag included, for comparison with
    // the recorded lines.
    static std::string Line(const std::string& message) { return Plain(message, "DUMMYMEDIATIONSERVICE"); }

    // Event names in the order raised. Tests clear it midway when only the events of a later step
    // matter.
    std::vector<std::string> seen;
};

TEST_F(DummyMediationServiceTest, ALoadEndsAfterItsDelayInRealTime) {
    DummyMediationService& service = Start({{"LoadInterstitialDelay", 3}});
    // With a scale of 0 scaled time stands still, so a load counting game time would never end
    // here.
    Engine::Time::SetTimeScale(0.0f);  // real time: the game's time scale does not matter
    service.LoadInterstitial();
    EXPECT_TRUE(service.IsInterstitialLoading());
    // 2.9 s is just short of the 3 s delay; the next step brings the total to 3.1 s and the load
    // ends.
    StepSeconds(2.9);
    EXPECT_TRUE(seen.empty());

    StepSeconds(0.2);
    // The loaded event comes before the status change, and nothing was raised when the load began.
    EXPECT_EQ(seen, (std::vector<std::string>{"InterstitialLoaded", "InterstitialLoadedStatusChanged"}));
    EXPECT_TRUE(service.IsInterstitialLoaded());
    EXPECT_FALSE(service.IsInterstitialLoading());
    EXPECT_TRUE(Log().Contains(Line("Dummy Interstitial Loaded")));
}

// A network slower than the shared time-out has not answered: the load fails when the time-out ends, and
// its late answer is not taken.
TEST_F(DummyMediationServiceTest, ALoadSlowerThanTheSharedTimeOutFailsWhenItEnds) {
    // Both delays lie beyond the 10 s time-out, one by a little and one by far, so the time-out
    // alone decides when either load ends.
    DummyMediationService& service = Start({{"LoadRewardedVideoDelay", 15}, {"LoadBannerDelay", 1000000000}});
    service.LoadRewardedVideo();
    service.LoadBanner();
    // Starting a banner load raises BannerLoadedStatusChanged at once; it is dropped here so that
    // the list shows only what the waiting brings.
    seen.clear();
    StepSeconds(9.9);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(service.IsRewardedVideoLoading());
    // The total goes from 9.9 s to 10.1 s, past the time-out. Both loads fail in this step, in the
    // order they were started.
    StepSeconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"RewardedVideoFailedToLoad", "BannerFailedToLoad"}));
    EXPECT_FALSE(service.IsRewardedVideoLoading());
    EXPECT_FALSE(service.IsBannerLoading());
    EXPECT_TRUE(Log().Contains(Line("Dummy Rewarded Video Load Failed: no answer within 10 s")));
    EXPECT_TRUE(Log().Contains(Line("Dummy Banner Load Failed: no answer within 10 s")));
    // The clock now stands at 20.1 s, past the 15 s at which the rewarded video would have
    // answered. The list still has its two failures, so the late answer raised nothing and loaded
    // nothing.
    StepSeconds(10.0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(service.IsRewardedVideoLoaded());
}

// One load with its config, its network state and all it should raise. The fields are filled by
// position in the table below, so a new one in the middle shifts every entry.
struct LoadCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work on
    // the service they are given.
    void (*load)(DummyMediationService&);
    nlohmann::json fields;
    NetworkReachability reachability;
    std::vector<std::string> seen;
    std::string errorLine;  // empty: none
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// its raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class DummyMediationServiceLoadTest : public DummyMediationServiceTest,
                                      public ::testing::WithParamInterface<LoadCase> {};

// No time is stepped, so each case must end inside the load call. That holds because the config
// written here gives no delay unless a case sets one, unlike the class defaults, which wait 3 s.
TEST_P(DummyMediationServiceLoadTest, RaisesWhatTheLoadEndsWith) {
    const LoadCase& c = GetParam();
    DummyMediationService& service = Start(c.fields, c.reachability);
    c.load(service);
    EXPECT_EQ(seen, c.seen);
    // An empty errorLine is a check as well: no error of any kind may have been logged since the
    // start.
    if (c.errorLine.empty()) {
        EXPECT_TRUE(Log().Texts(Engine::LogLevel::Error).empty());
    } else {
        EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line(c.errorLine)));
    }
}

// The offline cases use this one. They expect a failure event but no error line, whereas a failure
// set in the config logs an error.
constexpr auto kOffline = NetworkReachability::NotReachable;
constexpr auto kOnline = NetworkReachability::ReachableViaCarrierDataNetwork;

// The banner differs from the other kinds: it raises a status change as soon as its load starts.
// Online it then gives BannerLoaded and a second change, with a configured failure just
// BannerFailedToLoad, and offline a second change followed by the failure. The other kinds raise
// only the failure, or the loaded event and one change. The last argument turns the case name into
// the test name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DummyMediationServiceLoadTest,
    ::testing::Values(LoadCase{"InterstitialOffline",
                               [](DummyMediationService& s) { s.LoadInterstitial(); },
                               nlohmann::json::object(),
                               kOffline,
                               {"InterstitialFailedToLoad"},
                               ""},
                      LoadCase{
                          "BannerOffline",
                          [](DummyMediationService& s) { s.LoadBanner(); },
                          nlohmann::json::object(),
                          kOffline,
                          {"BannerLoadedStatusChanged", "BannerLoadedStatusChanged", "BannerFailedToLoad"},
                          ""},
                      LoadCase{"RewardedVideoFails",
                               [](DummyMediationService& s) { s.LoadRewardedVideo(); },
                               {{"LoadRewardedVideoSuccessfully", false}},
                               kOnline,
                               {"RewardedVideoFailedToLoad"},
                               "Dummy Rewarded Video Load Failed"},
                      LoadCase{"BannerWithinTheCall",
                               [](DummyMediationService& s) { s.LoadBanner(); },
                               nlohmann::json::object(),
                               kOnline,
                               {"BannerLoadedStatusChanged", "BannerLoaded", "BannerLoadedStatusChanged"},
                               ""},
                      LoadCase{"AppOpenFails",
                               [](DummyMediationService& s) { s.LoadAppOpen(); },
                               {{"LoadAppOpenSuccessfully", false}},
                               kOnline,
                               {"AppOpenFailedToLoad"},
                               "Dummy App Open Load Failed"},
                      LoadCase{"BannerFails",
                               [](DummyMediationService& s) { s.LoadBanner(); },
                               {{"LoadBannerSuccessfully", false}},
                               kOnline,
                               {"BannerLoadedStatusChanged", "BannerFailedToLoad"},
                               "Dummy Banner Load Failed"},
                      LoadCase{"InterstitialFails",
                               [](DummyMediationService& s) { s.LoadInterstitial(); },
                               {{"LoadInterstitialSuccessfully", false}},
                               kOnline,
                               {"InterstitialFailedToLoad"},
                               "Dummy Interstitial Load Failed"},
                      LoadCase{"RewardedVideoWithinTheCall",
                               [](DummyMediationService& s) { s.LoadRewardedVideo(); },
                               nlohmann::json::object(),
                               kOnline,
                               {"RewardedVideoLoaded", "RewardedVideoLoadedStatusChanged"},
                               ""},
                      LoadCase{"RewardedVideoOffline",
                               [](DummyMediationService& s) { s.LoadRewardedVideo(); },
                               nlohmann::json::object(),
                               kOffline,
                               {"RewardedVideoFailedToLoad"},
                               ""},
                      LoadCase{"AppOpenOffline",
                               [](DummyMediationService& s) { s.LoadAppOpen(); },
                               nlohmann::json::object(),
                               kOffline,
                               {"AppOpenFailedToLoad"},
                               ""},
                      LoadCase{"SecondLoadWhileLoaded",
                               [](DummyMediationService& s) {
                                   s.LoadAppOpen();
                                   // The ad is loaded already, so this call raises nothing and the
                                   // expected events appear once, not twice.
                                   s.LoadAppOpen();
                               },
                               nlohmann::json::object(),
                               kOnline,
                               {"AppOpenLoaded", "AppOpenLoadedStatusChanged"},
                               ""}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// One show with the events it should raise and one line it should log. The function that tells
// whether the kind is loaded is kept with the case, because the test asks it both before and after
// the show.
struct ShowCase {
    const char* name;
    void (*show)(DummyMediationService&);
    bool (*loaded)(const DummyMediationService&);
    nlohmann::json fields;
    std::vector<std::string> seen;
    // Just one of the lines the show may log, at whatever level; other lines do not fail the test.
    std::string line;
};

void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class DummyMediationServiceShowTest : public DummyMediationServiceTest,
                                      public ::testing::WithParamInterface<ShowCase> {};

// A show ends inside the call, whether or not anything was loaded, and leaves the kind not loaded.
TEST_P(DummyMediationServiceShowTest, EndsInsideTheCall) {
    const ShowCase& c = GetParam();
    DummyMediationService& service = Start(c.fields);
    // All three kinds are loaded for every case, so the one the case shows is among them. The
    // banner is left out, as it has a test of its own.
    service.LoadInterstitial();
    service.LoadRewardedVideo();
    service.LoadAppOpen();
    // Without this the last check would prove nothing: a kind that was never loaded would pass it
    // too.
    ASSERT_TRUE(c.loaded(service));
    // Drops the events of the three loads, so the comparison covers the show alone.
    seen.clear();
    c.show(service);
    EXPECT_EQ(seen, c.seen);
    EXPECT_TRUE(Log().Contains(Line(c.line)));
    EXPECT_FALSE(c.loaded(service));
}

// A show that works raises shown, closed and then the status change; one that fails raises the
// failure and then the status change. A failed show therefore uses up the loaded ad as well.
// GiveRewardAfterRewardedVideo changes only the value the close event carries: the video is still
// shown and closed without a reward.
INSTANTIATE_TEST_SUITE_P(
    Cases, DummyMediationServiceShowTest,
    ::testing::Values(
        ShowCase{"RewardedVideo",
                 [](DummyMediationService& s) { s.ShowRewardedVideo("Tag"); },
                 [](const DummyMediationService& s) { return s.IsRewardedVideoLoaded(); },
                 nlohmann::json::object(),
                 {"RewardedVideoShown", "RewardedVideoClosed:true", "RewardedVideoLoadedStatusChanged"},
                 "Dummy Rewarded Video Closed"},
        ShowCase{"RewardedVideoWithoutReward",
                 [](DummyMediationService& s) { s.ShowRewardedVideo("Tag"); },
                 [](const DummyMediationService& s) { return s.IsRewardedVideoLoaded(); },
                 {{"GiveRewardAfterRewardedVideo", false}},
                 {"RewardedVideoShown", "RewardedVideoClosed:false", "RewardedVideoLoadedStatusChanged"},
                 "Dummy Rewarded Video Shown"},
        ShowCase{"RewardedVideoFails",
                 [](DummyMediationService& s) { s.ShowRewardedVideo(std::nullopt); },
                 [](const DummyMediationService& s) { return s.IsRewardedVideoLoaded(); },
                 {{"ShowRewardedVideoSuccessfully", false}},
                 {"RewardedVideoFailedToShow", "RewardedVideoLoadedStatusChanged"},
                 "Dummy Rewarded Video is failed to be shown"},
        ShowCase{"InterstitialNotLoaded",
                 [](DummyMediationService& s) { s.ShowInterstitial("Tag"); },
                 [](const DummyMediationService& s) { return s.IsInterstitialLoaded(); },
                 nlohmann::json::object(),
                 {"InterstitialShown", "InterstitialClosed", "InterstitialLoadedStatusChanged"},
                 "Dummy Interstitial Closed"},
        ShowCase{"AppOpenFails",
                 [](DummyMediationService& s) { s.ShowAppOpen("Tag"); },
                 [](const DummyMediationService& s) { return s.IsAppOpenLoaded(); },
                 {{"ShowAppOpenSuccessfully", false}},
                 {"AppOpenFailedToShow", "AppOpenLoadedStatusChanged"},
                 "Dummy AppOpen is failed to be shown"},
        ShowCase{"AppOpen",
                 [](DummyMediationService& s) { s.ShowAppOpen("Tag"); },
                 [](const DummyMediationService& s) { return s.IsAppOpenLoaded(); },
                 nlohmann::json::object(),
                 {"AppOpenShown", "AppOpenClosed", "AppOpenLoadedStatusChanged"},
                 "Dummy AppOpen Shown"}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(DummyMediationServiceTest, TheBannerShowsHidesAndIsDestroyed) {
    DummyMediationService& service = Start();
    // Nothing is loaded or showing yet, so neither an event nor a log line may come of this.
    service.HideBanner();
    EXPECT_TRUE(seen.empty()) << "hiding a banner that is not showing does nothing";
    EXPECT_TRUE(Log().Texts().empty());

    service.LoadBanner();
    service.ShowBanner(std::nullopt);
    EXPECT_TRUE(service.IsBannerShowing());
    // Hiding keeps the banner loaded, since the next show works without another load.
    service.HideBanner();
    service.ShowBanner("Shop");
    // Called while the banner is showing: it raises BannerDestroyed alone, with no BannerHidden
    // and no status change before it, although the banner is not loaded any more afterwards.
    service.DestroyBanner();

    // The first three names come from LoadBanner; the two shows, the hide and the destroy add one
    // name each, which makes seven.
    EXPECT_EQ(seen, (std::vector<std::string>{"BannerLoadedStatusChanged", "BannerLoaded",
                                              "BannerLoadedStatusChanged", "BannerShown", "BannerHidden",
                                              "BannerShown", "BannerDestroyed"}));
    EXPECT_FALSE(service.IsBannerShowing() || service.IsBannerLoaded() || service.IsBannerLoading());
    EXPECT_TRUE(Log().Contains(Line("Dummy Banner is destroyed")));
}

// The other kinds raise an event when a show fails. The banner does not, so a caller learns of it
// only from IsBannerShowing or the log.
TEST_F(DummyMediationServiceTest, AFailedBannerShowOnlyLogs) {
    DummyMediationService& service = Start({{"ShowBannerSuccessfully", false}});
    service.ShowBanner("Shop");
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(service.IsBannerShowing());
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Dummy Banner is failed to be shown")));
}

TEST_F(DummyMediationServiceTest, StartsAtOnceWithTheConfiguredResult) {
    // Each pass writes its config before launching anew, so the second start reads the failing
    // result and does not keep the first one.
    for (bool succeeds : {true, false}) {
        WriteDummyConfig({{"InitializeSuccessfully", succeeds}});
        Launch();
        DummyMediationService& service = DummyMediationService::Instance();
        std::vector<Result> heard;
        service.Initialize();
        // Asked for after Initialize has ended, so the callback must run at once with the stored
        // result, and exactly once.
        service.WhenReady([&heard](Result result) { heard.push_back(result); });
        const Result expected = succeeds ? Result::Initialized : Result::FailedToInitialize;
        EXPECT_EQ(heard, (std::vector<Result>{expected}));
        EXPECT_EQ(service.InitState(), expected);
        // Ready means started with success: after a failed start the state is settled, yet Ready
        // stays false.
        EXPECT_EQ(service.Ready(), succeeds);
        EXPECT_EQ(service.SDKVersion(), "1.0.0");
    }
}

TEST_F(DummyMediationServiceTest, ANegativeDelayIsRefusedAndCountsAsNone) {
    // Start is not used here, because it clears the log after Initialize and the line checked
    // below is written during Initialize.
    WriteDummyConfig({{"LoadBannerDelay", -4}});
    Launch();
    DummyMediationService& service = DummyMediationService::Instance();
    service.Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("LoadBannerDelay -4 is negative. Using 0.")));

    // With -4 taken as 0 there is nothing to wait for, so the banner is loaded without stepping
    // any time.
    service.LoadBanner();
    EXPECT_TRUE(service.IsBannerLoaded()) << "the load ends inside the call";
}

TEST_F(DummyMediationServiceTest, WithoutItsAssetTheStartFailsAndTheDefaultsStandIn) {
    // The asset has to be gone before Launch. Start would write it again, so the launch is done by
    // hand.
    RemoveAsset("Config/DummyMediationServiceConfig");
    Launch();
    DummyMediationService& service = DummyMediationService::Instance();
    service.Initialize();
    EXPECT_EQ(service.InitState(), Result::FailedToInitialize);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error,
                               Line("DummyMediationServiceConfig is not found! Using its defaults.")));

    // A failed start does not block loads. The 3.1 s step is just over the default delay of 3 s,
    // which applies because no asset sets another.
    service.LoadInterstitial();
    StepSeconds(3.1);
    EXPECT_TRUE(service.IsInterstitialLoaded()) << "the class defaults: loads succeed after 3 s";
}

}  // namespace
}  // namespace CorvaneGames::DravikModule::Services::Dummy
