/*
 * Starts the bridge singleton against a scripted SDK and checks when the SDK is started, with
 * which values, and what the waiters hear. A test launches the app with a stored consent answer,
 * then starts consent and the bridge in either order, because the SDK start has to wait for both.
 * The SDK's own answer arrives when a frame is stepped, so the tests look at the state before and
 * after StepFrames. Failures found by the bridge itself, such as an empty id, a lost asset or no
 * network, reach the waiters without a frame.
 */
#include "modules/admost/QZAdmostBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/admost/AdmostTestFixture.h"
#include "modules/analytics/admost/IAdmostSdkBridge.h"

namespace CorvaneGames::AdmostBridge::Testing {
namespace {

// Tag of the bridge's log lines, handed to Logged together with the text.
constexpr const char* kPrefix = "QZADMOSTBRIDGE";

class QZAdmostBridgeTest : public AdmostTestFixture {
protected:
    // Starts the bridge, recording what its waiters hear.
    void StartBridge() {
        // Registered before Initialize so that a result given inside that call is caught as well;
        // the offline test reads one without stepping a frame.
        QZAdmostBridge::Instance().WhenReady([this](Result result) { heard.push_back(result); });
        QZAdmostBridge::Instance().Initialize();
    }
    // Results in the order they arrive. Launch does not clear it, so a test that launches several
    // times must not compare it with the result of a single start.
    std::vector<Result> heard;
};

TEST_F(QZAdmostBridgeTest, StartsTheSdkOnceConsentHasReportedAndPassesTheSdkResultOn) {
    Launch(UserResponse::Yes);
    StartBridge();
    EXPECT_TRUE(Logged(kPrefix, "DataUsageConsentManager is required for QZAdmostBridge. Will continue after "
                                "DataUsageConsentManager initialization"));
    // Needed beside the count below: a start made before consent would also give exactly one call
    // there.
    EXPECT_TRUE(Sdk().CallsNamed("Initialize").empty());

    StartConsent();
    // ASSERT, because the next line indexes the first call and must not run on an empty list.
    ASSERT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
    const Sdk::Admost::AdmostInitConfig& config = *Sdk().CallsNamed("Initialize")[0]->config;
    EXPECT_EQ(config.androidAppId, "admost-app-id");
    EXPECT_EQ(config.userConsent, "1");
    EXPECT_EQ(config.childUser, "0");
    EXPECT_TRUE(heard.empty());  // the SDK answers at the end of the frame

    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<Result>{Result::Initialized}));
    EXPECT_TRUE(QZAdmostBridge::Instance().Ready());
    EXPECT_TRUE(Logged(kPrefix, "OnInitialized"));
    EXPECT_TRUE(Logged(kPrefix, "Initialization complete with result: Initialized"));
}

// With consent up first, the SDK is started inside Initialize, so the call is there without a
// frame. Searching for a fragment instead of the full line lets the negative check also catch a
// warning with a different ending.
TEST_F(QZAdmostBridgeTest, NoConsentWarningWhenConsentIsAlreadyReady) {
    Launch(UserResponse::No);
    StartConsent();
    StartBridge();
    EXPECT_FALSE(Log().ContainsFragment("DataUsageConsentManager is required for QZAdmostBridge"));
    ASSERT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
    EXPECT_EQ(Sdk().CallsNamed("Initialize")[0]->config->userConsent, "0");
}

// An unknown area counts as inside the EEA: no stored area gives "1", Safe gives "0" and
// EuropeEconomicArea gives "1".
TEST_F(QZAdmostBridgeTest, AReturningPlayerStartsTheSdkWithTheLastKnownAreaAndInsideTheEeaWithoutOne) {
    using Area = DataUsageConsent::DataUsageConsentManager::Area;
    struct Case {
        std::optional<Area> lastArea;
        const char* gdpr;
    };
    // The case without an area comes first, so no earlier pass has written the key it needs to be
    // absent.
    for (const Case& c : {Case{std::nullopt, "1"}, Case{Area::Safe, "0"}, Case{Area::EuropeEconomicArea, "1"}}) {
        Launch(UserResponse::Yes);
        // Written before StartConsent so that the stored area is there when consent starts.
        if (c.lastArea)
            Engine::PlayerPrefs::SetInt(DataUsageConsent::DataUsageConsentManager::kLastAreaKey,
                                        static_cast<int>(*c.lastArea));
        StartConsent();
        StartBridge();
        // One call per pass, not a running total: the recorded calls have to start afresh with
        // Launch.
        ASSERT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
        EXPECT_EQ(Sdk().CallsNamed("Initialize")[0]->config->subjectToGDPR, c.gdpr);
    }
}

// A stored answer and the string the SDK gets for it.
struct ConsentCase {
    std::optional<DataUsageConsent::UserResponse> stored;
    const char* userConsent;
};

// Inherits from the plain fixture too, so the parameterised body can use StartBridge.
class QZAdmostBridgeConsentTest : public QZAdmostBridgeTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(QZAdmostBridgeConsentTest, OnlyAStoredYesConsents) {
    Launch(GetParam().stored);
    StartConsent();
    StartBridge();
    ASSERT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
    EXPECT_EQ(Sdk().CallsNamed("Initialize")[0]->config->userConsent, GetParam().userConsent);
}

// Unknown gives the same "0" as a refusal; a missing decision is not taken as consent.
INSTANTIATE_TEST_SUITE_P(Answers, QZAdmostBridgeConsentTest,
                         ::testing::Values(ConsentCase{DataUsageConsent::UserResponse::Yes, "1"},
                                           ConsentCase{DataUsageConsent::UserResponse::No, "0"},
                                           ConsentCase{DataUsageConsent::UserResponse::Unknown, "0"}));

// Needs no launch and no SDK: BuildSdkConfig is static and gets its inputs as arguments.
TEST(QZAdmostBridgeConfigTest, PrivacyAndStoreFlagsAsTheSdkTakesThem) {
    struct Case {
        bool child;
        bool huawei;
        DataUsageConsent::UserResponse consent;
        bool gdpr;
        bool ccpa;
        Sdk::Admost::AdmostInitConfig expected;
    };
    using DataUsageConsent::UserResponse;
    // Positional values of the SDK structure. The Huawei flag stays a bool while the privacy flags
    // become "0" or "1": in the last row child true gives "1", huawei true stays true and Unknown
    // gives "0".
    const std::vector<Case> cases = {
        {false, false, UserResponse::Yes, true, false, {"id", "0", false, "1", "1", "0"}},   // EEA
        {false, false, UserResponse::No, false, true, {"id", "0", false, "0", "0", "1"}},    // California
        {true, true, UserResponse::Unknown, false, false, {"id", "1", true, "0", "0", "0"}},  // elsewhere
    };
    AdmostConfig config;
    config.AndroidAppId = "id";
    for (const Case& c : cases) {
        // The store flag travels in the configuration, which is shared by the passes, so it is set
        // anew in each.
        config.IsHuaweiApp = c.huawei;
        EXPECT_EQ(QZAdmostBridge::BuildSdkConfig(config, c.child, c.consent, c.gdpr, c.ccpa), c.expected);
    }
}

// The id is judged after consent has reported: nothing is heard after StartBridge, and the failure
// arrives inside StartConsent. No frame is needed because the SDK is not asked.
TEST_F(QZAdmostBridgeTest, AnEmptyApplicationIdFailsAfterConsentWithoutStartingTheSdk) {
    WriteAdmostConfig({{"AndroidAppId", ""}});
    Launch();
    StartBridge();
    EXPECT_TRUE(heard.empty());
    StartConsent();
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged(kPrefix, "Application ID is invalid!"));
    EXPECT_TRUE(Sdk().CallsNamed("Initialize").empty());
}

TEST_F(QZAdmostBridgeTest, ASdkFailureIsReportedWithItsMessageAndIsFinal) {
    Launch();
    // Set before StartBridge, which makes the SDK call that this result answers.
    Sdk().SetInitResult(false, "no fill server");
    StartConsent();
    StartBridge();
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged(kPrefix, "OnInitialized: no fill server"));
    // A failed SDK start counts as finished: another Initialize gets the same refusal as after a
    // success, and the call count stays at 1.
    QZAdmostBridge::Instance().Initialize();
    EXPECT_TRUE(Logged(kPrefix, "Already initialized!"));
    EXPECT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
}

TEST_F(QZAdmostBridgeTest, ARepeatedStartChangesNothingAndALateWaiterHearsAtOnce) {
    Launch();
    StartConsent();
    StartBridge();
    // Falls between the SDK call and its answer, as no frame has been stepped yet; the one after
    // StepFrames meets the finished state and logs a different line.
    QZAdmostBridge::Instance().Initialize();
    EXPECT_TRUE(Logged(kPrefix, "Already initializing!"));
    StepFrames(1);
    QZAdmostBridge::Instance().Initialize();
    EXPECT_TRUE(Logged(kPrefix, "Already initialized!"));
    EXPECT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);

    std::vector<Result> late;
    // Registered after the result is known, so the callback runs inside WhenReady.
    QZAdmostBridge::Instance().WhenReady([&late](Result result) { late.push_back(result); });
    EXPECT_EQ(late, (std::vector<Result>{Result::Initialized}));
}

// Being offline is not final, unlike an SDK failure: the waiters get a failure at once, and the
// return of the network starts the bridge without another Initialize from the test.
TEST_F(QZAdmostBridgeTest, OfflineFailsThenStartsAgainWhenOnline) {
    Launch(UserResponse::Yes, Engine::NetworkReachability::NotReachable);
    StartConsent();
    StartBridge();
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged(kPrefix, "App is offline, will initialize again after being online."));
    EXPECT_TRUE(Sdk().CallsNamed("Initialize").empty());

    SetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Logged(kPrefix, "LateInitializing..."));
    // The late start still needs a frame for the SDK's answer.
    StepFrames(1);
    EXPECT_TRUE(QZAdmostBridge::Instance().Ready());
    EXPECT_TRUE(Logged(kPrefix, "LateInitialization complete with result: Initialized"));
}

// Three launches with different assets: none, one with the switch off, one with it on. A missing
// asset is logged but starts nothing, and the switch alone decides the rest.
TEST_F(QZAdmostBridgeTest, TheLoadTimeEntryStartsOnlyWithAConfigurationThatAsksForIt) {
    RemoveAsset("Config/AdmostConfig");
    Launch();
    QZAdmostBridge::Inject();
    EXPECT_TRUE(Logged(kPrefix, "Admost Config is corrupt!"));
    EXPECT_FALSE(Logged(kPrefix, "Initializing..."));

    WriteAdmostConfig({{"AutoInitialize", false}});
    Launch();
    QZAdmostBridge::Inject();
    EXPECT_FALSE(Logged(kPrefix, "Initializing..."));

    WriteAdmostConfig({{"AutoInitialize", true}});
    Launch();
    // Consent is up before Inject, so the SDK call is made within it and can be counted without a
    // frame.
    StartConsent();
    QZAdmostBridge::Inject();
    EXPECT_TRUE(Logged(kPrefix, "Initializing..."));
    EXPECT_EQ(Sdk().CallsNamed("Initialize").size(), 1u);
}

// An explicit start without the asset does report a failure to its waiters, whereas Inject only
// logs the problem.
TEST_F(QZAdmostBridgeTest, AStartWithoutTheAssetFailsAfterConsent) {
    RemoveAsset("Config/AdmostConfig");
    Launch();
    StartConsent();
    StartBridge();
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged(kPrefix, "Admost Config is corrupt!"));
}

TEST_F(QZAdmostBridgeTest, InstalledForTheAnalyticsAdaptersWhichRunOnceTheSdkHasStarted) {
    Launch();
    QZAdmostBridge::Install();
    BriskoModule::Services::Admost::IAdmostSdkBridge* installed =
        BriskoModule::Services::Admost::IAdmostSdkBridge::Installed();
    ASSERT_EQ(installed, &QZAdmostBridge::Instance());
    int ran = 0;
    // Registered before the start; it stays silent through the SDK call and runs with the SDK's
    // answer one frame later.
    installed->WhenInitialized([&ran] { ++ran; });
    StartConsent();
    StartBridge();
    EXPECT_EQ(ran, 0);
    StepFrames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace CorvaneGames::AdmostBridge::Testing
