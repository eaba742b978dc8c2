/*
 * Feeds hand-built impressions to the static reports of DravikUtility and compares what two
 * recording analytics adapters received, name by name and in order. Most tests write a
 * configuration, launch, call one report directly and then read the adapters' sends and the log;
 * the ad module is not initialized for this. The parameterized suite covers the walk over the eCPM
 * thresholds. The last test raises the mediation service's events instead, so the same reports are
 * reached through the facade.
 */
#include "modules/ads/DravikUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/ads/DravikTestFixture.h"
#include "modules/ads/RecordingAnalyticsServices.h"
#include "modules/analytics/Brisko.h"

namespace CorvaneGames::DravikModule::Testing {
namespace {

// The reports on their own: the ad configuration of the fixture (plus the fields a test gives) and two
// recording adapters registered with the analytics registry.
class DravikUtilityTest : public DravikTestFixture {
protected:
    // The configuration is written before Launch so that the new launch finds it; the given fields
    // replace class defaults key by key, a list as a whole. The log is cleared last, so a test
    // sees only lines from its own report call.
    void LaunchWith(const nlohmann::json& fields = nlohmann::json::object()) {
        WriteDravikConfig(fields);
        Launch();
        BriskoModule::Brisko::RegisterService(adjust);
        BriskoModule::Brisko::RegisterService(firebase);
        Log().Clear();
    }
    // An impression of `ecpmInDollar` dollars per thousand.
    static AdData Impression(double ecpmInDollar) {
        AdData data;
        // SetEcpm takes hundredths of a dollar per thousand impressions: 700 dollars is stored as
        // 70000, and the revenue of the single impression is 700 / 1000 = 0.7 dollars.
        data.SetEcpm(ecpmInDollar * 100.0);
        data.Id = "unit-1";
        data.Format = "INTER";
        data.Tag = "victory";
        data.Source = "Mintegral";
        data.MediationSource = "AppLovin";
        return data;
    }
    std::vector<std::string> AdjustEcpmNames() const {
        std::vector<std::string> names;
        // Adjust also records SendAdRevenue calls, so only the threshold sends are picked out, in
        // the order they were made.
        for (const RecordedSend& send : adjust.sends) {
            if (send.call == "SendECPMEvent")
                names.push_back(send.name);
        }
        return names;
    }
    std::vector<std::string> FirebaseEcpmNames() const {
        std::vector<std::string> names;
        // Threshold events reach Firebase as custom events; the filter leaves out
        // SendAdImpression, which is recorded under its own call.
        for (const RecordedSend& send : firebase.sends) {
            if (send.call == "SendCustom")
                names.push_back(send.name);
        }
        return names;
    }
    static std::string Line(const std::string& message) { return Plain(message); }

    // Tests read the sends from the very objects that were registered. TearDown ends the runtime
    // before these members are destroyed.
    RecordingAdjust adjust;
    RecordingFirebase firebase;
};

struct WalkCase {
    const char* name;
    nlohmann::json fields;
    double ecpmInDollar;
    std::vector<std::string> events;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DravikUtilityWalkTest : public DravikUtilityTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DravikUtilityWalkTest, SendsTheReachedThresholdsFromTheLargestDown) {
    LaunchWith(GetParam().fields);
    DravikUtility::ProcessAndSendEcpmEvents(Impression(GetParam().ecpmInDollar));
    EXPECT_EQ(AdjustEcpmNames(), GetParam().events);
    EXPECT_EQ(FirebaseEcpmNames(), GetParam().events);
}

// With the defaults, 700 dollars reaches 500 and 100, and with the cumulative switch off the walk
// ends at 500. A threshold equal to the eCPM counts as reached, while an eCPM equal to the maximum
// of 2500 sends nothing at all. The unordered list shows that the configured order does not
// matter. The empty list is spelled json::array() because empty braces would not give an array.
// The case name becomes the test's suffix, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, DravikUtilityWalkTest,
    ::testing::Values(
        WalkCase{"CumulativeDefaults", nlohmann::json::object(), 700.0, {"ecpmGreaterThan500", "ecpmGreaterThan100"}},
        WalkCase{"FirstOnly", {{"CumulativeEcpmEvents", false}}, 700.0, {"ecpmGreaterThan500"}},
        WalkCase{"Unordered", {{"EcpmEventThresholds", {1000, 100, 500}}}, 1000.0,
                 {"ecpmGreaterThan1000", "ecpmGreaterThan500", "ecpmGreaterThan100"}},
        WalkCase{"EqualReaches", {{"EcpmEventThresholds", {500}}, {"CumulativeEcpmEvents", false}}, 500.0,
                 {"ecpmGreaterThan500"}},
        WalkCase{"BelowAll", nlohmann::json::object(), 99.0, {}},
        WalkCase{"AtTheMaximum", nlohmann::json::object(), 2500.0, {}},
        WalkCase{"EmptyList", {{"EcpmEventThresholds", nlohmann::json::array()}}, 700.0, {}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The maximum holds back only the threshold events: each adapter still gets its one revenue send.
// Adjust revenue has to be switched on here because it is off by default.
TEST_F(DravikUtilityTest, AnImpressionAtTheMaximumWarnsAndStillSendsTheRevenueEvents) {
    LaunchWith({{"SendAdRevenueEventsToAdjust", true}});
    DravikUtility::ProcessAndSendRevenueData(Impression(2500.0));
    EXPECT_TRUE(
        Log().Contains(Line("ecpmInDollar (2500) is higher than maxEcpmThreshold (2500). Not sending this event.")));
    ASSERT_EQ(adjust.sends.size(), 1u);
    EXPECT_EQ(adjust.sends[0].call, "SendAdRevenue");
    EXPECT_EQ(firebase.Names(), (std::vector<std::string>{"SendAdImpression"}));
}

TEST_F(DravikUtilityTest, AnEmptyThresholdListLogsNoThresholdLine) {
    LaunchWith({{"EcpmEventThresholds", nlohmann::json::array()}});
    DravikUtility::ProcessAndSendEcpmEvents(Impression(700.0));
    EXPECT_FALSE(Log().ContainsFragment("ecpmEventThreshold"));
    // The revenue line is logged even when there is no threshold to compare: 700 / 1000 = 0.7.
    EXPECT_TRUE(Log().ContainsFragment("Revenue in dollars: 0.7"));
}

TEST_F(DravikUtilityTest, TheThresholdLinesShowEachComparison) {
    // The list is ascending but walked from 500 down: 300 < 500 is true, so 500 is skipped, then
    // 300 < 100 is false, so the event for 100 is sent.
    LaunchWith({{"EcpmEventThresholds", {100, 500}}, {"CumulativeEcpmEvents", false}});
    DravikUtility::ProcessAndSendEcpmEvents(Impression(300.0));
    EXPECT_TRUE(Log().ContainsFragment("ecpmInDollar: 300 < ecpmEventThreshold: 500 = True"));
    EXPECT_TRUE(Log().ContainsFragment("skipping this threshold..."));
    EXPECT_TRUE(Log().ContainsFragment("ecpmInDollar: 300 < ecpmEventThreshold: 100 = False"));
    EXPECT_EQ(AdjustEcpmNames(), (std::vector<std::string>{"ecpmGreaterThan100"}));
}

// Reaching 500 ends the walk even though Adjust was sent nothing, so 100 never reaches Firebase.
TEST_F(DravikUtilityTest, AdjustOffStillSendsToFirebaseAndStopsAfterTheFirstReached) {
    LaunchWith({{"SendEcpmEventsToAdjust", false}, {"CumulativeEcpmEvents", false}});
    DravikUtility::ProcessAndSendEcpmEvents(Impression(700.0));
    EXPECT_TRUE(adjust.sends.empty());
    EXPECT_EQ(FirebaseEcpmNames(), (std::vector<std::string>{"ecpmGreaterThan500"}));
    EXPECT_EQ(CountLine(Line("Sending ECPM events to Adjust is disabled.")), 1);
}

TEST_F(DravikUtilityTest, EcpmEventsCarryTheImpressionRevenueAndTheTruncatedEcpm) {
    LaunchWith({{"EcpmEventThresholds", {5}}});
    AdData data = Impression(0.0);
    // Set directly in hundredths: 1234.9 is 12.349 dollars, above the threshold of 5. The ecpm
    // parameter keeps the hundredths and loses the fraction, giving 1234, while value and
    // ecpm_cumulative both carry the untruncated revenue.
    data.SetEcpm(1234.9);
    DravikUtility::ProcessAndSendEcpmEvents(data);
    const std::string revenue = Number(data.Revenue());
    ASSERT_EQ(adjust.sends.size(), 1u);
    EXPECT_EQ(adjust.sends[0].arguments, (std::vector<std::string>{revenue, "USD"}));
    ASSERT_EQ(firebase.sends.size(), 1u);
    EXPECT_EQ(firebase.sends[0].name, "ecpmGreaterThan5");
    EXPECT_EQ(ParameterTexts(firebase.sends[0].parameters),
              (std::vector<std::string>{"currency=USD", "value=" + revenue, "ecpm=1234", "ecpm_cumulative=" + revenue}));
    // Truncation goes toward zero, and a value too large for 32 bits is clamped to the largest
    // int.
    EXPECT_EQ(DravikUtility::TruncatedEcpm(-3.7), -3);
    EXPECT_EQ(DravikUtility::TruncatedEcpm(1e12), INT32_MAX);
}

TEST_F(DravikUtilityTest, RevenueSwitchesAtTheirClassDefaults) {
    LaunchWith();
    // 50 dollars lies below the lowest default threshold, 100, so no eCPM event mixes with the
    // revenue sends.
    AdData data = Impression(50.0);
    DravikUtility::ProcessAndSendRevenueData(data);
    EXPECT_TRUE(adjust.sends.empty());
    EXPECT_TRUE(Log().Contains(Line("Sending ad revenue events to Adjust is disabled.")));
    ASSERT_EQ(firebase.sends.size(), 1u);
    EXPECT_EQ(firebase.sends[0].call, "SendAdImpression");
    EXPECT_EQ(firebase.sends[0].arguments,
              (std::vector<std::string>{Number(data.Revenue()), "Mintegral", "unit-1", "INTER", "AppLovin", "USD"}));
    EXPECT_FALSE(firebase.sends[0].parameters.has_value());
}

TEST_F(DravikUtilityTest, RevenueToAdjustPassesThePlacementAndFirebaseCanBeSwitchedOff) {
    LaunchWith({{"SendAdRevenueEventsToAdjust", true}, {"SendAdRevenueEventsToFirebase", false}});
    AdData data = Impression(50.0);
    DravikUtility::ProcessAndSendRevenueData(data);
    ASSERT_EQ(adjust.sends.size(), 1u);
    // The fourth argument is the tag "victory" here, where Firebase's impression carries the
    // format "INTER".
    EXPECT_EQ(adjust.sends[0].arguments,
              (std::vector<std::string>{Number(data.Revenue()), "Mintegral", "unit-1", "victory", "AppLovin", "USD"}));
    EXPECT_TRUE(firebase.sends.empty());
    EXPECT_TRUE(Log().Contains(Line("Sending ad revenue events to Firebase is disabled.")));
}

TEST_F(DravikUtilityTest, TheLoadedEventIsNamedAfterTheFormat) {
    LaunchWith();
    AdData data = Impression(1.0);
    // The duration is end minus start in seconds, so 1500 ms is reported as 1.5. The event name
    // uses the format in lower case, while ad_format carries the tag.
    data.EndLoadingTime = data.StartLoadingTime + std::chrono::milliseconds(1500);
    DravikUtility::SendAdData(data);
    ASSERT_EQ(firebase.sends.size(), 1u);
    EXPECT_EQ(firebase.sends[0].name, "inter_loaded");
    EXPECT_EQ(ParameterTexts(firebase.sends[0].parameters),
              (std::vector<std::string>{"ad_platform=AppLovin", "ad_source=Mintegral", "ad_unit_name=unit-1",
                                        "ad_format=victory", "ad_loading_duration=1.5"}));
    EXPECT_TRUE(Log().Contains(Line("Sending ad data events to Firebase...")));
}

// The event name is fixed; the operation goes into ad_error_type. The tag is again sent as
// ad_format, and the format as ad_type.
TEST_F(DravikUtilityTest, TheErrorEventNamesTheFailedOperation) {
    LaunchWith();
    AdErrorData error;
    error.OpType = AdOpError::Display;
    error.Reason = "-23";
    DravikUtility::SendAdErrorData(Impression(1.0), error);
    ASSERT_EQ(firebase.sends.size(), 1u);
    EXPECT_EQ(firebase.sends[0].name, "ad_error_data");
    EXPECT_EQ(ParameterTexts(firebase.sends[0].parameters),
              (std::vector<std::string>{"ad_platform=AppLovin", "ad_source=Mintegral", "ad_unit_name=unit-1",
                                        "ad_format=victory", "ad_type=INTER", "ad_error_type=Display",
                                        "ad_error_reason=-23"}));
}

TEST_F(DravikUtilityTest, TheActionEventIsNamedAfterTheAction) {
    LaunchWith();
    DravikUtility::SendAdAction(AdAction::Watched, Impression(1.0));
    ASSERT_EQ(firebase.sends.size(), 1u);
    EXPECT_EQ(firebase.sends[0].name, "ad_watched");
    EXPECT_EQ(ParameterTexts(firebase.sends[0].parameters).back(), "ad_type=INTER");
}

// Launches without LaunchWith, which would register the adapters. The "Sent" line appears all the
// same, so it tells that the call was made, not that an adapter received it.
TEST_F(DravikUtilityTest, WithoutAdaptersEverySendIsSkipped) {
    WriteDravikConfig({{"SendAdRevenueEventsToAdjust", true}});
    Launch();
    DravikUtility::ProcessAndSendRevenueData(Impression(700.0));
    DravikUtility::SendAdData(Impression(1.0));
    EXPECT_TRUE(Log().ContainsFragment("Sent ad revenue event to Adjust"));
}

// Through the facade: each record event of the service reaches the reports, after the facade's own event.
TEST_F(DravikUtilityTest, TheFacadeReportsEveryPaidImpressionLoadAndFailure) {
    ScriptedMediationService& service = LaunchReady();
    BriskoModule::Brisko::RegisterService(adjust);
    BriskoModule::Brisko::RegisterService(firebase);
    std::vector<std::string> order;
    Dravik::AdDataObtained().Subscribe([&order, this](std::shared_ptr<AdData>) {
        // Stores how many Firebase sends existed when the subscriber ran; 0 proves that the facade
        // raises its own event before it reports.
        order.push_back("AdDataObtained:" + std::to_string(firebase.sends.size()));
    });
    auto data = std::make_shared<AdData>(Impression(700.0));
    service.Events().RevenueDataObtained.Raise(data);
    EXPECT_EQ(order, (std::vector<std::string>{"AdDataObtained:0"}));
    EXPECT_EQ(firebase.Names(),
              (std::vector<std::string>{"ecpmGreaterThan500", "ecpmGreaterThan100", "SendAdImpression"}));

    // Emptied so that the final list holds only the load and the failure; the null record raised
    // last must add no third name.
    firebase.sends.clear();
    service.Events().AdDataInitialized.Raise(data);
    auto error = std::make_shared<AdErrorData>();
    error->OpType = AdOpError::Load;
    error->Reason = "204";
    service.Events().AdErrorDataInitialized.Raise(data, error);
    service.Events().AdDataInitialized.Raise(nullptr);  // a record-less event reaches no report
    EXPECT_EQ(firebase.Names(), (std::vector<std::string>{"inter_loaded", "ad_error_data"}));
}

}  // namespace
}  // namespace CorvaneGames::DravikModule::Testing
