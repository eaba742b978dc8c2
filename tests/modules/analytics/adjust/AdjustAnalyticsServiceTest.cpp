/*
 * Runs the Adjust adapter against the SDK's recorded calls and the log. StartWith writes the
 * configuration, loads the event table, wires the Admost bridge and injects the adapter; the tests
 * that need a running SDK then call StartBrisko, which starts it and releases sends made earlier.
 * Attributions take a second path, from the SDK through the adapter to the Admost setter, and are
 * held back while the bridge has not ended. Tests move time with StepFrames and StepSeconds, so
 * they can look just before and just after the 10 s attribution time-out.
 */
#include "modules/analytics/adjust/AdjustAnalyticsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/runtime/AdIdUtility.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/analytics/FakeAdmostBridge.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/ads/AdvertisingIdService.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using Services::Adjust::AdjustAnalyticsService;
using Services::Adjust::IAdjustAnalyticsService;
using Services::Admost::IAdmostSdkBridge;

// The two tokens of each row differ, so sending the wrong one fails a test: level3_start must
// reach the SDK as abc123, not lvl_3_start. level4_start has no row, which the tests use for the
// pass-through case.
constexpr const char* kEventTable = R"("Enabled": true, "LogFlags": "All", "events": {
    "level3_start": {"token": "lvl_3_start", "_adjustToken": "abc123"},
    "ecpmGreaterThan100": {"token": "ecpm100", "_adjustToken": "ecp100"},
    "onDeeplink": {"token": "deep", "_adjustToken": "dl777"}})";

// Holds the fake bridge and the ids handed to Admost. gtest makes a new fixture for each test, so
// neither carries over.
class AdjustAnalyticsServiceTest : public AnalyticsTestFixture {
protected:
    // The configuration is written first because the adapter looks for it during this method:
    // without it, the error is logged before StartBrisko. StartBrisko itself is left to the test,
    // so that it can send events, end the bridge or set SDK values beforehand.
    void StartWith(bool deeplink = true, bool writeConfig = true) {
        if (writeConfig) {
            WriteAsset("Config/AdjustAnalyticsServiceConfig",
                       std::string(R"({"type": "AdjustAnalyticsServiceConfig", "fields": {
                           "androidAppToken": "andtok", "iosAppToken": "iostok", "deeplink": )") +
                           (deeplink ? "true" : "false") +
                           R"(, "AdjustLogLevel": "Warn", "Environment": "Sandbox"}})");
        }
        Start(kEventTable);
        // The bridge goes in before it has ended, so actions given to it are held until the test
        // calls End(true).
        IAdmostSdkBridge::Install(&bridge_);
        // Records the ids in the order they arrive. The lambda captures the fixture, so it must
        // not be called once that fixture is gone.
        AdjustAnalyticsService::SetAdmostUserIdSetter(
            [this](const std::string& id) { admostIds_.push_back(id); });
        AdjustAnalyticsService::Inject();
        StartQuellin();
    }
    // Dereferences what the registry returns, so StartWith has to run first.
    IAdjustAnalyticsService& Adapter() { return *Brisko::Service<IAdjustAnalyticsService>(); }
    static Sdk::Adjust::Adjust& Sdk() { return Sdk::Adjust::Adjust::Instance(); }
    static std::string Line(const std::string& message) { return Plain("ADJUSTANALYTICSSERVICE", message); }
    static std::string FormattedLine(const std::string& message) {
        return Formatted("ADJUSTANALYTICSSERVICE", message);
    }
    std::vector<std::string> TrackedTokens() const {
        std::vector<std::string> tokens;
        for (const auto* call : Sdk().CallsNamed("TrackEvent"))
            tokens.push_back(call->event->token);
        return tokens;
    }

    FakeAdmostBridge bridge_;
    std::vector<std::string> admostIds_;
};

TEST_F(AdjustAnalyticsServiceTest, StartsTheSdkWithTheConfigurationAndSucceedsAtOnce) {
    StartWith();
    // Injection alone must not start the SDK; that belongs to StartBrisko.
    EXPECT_FALSE(Sdk().Started());
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::Initialized});
    // No frame is stepped between the start and this check, so success does not wait for the
    // attribution.
    EXPECT_TRUE(Adapter().Ready());
    const auto starts = Sdk().CallsNamed("Start");
    // Stops the test before starts[0] could read an empty vector.
    ASSERT_EQ(starts.size(), 1u);
    const Sdk::Adjust::AdjustConfig& config = *starts[0]->config;
    EXPECT_EQ(config.appToken, "andtok");
    EXPECT_EQ(config.environment, Sdk::Adjust::Environment::Sandbox);
    EXPECT_EQ(config.logLevel, Sdk::Adjust::LogLevel::Warn);
    // Unlike the token, environment and log level above, this value has no field in the written
    // asset.
    EXPECT_TRUE(config.sendInBackground);
    EXPECT_TRUE(config.launchDeferredDeeplink);
    EXPECT_TRUE(Log().Contains(FormattedLine("Initialized Adjust Analytics with token \"andtok\"")));
}

TEST_F(AdjustAnalyticsServiceTest, ALevelEventSentBeforeTheStartIsTrackedOnceAfterItWithTheRowToken) {
    StartWith();
    // Before the start the sends are held and a notice is logged. StartBrisko releases them in the
    // order made: first abc123 from the row, then level4_start under its own name.
    Adapter().SendCustom("level3_start");
    Adapter().SendCustom("level4_start");  // no row: the key itself
    EXPECT_TRUE(Log().Contains(Line("SendCustom will be invoked after successful initialization")));
    EXPECT_TRUE(Sdk().CallsNamed("TrackEvent").empty());
    StartBrisko();
    EXPECT_EQ(TrackedTokens(), (std::vector<std::string>{"abc123", "level4_start"}));
    EXPECT_TRUE(Log().Contains(FormattedLine("Send custom event: level3_start (abc123)")));
    // Further frames must not release the held sends again. They also let the SDK report its
    // success, which the two lines at the end look for.
    StepFrames(2);
    EXPECT_EQ(TrackedTokens().size(), 2u);
    EXPECT_TRUE(Log().Contains(Line("Event tracked successfully!")));
    EXPECT_TRUE(Log().Contains(Line("EventToken: abc123")));
}

TEST_F(AdjustAnalyticsServiceTest, CustomParametersBecomeCallbackParametersAsText) {
    StartWith();
    StartBrisko();
    // Values become text by type: 3 gives "3", true gives "True", and an empty std::any keeps its
    // key with an empty value. The order given here is kept in both the event and the log.
    Adapter().SendCustom("level3_start",
                         AnalyticsParameters{{"level", 3}, {"won", true}, {"none", std::any()}});
    const auto tracked = Sdk().CallsNamed("TrackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"level", "3"}, {"won", "True"}, {"none", ""}};
    EXPECT_EQ(tracked[0]->event->callbackParameters, expected);
    EXPECT_TRUE(Log().Contains(Line("Parameters:\nlevel: 3\nwon: True\nnone: \n")));

    // An empty name is refused before the SDK is reached, so the count stays at the one event from
    // above.
    Adapter().SendCustom("");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("eventName is invalid!")));
    EXPECT_EQ(Sdk().CallsNamed("TrackEvent").size(), 1u);
}

TEST_F(AdjustAnalyticsServiceTest, AdRevenueChecksTheRevenueFirstThenTheSource) {
    StartWith();
    StartBrisko();
    struct Case {
        double revenue;
        const char* sdkSource;
        const char* source;  // null: nothing tracked
        const char* error;
    };
    // Zero, negative and NaN revenues are refused. NaN needs its own row because every ordered
    // comparison with it is false, so a bare "revenue <= 0" check would let it pass. The valid
    // rows show the source mapping: "my-ironsource" is recognised within a longer name and gives
    // ironsource_sdk, while "MoPub" gives plain mopub with no _sdk ending. A source without a
    // mapping, such as "Unity", is an error.
    const Case cases[] = {
        {0.0, "Unknown", nullptr, "Revenue value is invalid."},
        {-1.0, "Admost", nullptr, "Revenue value is invalid."},
        {std::numeric_limits<double>::quiet_NaN(), "Admost", nullptr, "Revenue value is invalid."},
        {0.5, "Admost", "admost_sdk", nullptr},
        {0.5, "AppLovin MAX", "applovin_max_sdk", nullptr},
        {0.5, "my-ironsource", "ironsource_sdk", nullptr},
        {0.5, "AdMob", "admob_sdk", nullptr},
        {0.5, "MoPub", "mopub", nullptr},
        {0.5, "Unity", nullptr, "source is invalid!"},
        {0.5, "", nullptr, "source is invalid!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdkSource);
        // Without clearing, the error of one row would satisfy the check of the next, and the
        // single-call assertion would count earlier calls.
        Sdk().ClearCalls();
        Log().Clear();
        Adapter().SendAdRevenue(c.revenue, "net", "unit", "place", c.sdkSource, "USD");
        const auto tracked = Sdk().CallsNamed("TrackAdRevenue");
        // Rows that expect nothing end here. Below, source is non-null, which building the
        // expected log line needs.
        if (c.source == nullptr) {
            EXPECT_TRUE(tracked.empty());
            EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line(c.error)));
            continue;
        }
        ASSERT_EQ(tracked.size(), 1u);
        const Sdk::Adjust::AdjustAdRevenue& record = *tracked[0]->adRevenue;
        EXPECT_EQ(record.source, c.source);
        EXPECT_EQ(record.revenue, (Sdk::Adjust::Revenue{0.5, "USD"}));
        EXPECT_EQ(record.adRevenueNetwork, "net");
        EXPECT_EQ(record.adRevenueUnit, "unit");
        EXPECT_EQ(record.adRevenuePlacement, "place");
        EXPECT_TRUE(Log().Contains(FormattedLine(std::string("Send ad revenue event: ") + c.source +
                                                 " (net): 0.5 USD; unit; place")));
    }
}

TEST_F(AdjustAnalyticsServiceTest, PayloadRevenueNeedsASourceAndAPayload) {
    StartWith();
    StartBrisko();
    // Each of these two calls leaves one argument empty, so each message has a single cause.
    Adapter().SendAdRevenue("", "{}");
    Adapter().SendAdRevenue("applovin", "");
    EXPECT_TRUE(Log().Contains(Line("source is invalid!")));
    EXPECT_TRUE(Log().Contains(Line("payload is invalid!")));
    EXPECT_TRUE(Sdk().CallsNamed("TrackAdRevenuePayload").empty());
    // The payload arrives character for character as given, in a call of its own kind, not as the
    // record that the overload with a revenue amount produces.
    Adapter().SendAdRevenue("applovin", "{\"r\":1}");
    const auto tracked = Sdk().CallsNamed("TrackAdRevenuePayload");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0]->source, "applovin");
    EXPECT_EQ(tracked[0]->payload, "{\"r\":1}");
}

TEST_F(AdjustAnalyticsServiceTest, EcpmEventsCarryTheirRevenueUnderTheRowToken) {
    StartWith();
    StartBrisko();
    // The name finds the ecp100 token, and the amount travels as the event's revenue. The empty
    // name after it is dropped, which leaves one tracked event.
    Adapter().SendECPMEvent("ecpmGreaterThan100", 1.25, "USD");
    Adapter().SendECPMEvent("", 1.0, "USD");
    const auto tracked = Sdk().CallsNamed("TrackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0]->event->token, "ecp100");
    EXPECT_EQ(tracked[0]->event->revenue, (Sdk::Adjust::Revenue{1.25, "USD"}));
    EXPECT_TRUE(Log().Contains(FormattedLine("Send ECPM event: ecpmGreaterThan100 (ecp100)")));
    EXPECT_TRUE(Log().Contains(Line("eventName is invalid!")));
}

TEST_F(AdjustAnalyticsServiceTest, UpdateConversionWaitsLikeEverySendAndSendsNothing) {
    StartWith();
    // The call takes the same hold-and-release path as the sends, but its release shows in the log
    // alone: no event follows.
    Adapter().UpdateConversion(5);
    EXPECT_TRUE(Log().Contains(Line("UpdateConversion will be invoked after successful initialization")));
    StartBrisko();
    EXPECT_TRUE(Log().Contains(Line("UpdateConversion invoked after successful initialization")));
    EXPECT_TRUE(Sdk().CallsNamed("TrackEvent").empty());
}

// deeplink is the configuration switch and sent the expected outcome. An event needs both the
// switch and a non-empty url, so two of the three rows expect none.
struct DeeplinkCase {
    bool deeplink;
    const char* url;
    bool sent;
};

class AdjustDeeplinkTest : public AdjustAnalyticsServiceTest,
                           public ::testing::WithParamInterface<DeeplinkCase> {};

TEST_P(AdjustDeeplinkTest, ADeferredDeepLinkBecomesAnEventOnlyWhenAllowedAndNotEmpty) {
    const DeeplinkCase c = GetParam();
    StartWith(c.deeplink);
    StartBrisko();
    // The callback is called directly, without waiting for an attribution. The url is logged in
    // all three cases, even when it is empty or links are switched off; the event alone depends on
    // the case.
    AdjustAnalyticsService::Instance().DeferredDeeplinkCallback(c.url);
    EXPECT_TRUE(Log().Contains(Line(std::string("Deeplink URL: ") + c.url)));
    const auto tracked = Sdk().CallsNamed("TrackEvent");
    ASSERT_EQ(tracked.size(), c.sent ? 1u : 0u);
    if (c.sent) {
        EXPECT_EQ(tracked[0]->event->token, "dl777");
        const std::vector<std::pair<std::string, std::string>> expected = {{"deeplink", "app://x"}};
        EXPECT_EQ(tracked[0]->event->callbackParameters, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AdjustDeeplinkTest,
                         ::testing::Values(DeeplinkCase{true, "app://x", true},
                                           DeeplinkCase{false, "app://x", false},
                                           DeeplinkCase{true, "", false}));

TEST_F(AdjustAnalyticsServiceTest, TheSdkDeepLinkAfterItsAttributionReachesTheAdapter) {
    StartWith();
    // The link is set before the start, and the SDK hands it over within the two frames stepped
    // below. This covers the SDK's own route to the callback, which the parameterised test skips.
    Sdk().SetDeferredDeeplink("app://promo");
    StartBrisko();
    StepFrames(2);
    const auto tracked = Sdk().CallsNamed("TrackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0]->event->token, "dl777");
}

TEST_F(AdjustAnalyticsServiceTest, AttributionReachesAdmostWhenItsBridgeSucceedsInOrder) {
    StartWith();
    Sdk().SetDeviceId("dev-1");
    StartBrisko();
    StepFrames(2);  // the SDK's first attribution
    Sdk().ChangeAttribution(Sdk::Adjust::AdjustAttribution::ForDevice("dev-2"));
    // Both attributions have arrived, but the bridge has not ended and holds their actions. The
    // stored attribution is still empty too, as it is set along with the hand-over.
    EXPECT_TRUE(admostIds_.empty());
    EXPECT_FALSE(AdjustAnalyticsService::Instance().AdjustAttribution().has_value());
    // A successful end runs the held actions in order, dev-1 then dev-2, so the later attribution
    // is the one that stays stored.
    bridge_.End(true);
    EXPECT_EQ(admostIds_, (std::vector<std::string>{"dev-1", "dev-2"}));
    EXPECT_EQ(AdjustAnalyticsService::Instance().AdjustAttribution()->adid, "dev-2");
    EXPECT_TRUE(Log().Contains(Line("Setting adjust ad id to admost. Adjust Ad Id: dev-2")));
}

TEST_F(AdjustAnalyticsServiceTest, AttributionAfterAFailedAdmostBridgeIsHandedOverAtOnce) {
    StartWith();
    // The failed end must come before the attribution. The fake runs new actions at once after any
    // end, but an action already held when End(false) is called stays held.
    bridge_.End(false);
    StartBrisko();
    Sdk().ChangeAttribution(Sdk::Adjust::AdjustAttribution::ForDevice("dev-9"));
    EXPECT_EQ(admostIds_, std::vector<std::string>{"dev-9"});
}

TEST_F(AdjustAnalyticsServiceTest, TheDeviceIdIsKnownOnceTheSdkHasItsAttribution) {
    StartWith();
    Sdk().SetDeviceId("dev-7");
    StartBrisko();
    // The bridge is not ended in this test, so the device id depends on the SDK's attribution and
    // not on Admost.
    EXPECT_EQ(AdjustAnalyticsService::AdjustDeviceId(), std::nullopt);
    StepFrames(2);
    EXPECT_EQ(AdjustAnalyticsService::AdjustDeviceId(), "dev-7");
}

// The SDK's first attribution is awaited for the shared time-out; one that comes later still reaches Admost.
TEST_F(AdjustAnalyticsServiceTest, AFirstAttributionMissingAtTheSharedTimeOutIsLoggedAndTakenWhenItComes) {
    const std::string timeoutLine =
        Line("No attribution within 10 s; the Adjust device id stays unknown and reaches Admost when it comes");
    StartWith();
    // With the bridge already ended, nothing but the attribution can delay the id.
    bridge_.End(true);
    Sdk().SetDeviceId("dev-late");
    // The steps below sit around two moments, 10 s and 15 s. At 9.5 s there is no time-out yet, at
    // 10.5 s it is logged with no id handed over, and at 15.5 s the late attribution has arrived
    // and is still used.
    Sdk().SetAttributionDelaySec(15.0);
    StartBrisko();
    StepSeconds(9.5);
    EXPECT_FALSE(Log().Contains(timeoutLine));
    StepSeconds(1.0);
    EXPECT_TRUE(Log().Contains(timeoutLine));
    EXPECT_TRUE(admostIds_.empty());
    StepSeconds(5.0);
    EXPECT_EQ(admostIds_, std::vector<std::string>{"dev-late"});
    EXPECT_EQ(AdjustAnalyticsService::AdjustDeviceId(), "dev-late");
}

TEST_F(AdjustAnalyticsServiceTest, AnAttributionInTimeLogsNoTimeOut) {
    StartWith();
    StartBrisko();
    // Eleven seconds go past the 10 s time-out, so a wait that the attribution had not ended would
    // show in the log.
    StepSeconds(11.0);
    // Guards the loop below, which would pass without checking anything if the service had logged
    // nothing.
    EXPECT_TRUE(LinesOf("ADJUSTANALYTICSSERVICE").size() > 0);
    for (const std::string& line : LinesOf("ADJUSTANALYTICSSERVICE"))
        EXPECT_EQ(line.find("No attribution"), std::string::npos) << line;
}

TEST_F(AdjustAnalyticsServiceTest, TheSdkBecomesTheSourceOfTheAdvertisingId) {
    StartWith();
    // StartWith is enough to register the source; the SDK need not be started for it.
    ASSERT_TRUE(Pellmark::AdIdUtility::HasSource());
    // With answers on the calling thread, heard can be checked without waiting. A worker thread
    // could write to the local while the test reads it.
    Sdk::AdvertisingIdService::Instance().SetAnswersOnWorkerThread(false);
    Sdk::AdvertisingIdService::Instance().SetAdvertisingId("gaid-1");
    std::optional<std::string> heard;
    Pellmark::AdIdUtility::FetchAndDo([&heard](std::optional<std::string> id) { heard = id; });
    EXPECT_EQ(heard, "gaid-1");
}

TEST_F(AdjustAnalyticsServiceTest, WithoutItsConfigurationTheStartFailsAndTheSendsAreDropped) {
    StartWith(true, /*writeConfig=*/false);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("AdjustAnalyticsServiceConfig is not found!")));
    // This send is made before the start like any other. As the start then fails, it is dropped
    // rather than released.
    Adapter().SendCustom("level3_start");
    StartBrisko();
    EXPECT_FALSE(Adapter().Ready());
    EXPECT_FALSE(Sdk().Started());
    EXPECT_TRUE(Sdk().CallsNamed("TrackEvent").empty());
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
