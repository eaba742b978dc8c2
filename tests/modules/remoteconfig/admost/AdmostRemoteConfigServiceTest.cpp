/*
 * Exercises the remote config provider that reads from the Admost SDK, from its start to single
 * reads and conversions. The start waits for the Admost bridge inside a shared time window, and
 * whichever ends first settles the result; Quellin then pulls the mapped keys into the test
 * config. A read needs a default for its key, which serves as the fallback, and converts the
 * answer to the kind asked for. The tests step simulated time to choose which event comes first.
 */
#include "modules/remoteconfig/admost/AdmostRemoteConfigService.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/admost/QZAdmostBridge.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/remoteconfig/QuellinTestFixture.h"
#include "sdk/admost/Admost.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

using Services::Admost::AdmostRemoteConfigService;

// Quellin with every test key served by the Admost provider, over the Admost bridge and consent with a
// stored answer (its area check pointed at a closed local port).
class AdmostRemoteConfigServiceTest : public QuellinTestFixture {
protected:
    void SetUp() override {
        QuellinTestFixture::SetUp();
        WriteQuellinConfig(R"({"flag": "AdmostRemoteConfigService", "count": "AdmostRemoteConfigService",
                               "level": "AdmostRemoteConfigService", "hour": "AdmostRemoteConfigService",
                               "token": "AdmostRemoteConfigService", "thresholds": "AdmostRemoteConfigService"})");
        WriteAsset("Config/DataUsageConsentConfig",
                   R"({"type": "DataUsageConsentConfig", "fields": {"Enabled": true, "LogFlags": "All"}})");
        // AutoInitialize is off, so the bridge starts where LaunchWithBridge starts it, after the
        // script has set the SDK's answers.
        WriteAsset("Config/AdmostConfig",
                   R"({"type": "AdmostConfig", "fields": {"AutoInitialize": false, "AndroidAppId": "app"}})");
    }

    // A launch with the provider registered and the bridge started (its SDK answers at the end of the frame).
    // `script` sets the SDK's answers before the bridge starts it.
    void LaunchWithBridge(const std::function<void(Sdk::Admost::Admost&)>& script = {}) {
        Launch();
        if (script)
            script(Sdk());
        DataUsageConsent::DataUsageConsentManager::SetAreaCheckHost("http://127.0.0.1:9");
        // Stored before the consent manager starts, so that it finds an answer already there.
        Engine::PlayerPrefs::SetInt(DataUsageConsent::DataUsageConsentManager::kUserConsentKey, 1);
        AdmostRemoteConfigService::Inject();
        DataUsageConsent::DataUsageConsentManager::Instance().Initialize();
        AdmostBridge::QZAdmostBridge::Instance().Initialize();
    }
    Sdk::Admost::Admost& Sdk() { return Sdk::Admost::Admost::Instance(); }
    AdmostRemoteConfigService& Provider() { return AdmostRemoteConfigService::Instance(); }
    static std::string Line(const std::string& message) { return "[ADMOSTREMOTECONFIGSERVICE] " + message; }
    // The cast lets this const helper call Log(). The match is on a fragment, so other text around
    // the line does not matter.
    bool Logged(const std::string& message) const {
        return const_cast<AdmostRemoteConfigServiceTest*>(this)->Log().ContainsFragment(Line(message));
    }
};

TEST_F(AdmostRemoteConfigServiceTest, RegistersUnderItsNameAndSyncsTheSdkValuesOnceTheBridgeIsReady) {
    LaunchWithBridge();
    EXPECT_EQ(Quellin::FindService("AdmostRemoteConfigService"), &Provider().Adapter());
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    // The SDK's types are wider than the fields: the int64 5 lands in the int32 count, the double
    // 9.5 in the float hour, and the list arrives as the JSON text "[5,10]".
    Sdk().SetRemoteValue("flag", true);
    Sdk().SetRemoteValue("count", int64_t{5});
    Sdk().SetRemoteValue("hour", 9.5);
    Sdk().SetRemoteValue("token", std::string("remote"));
    Sdk().SetRemoteValue("thresholds", std::string("[5,10]"));
    Sdk().SetRemoteValue("level", int64_t{15});
    StartQuellin();
    EXPECT_TRUE(Heard().empty());  // the provider waits for the bridge

    // The SDK answers at the end of this frame, which makes the bridge ready and lets the provider
    // and then Quellin finish.
    Runtime().StepFrames(1);
    EXPECT_EQ(Heard(), (std::vector<Result>{Result::Initialized}));
    EXPECT_TRUE(Provider().Ready());
    EXPECT_TRUE(config->flag);
    EXPECT_EQ(config->count, 5);
    EXPECT_FLOAT_EQ(config->hour, 9.5f);
    EXPECT_EQ(config->token, "remote");
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(config->level, Utilities::LogFlags::All);
}

TEST_F(AdmostRemoteConfigServiceTest, KeysTheSdkDoesNotKnowKeepTheirDefaults) {
    LaunchWithBridge();
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    StartQuellin();
    Runtime().StepFrames(1);
    EXPECT_EQ(config->count, 1);
    EXPECT_EQ(config->token, "asset");
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{100, 500, 1000}));
    // A list is read as text, so its default comes back as JSON and not as a vector. The SDK's
    // call log then shows that the key was asked for as a string.
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::List, "thresholds"), RemoteValue(std::string("[100,500,1000]")));
    EXPECT_EQ(Sdk().CallsNamed("GetRemoteConfigString").back()->text, "thresholds");
}

TEST_F(AdmostRemoteConfigServiceTest, TheSharedWindowEndingFirstFailsItAndTheBridgeLaterChangesNothing) {
    // The SDK needs 12 seconds to start, while the shared window closes somewhere between 9.9 and
    // 10.1 seconds, so the time-out comes first.
    LaunchWithBridge([](Sdk::Admost::Admost& sdk) { sdk.SetInitDelaySec(12.0); });
    Provider().Initialize();
    std::vector<Result> heard;
    Provider().WhenReady([&heard](Result result) { heard.push_back(result); });
    Runtime().StepSeconds(9.9);
    EXPECT_TRUE(heard.empty());
    Runtime().StepSeconds(0.2);
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_TRUE(Logged("Timeout"));
    // Now 13.1 seconds in, past the SDK's 12: the bridge is ready, but the time-out has already
    // settled the provider's result and it stays failed.
    Runtime().StepSeconds(3.0);
    EXPECT_TRUE(AdmostBridge::QZAdmostBridge::Instance().Ready());
    EXPECT_FALSE(Provider().Ready());
}

TEST_F(AdmostRemoteConfigServiceTest, AStartAfterTheWindowHasEndedFailsAtOnce) {
    LaunchWithBridge();
    // Gives the initialization window a length of 1 second, which the 1.1-second step below uses
    // up before the provider starts.
    Pellmark::TimeoutManager::Instance()->CreateContext(std::string(Pellmark::TimeoutManager::InitializationContext),
                                                        1.0f);
    Runtime().StepSeconds(1.1);  // the bridge is ready by now: the window still decides
    Provider().Initialize();
    EXPECT_TRUE(Logged("Timeout"));
    EXPECT_EQ(Provider().InitializationResult(), Result::FailedToInitialize);
    EXPECT_FALSE(Provider().Ready());
}

TEST_F(AdmostRemoteConfigServiceTest, ABridgeFailureIsPassedOnAndReadsStillAskTheSdk) {
    LaunchWithBridge([](Sdk::Admost::Admost& sdk) { sdk.SetInitResult(false, "down"); });
    Provider().Initialize();
    Runtime().StepFrames(1);
    EXPECT_EQ(Provider().InitializationResult(), Result::FailedToInitialize);
    // The failure comes from the bridge, not from the window, so no time-out may be logged.
    EXPECT_FALSE(Logged("Timeout"));
    // The default makes the key readable. The SDK's 8 wins over this 3 even after the failed
    // start, and comes back as an int32 because that kind was asked for.
    Quellin::Instance().DefaultRemoteVariables()["count"] = int32_t{3};
    Sdk().SetRemoteValue("count", int64_t{8});
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Int32, "count"), RemoteValue(int32_t{8}));
}

TEST_F(AdmostRemoteConfigServiceTest, AReadWithoutADefaultLogsAndAnswersNone) {
    LaunchWithBridge();
    EXPECT_TRUE(Provider().GetValue(Engine::FieldKind::Int32, "missing").IsNone());
    EXPECT_TRUE(Logged("missing isn't in defaultValues dictionary. Returning\"default\"..."));
    // The read ends at the missing default, before it reaches the SDK, so the call list does not
    // grow.
    EXPECT_TRUE(Sdk().Calls().size() == 1u);  // only the bridge's start
}

TEST_F(AdmostRemoteConfigServiceTest, ReadsAnswerInTheFieldsTypeWithTheDefaultAsFallback) {
    LaunchWithBridge();
    RemoteValueMap& defaults = Quellin::Instance().DefaultRemoteVariables();
    // None of these keys has an SDK value yet, so each read gives the default in the kind asked
    // for: the int32 4 comes back as an int64 for Int64, and 2.5f as a double for Double.
    defaults["i"] = int32_t{4};
    defaults["f"] = 2.5f;
    defaults["b"] = true;
    defaults["e"] = int32_t{8};
    // A key that is present but holds none is not a missing key: it reads as the empty value of
    // the kind asked for, here empty text and false.
    defaults["none"] = RemoteValue();
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Int32, "i"), RemoteValue(int32_t{4}));
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Int64, "i"), RemoteValue(int64_t{4}));
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Float, "f"), RemoteValue(2.5f));
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Double, "f"), RemoteValue(2.5));
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Bool, "b"), RemoteValue(true));
    // Enumerations come back as int64, although the default was stored as an int32.
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Enum, "e"), RemoteValue(int64_t{8}));
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::String, "none"), RemoteValue(std::string()));
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Bool, "none"), RemoteValue(false));

    // 5000000000 is above the int32 maximum of 2147483647, so the narrowing has to throw instead
    // of wrapping to another number.
    Sdk().SetRemoteValue("i", int64_t{5000000000});
    EXPECT_THROW(Provider().GetValue(Engine::FieldKind::Int32, "i"), std::out_of_range);
}

// The conversions are static, so they are tested without the fixture: no launch, bridge or SDK
// value is involved.
TEST(AdmostRemoteConfigConversionTest, DefaultsConvertLikeTheSdkTakesThem) {
    using P = AdmostRemoteConfigService;
    EXPECT_EQ(P::ToInt64(RemoteValue(std::string(" 42 "))), 42);
    EXPECT_EQ(P::ToInt64(RemoteValue(2.5)), 2);  // to the nearest even
    EXPECT_EQ(P::ToInt64(RemoteValue(true)), 1);
    EXPECT_DOUBLE_EQ(P::ToDouble(RemoteValue(std::string("0.25"))), 0.25);
    // The text of a bool is capitalised, unlike the "false" of C++ streams. In the other direction
    // ToBool also takes the upper-case "TRUE".
    EXPECT_EQ(P::ToText(RemoteValue(false)), "False");
    EXPECT_EQ(P::ToText(RemoteValue(int64_t{-7})), "-7");
    EXPECT_EQ(P::ToText(RemoteValue(0.5)), "0.5");
    EXPECT_TRUE(P::ToBool(RemoteValue(std::string("TRUE"))));
    EXPECT_TRUE(P::ToBool(RemoteValue(int32_t{3})));
    // The whole text has to be a number, apart from surrounding spaces: " 42 " passes above, but
    // "12x" does not give 12 and empty text does not count as zero.
    EXPECT_THROW(P::ToInt64(RemoteValue(std::string("12x"))), std::invalid_argument);
    EXPECT_THROW(P::ToDouble(RemoteValue(std::string(""))), std::invalid_argument);
    EXPECT_THROW(P::ToBool(RemoteValue(std::string("yes"))), std::invalid_argument);
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
