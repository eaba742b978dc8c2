/*
 * Runs the Firebase remote config provider through its start against a scripted SDK: settings,
 * defaults, fetch, then activation. A failed bridge, the shared time-out or a failing step aborts
 * the start; steps already under way may still end, but activation is skipped and the config keeps
 * its asset values. Quellin can report Initialized even then, so the tests judge failure by the
 * provider's Ready and by the field values. The fixture's helpers have to run in order: launch,
 * server values or failures, then the start.
 */
#include "modules/remoteconfig/firebase/FirebaseRemoteConfigService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/runtime/LoadTimeEntries.h"
#include "modules/firebase/QZFirebaseBridge.h"
#include "modules/remoteconfig/QuellinTestFixture.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

using Sdk::Firebase::FirebaseRemoteConfig;
using Services::Firebase::FirebaseRemoteConfigService;
using Op = Sdk::Firebase::FirebaseRemoteConfig::Operation;

class FirebaseRemoteConfigServiceTest : public QuellinTestFixture {
protected:
    void SetUp() override {
        QuellinTestFixture::SetUp();
        WriteQuellinConfig(R"({"flag": "FirebaseRemoteConfigService", "count": "FirebaseRemoteConfigService",
            "level": "FirebaseRemoteConfigService", "hour": "FirebaseRemoteConfigService",
            "token": "FirebaseRemoteConfigService", "thresholds": "FirebaseRemoteConfigService"})");
    }
    // A launch with the provider registered through its load-time entry and the test configuration.
    std::shared_ptr<TestRemoteConfig> LaunchWithProvider(bool writeProviderConfig = true) {
        // One test leaves this asset out to make the steps that depend on it fail.
        if (writeProviderConfig) {
            WriteAsset("Config/FirebaseRemoteConfigServiceConfig",
                       R"({"type": "FirebaseRemoteConfigServiceConfig", "fields": {"fetchTimeout": 3000,
                           "fetchCacheDuration": 1234}})");
        }
        Launch();
        // Registering the entries is not enough: RunBeforeFirstScene has to run them before
        // Quellin can find the provider by name.
        FirebaseRemoteConfigService::RegisterLoadTimeEntries();
        Pellmark::LoadTimeEntries::RunBeforeFirstScene();
        return RegisterTestConfig();
    }
    // The server holds text whatever the field's type; "5" becomes the int32 5, "15" the level and
    // "[1,2]" the list when the fields are read.
    void ServeRemoteValues() {
        FirebaseRemoteConfig& sdk = FirebaseRemoteConfig::Instance();
        sdk.SetServerValue("flag", "true");
        sdk.SetServerValue("count", "5");
        sdk.SetServerValue("level", "15");
        sdk.SetServerValue("hour", "9.5");
        sdk.SetServerValue("token", "remote");
        sdk.SetServerValue("thresholds", "[1,2]");
    }
    // Both starts finish over later frames, so callers step the runtime before they check any
    // result.
    void StartBridgeAndQuellin() {
        FirebaseModule::QZFirebaseBridge::Instance().Initialize();
        StartQuellin();
    }
    static FirebaseRemoteConfigService& Provider() { return FirebaseRemoteConfigService::Instance(); }
    // Builds the entry in full, with the tag in front and the closing bracketed line, for a
    // comparison with the log.
    static std::string Line(const std::string& message) {
        return "[FIREBASEREMOTECONFIGSERVICE] " + message + "\n[com.corvanegames.quiver]";
    }
    // These values differ from those in ServeRemoteValues, for example 1 against 5 and "asset"
    // against "remote", so a remote value that slipped through after an abort would show.
    void ExpectAssetValues(const TestRemoteConfig& config) {
        EXPECT_FALSE(config.flag);
        EXPECT_EQ(config.count, 1);
        EXPECT_EQ(config.token, "asset");
        EXPECT_EQ(config.thresholds, (std::vector<int32_t>{100, 500, 1000}));
    }
};

TEST_F(FirebaseRemoteConfigServiceTest, FetchedValuesReachTheFieldsAndTheDefaultsReachTheSdk) {
    auto config = LaunchWithProvider();
    ASSERT_NE(Quellin::FindService("FirebaseRemoteConfigService"), nullptr);
    ServeRemoteValues();
    StartBridgeAndQuellin();
    // Ten frames leave room for the chained steps to finish one after another.
    Runtime().StepFrames(10);
    ASSERT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    EXPECT_TRUE(Provider().Ready());
    EXPECT_TRUE(config->flag);
    EXPECT_EQ(config->count, 5);
    EXPECT_EQ(static_cast<int>(config->level), 15);
    EXPECT_FLOAT_EQ(config->hour, 9.5f);
    EXPECT_EQ(config->token, "remote");
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{1, 2}));

    const FirebaseRemoteConfig& sdk = FirebaseRemoteConfig::Instance();
    // Comes from fetchTimeout in the provider's asset and reaches the SDK unchanged, in
    // milliseconds.
    EXPECT_EQ(sdk.Settings().fetchTimeoutInMilliseconds, 3000u);
    EXPECT_EQ(sdk.Settings().minimumFetchIntervalInMilliseconds, 42u);
    EXPECT_EQ(sdk.Defaults().at("token"), "asset");
    // The SDK is given the list default as JSON text, the same form in which a server value for it
    // arrives.
    EXPECT_EQ(sdk.Defaults().at("thresholds"), "[100,500,1000]");
    // Exactly one call of each operation: the start may neither skip a step nor repeat one.
    for (Op op : {Op::SetConfigSettings, Op::SetDefaults, Op::Fetch, Op::Activate})
        EXPECT_EQ(sdk.Calls(op), 1);
    EXPECT_TRUE(Log().Contains(Line("Initialization complete...")));
    // An enumeration comes back as the SDK's 64-bit integer.
    EXPECT_TRUE(Provider().GetValue(Engine::FieldKind::Enum, "level").Holds<int64_t>());
}

TEST_F(FirebaseRemoteConfigServiceTest, AKeyWithoutARemoteValueReadsTheDefault) {
    auto config = LaunchWithProvider();
    // With a server value for count alone, the other keys have to come out with the values they
    // had in the asset.
    FirebaseRemoteConfig::Instance().SetServerValue("count", "8");
    StartBridgeAndQuellin();
    Runtime().StepFrames(10);
    EXPECT_EQ(config->count, 8);
    EXPECT_EQ(config->token, "asset");
    EXPECT_FALSE(config->flag);
}

TEST_F(FirebaseRemoteConfigServiceTest, AFailedBridgeAbortsAndEveryFieldKeepsItsValue) {
    auto config = LaunchWithProvider();
    ServeRemoteValues();
    // Set before the bridge starts, since its start is what meets this status.
    Sdk::Firebase::FirebaseApp::Instance().SetDependencyStatus(
        Sdk::Firebase::DependencyStatus::UnavailableOther);
    StartBridgeAndQuellin();
    Runtime().StepFrames(10);
    // Quellin still ends its own start as Initialized: a failed provider leaves the fields alone
    // but does not fail the module.
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    EXPECT_FALSE(Provider().Ready());
    EXPECT_TRUE(Provider().AbortActivation());
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Firebase is failed to initialize")));
    // The abort comes before the sequence gets this far, so the values on the server are not even
    // fetched.
    EXPECT_EQ(FirebaseRemoteConfig::Instance().Calls(Op::Fetch), 0);
    ExpectAssetValues(*config);
}

TEST_F(FirebaseRemoteConfigServiceTest, TheSharedTimeOutAbortsAndTheLaterStepsSkipActivation) {
    auto config = LaunchWithProvider();
    ServeRemoteValues();
    // The fetch takes 15 seconds, longer than the shared window, which closes somewhere between
    // 9.9 and 10.1 seconds.
    FirebaseRemoteConfig::Instance().ScriptOperation(Op::Fetch, 15.0);
    StartBridgeAndQuellin();
    Runtime().StepSeconds(9.9);
    EXPECT_TRUE(Heard().empty());
    Runtime().StepSeconds(0.2);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Timeout")));
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    ExpectAssetValues(*config);
    // Brings the total to 16.1 seconds, past the 15 that the fetch needs.
    Runtime().StepSeconds(6.0);  // the fetch answers; activation is skipped
    EXPECT_EQ(FirebaseRemoteConfig::Instance().Calls(Op::Activate), 0);
    // The sequence still ends, but its report comes after the abort's and changes nothing.
    EXPECT_TRUE(Log().Contains(Line("Initialization complete...")));
    EXPECT_FALSE(Provider().Ready());
}

TEST_F(FirebaseRemoteConfigServiceTest, AFailingStepAbortsAndTheSequenceGoesOnWithoutActivation) {
    auto config = LaunchWithProvider();
    ServeRemoteValues();
    // Fails without delay, so the abort comes from the step's own error and not from the time-out.
    FirebaseRemoteConfig::Instance().ScriptOperation(Op::Fetch, 0.0, "fetch throttled");
    StartBridgeAndQuellin();
    Runtime().StepFrames(10);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Exception, "fetch throttled"));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Error occured while Fetch")));
    EXPECT_EQ(FirebaseRemoteConfig::Instance().Calls(Op::Activate), 0);
    // The defaults are set before the fetch, so this holds although the fetch failed and the
    // provider is not ready.
    EXPECT_TRUE(Provider().FirebaseDefaultConfigReady());
    EXPECT_FALSE(Provider().Ready());
    ExpectAssetValues(*config);
}

TEST_F(FirebaseRemoteConfigServiceTest, WithoutItsConfigurationTheSettingsAndTheFetchFail) {
    auto config = LaunchWithProvider(/*writeProviderConfig=*/false);
    StartBridgeAndQuellin();
    Runtime().StepFrames(10);
    // The first failure does not stop the sequence: the fetch is still tried and logs an error of
    // its own.
    EXPECT_TRUE(Log().Contains(Line("Error occured while SetConfigSettings")));
    EXPECT_TRUE(Log().Contains(Line("Error occured while Fetch")));
    EXPECT_FALSE(Provider().Ready());
    ExpectAssetValues(*config);
}

TEST_F(FirebaseRemoteConfigServiceTest, ReadsAfterAnAbortFallBackToTheDefaultsOrToNone) {
    LaunchWithProvider();
    Sdk::Firebase::FirebaseApp::Instance().SetDependencyStatus(
        Sdk::Firebase::DependencyStatus::UnavailableOther);
    StartBridgeAndQuellin();
    Runtime().StepFrames(10);
    // After the abort the read answers from Quellin's defaults. A key without a default gives none
    // and an error entry rather than an exception.
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::String, "token"), RemoteValue("asset"));
    EXPECT_TRUE(Provider().GetValue(Engine::FieldKind::String, "unknownKey").IsNone());
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Error,
                       Line("unknownKey isn't in defaultValues dictionary. Returning\"default\"...")));
}

TEST_F(FirebaseRemoteConfigServiceTest, AnIntegerThatDoesNotFitThirtyTwoBitsIsAnErrorToTheCaller) {
    auto config = LaunchWithProvider();
    // 4294967296 is 2 to the power of 32; cut down to 32 bits it would read as 0, so the provider
    // has to throw instead. Asked for as Int64, the same value comes back whole.
    FirebaseRemoteConfig::Instance().SetServerValue("count", "4294967296");
    StartBridgeAndQuellin();
    Runtime().StepFrames(10);
    EXPECT_THROW(Provider().GetValue(Engine::FieldKind::Int32, "count"), std::out_of_range);
    EXPECT_EQ(Provider().GetValue(Engine::FieldKind::Int64, "count"), RemoteValue(int64_t{4294967296}));
    EXPECT_EQ(config->count, 1);  // Quellin logged the error and kept the field
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
