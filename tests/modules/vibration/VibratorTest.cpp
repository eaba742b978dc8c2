#include "modules/vibration/Vibrator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/vibration/VibrationTestFixture.h"
#include "sdk/vibration/JavaException.h"

namespace CorvaneGames::VibrationModule::Testing {
namespace {

class VibratorTest : public VibrationTestFixture {
protected:
    std::string Line(const std::string& message) { return Plain("VIBRATOR", message); }

    std::vector<double> FeltGameTimes() {
        std::vector<double> times;
        for (const Sdk::VibrationServiceCall& call : Service().Felt())
            times.push_back(call.gameTimeSec);
        return times;
    }
};

struct KindCase {
    VibrationType type;
    int apiLevel;
    const char* felt;
};

TEST_F(VibratorTest, KindsPlayPredefinedEffectsFromApi29AndViewFeedbackBelow) {
    const KindCase cases[] = {
        {VibrationType::Soft, 29, "Vibrator.vibrate(predefined(2))"},
        {VibrationType::Selection, 29, "Vibrator.vibrate(predefined(2))"},
        {VibrationType::Light, 29, "Vibrator.vibrate(predefined(2))"},
        {VibrationType::Medium, 29, "Vibrator.vibrate(predefined(0))"},
        {VibrationType::Rigid, 29, "Vibrator.vibrate(predefined(5))"},
        {VibrationType::Heavy, 29, "Vibrator.vibrate(predefined(5))"},
        {VibrationType::Soft, 28, "View.performHapticFeedback(0)"},
        {VibrationType::Selection, 28, "View.performHapticFeedback(0)"},
        {VibrationType::Light, 28, "View.performHapticFeedback(0)"},
        {VibrationType::Medium, 28, "View.performHapticFeedback(1)"},
        {VibrationType::Rigid, 28, "View.performHapticFeedback(1)"},
        {VibrationType::Heavy, 28, "View.performHapticFeedback(1)"},
        {VibrationType::Heavy, 24, "View.performHapticFeedback(1)"},
    };
    for (const KindCase& c : cases) {
        TearDown();
        SetUp();
        Start({c.apiLevel});
        Vibrator::Vibrate(c.type);
        EXPECT_EQ(Felt(), (std::vector<std::string>{c.felt}))
            << Engine::EnumName(c.type) << " @" << c.apiLevel;
    }
}

TEST_F(VibratorTest, Api29CallsThePhoneInOrderAndKeepsItsAnswers) {
    Start({29});
    Vibrator::Vibrate(VibrationType::Medium);
    Vibrator::Vibrate(VibrationType::Heavy);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "Vibrator.hasVibrator()",
                           "VibrationEffect.createPredefined(0)",
                           "Vibrator.vibrate(predefined(0))",
                           "VibrationEffect.createPredefined(5)",
                           "Vibrator.vibrate(predefined(5))",
                       }));
}

TEST_F(VibratorTest, WithoutAVibratorApi29PlaysNothingAndTriesNoFallback) {
    Start({29, false});
    Vibrator::Vibrate(VibrationType::Medium);
    EXPECT_TRUE(Felt().empty());
    EXPECT_EQ(Service().CountCalls("View.performHapticFeedback"), 0);
    EXPECT_FALSE(Vibrator::CanVibrate());
}

TEST_F(VibratorTest, ErrorPresetPlaysThreeHeavyEffectsOverGameTime) {
    Start();
    Vibrator::VibratePreset(VibrationPreset::Error);
    Runtime().StepSeconds(0.5);
    const std::vector<std::string> heavy(3, "Vibrator.vibrate(predefined(5))");
    EXPECT_EQ(Felt(), heavy);
    const std::vector<double> times = FeltGameTimes();
    const double expected[] = {0.0, 0.15, 0.30};
    const double frameSec = Runtime().FrameSec();
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_GE(times[i], expected[i] - 1e-6) << i;
        EXPECT_LT(times[i], expected[i] + frameSec + 1e-6) << i;
    }
}

TEST_F(VibratorTest, PresetStandsStillWhileTheTimeScaleIsZero) {
    Start();
    Engine::Time::SetTimeScale(0.0f);
    Vibrator::VibratePreset(VibrationPreset::Warning);
    EXPECT_EQ(Felt(),
              (std::vector<std::string>{"Vibrator.vibrate(predefined(5))"}));  // the step without a wait
    Runtime().StepSeconds(2.0);
    EXPECT_EQ(Felt().size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    Runtime().StepSeconds(0.2);
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate(predefined(5))",
                                                "Vibrator.vibrate(predefined(2))"}));
}

TEST_F(VibratorTest, DisablingBetweenStepsSilencesTheRest) {
    Start();
    Vibrator::VibratePreset(VibrationPreset::Error);
    Runtime().StepSeconds(0.2);
    ASSERT_EQ(Felt().size(), 2u);
    Vibrator::SetEnabled(false);
    Runtime().StepSeconds(0.5);
    EXPECT_EQ(Felt().size(), 2u);
}

TEST_F(VibratorTest, SequenceStepsFireAtTheSumOfTheirDelays) {
    Start();
    // Delays 0.1, -0.5, 0.2 sum to -0.2: walking back, the last two steps fall at or below 0 and play at once
    // (in step order), the first one at 0.1 s.
    Vibrator::VibrateSequence(
        {{VibrationType::Medium, 0.1f}, {VibrationType::Light, -0.5f}, {VibrationType::Heavy, 0.2f}});
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate(predefined(2))",
                                                "Vibrator.vibrate(predefined(5))"}));
    Runtime().StepSeconds(0.09);
    EXPECT_EQ(Felt().size(), 2u);
    Runtime().StepSeconds(0.02);
    EXPECT_EQ(Felt().back(), "Vibrator.vibrate(predefined(0))");
    Vibrator::VibrateSequence({});
    EXPECT_EQ(Felt().size(), 3u);
}

struct EnabledCase {
    const char* name;
    const char* fields;  // nullptr: no asset
    bool enabled;
};

TEST_F(VibratorTest, EnabledComesFromTheConfigurationOnceAndTheSetterWins) {
    const EnabledCase cases[] = {
        {"enabled", R"("Enabled": true)", true},
        {"disabled", R"("Enabled": false)", false},
        {"no configuration", nullptr, false},
    };
    for (const EnabledCase& c : cases) {
        TearDown();
        SetUp();
        Start({}, c.fields);
        EXPECT_EQ(Vibrator::Enabled(), c.enabled) << c.name;
        Vibrator::Vibrate(VibrationType::Heavy);
        Vibrator::VibratePreset(VibrationPreset::Success);
        EXPECT_EQ(Felt().size(), c.enabled ? 2u : 0u) << c.name;
        if (Vibrator::Config() != nullptr)
            Vibrator::Config()->SetEnabled(!c.enabled);
        EXPECT_EQ(Vibrator::Enabled(), c.enabled) << c.name;  // kept from the first read
        Vibrator::SetEnabled(!c.enabled);
        EXPECT_EQ(Vibrator::Enabled(), !c.enabled) << c.name;
    }
}

TEST_F(VibratorTest, OtherPlatformsOnlyLogAndTheSecondPlatformDoesNothing) {
    Start();
    Runtime().App().platform = Engine::RuntimePlatform::LinuxPlayer;
    Vibrator::Vibrate(VibrationType::Medium);
    Vibrator::VibratePreset(VibrationPreset::Success);
    EXPECT_EQ(Log().Texts(),
              (std::vector<std::string>{Line("Vibrated: Medium"), Line("Vibration preset: Success")}));
    EXPECT_FALSE(Vibrator::CanVibrate());

    Log().Clear();
    Runtime().App().platform = Engine::RuntimePlatform::IPhonePlayer;
    Vibrator::Vibrate(VibrationType::Medium);
    Vibrator::VibratePreset(VibrationPreset::Success);
    EXPECT_TRUE(Log().Texts().empty());
    EXPECT_FALSE(Vibrator::CanVibrate());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(VibratorTest, PhoneErrorsReachVibrateButNeverVibratePreset) {
    // 9 is no predefined effect: the phone refuses it.
    Start({}, R"("Enabled": true, "AndroidVibrationEffectFallbacks": {"Heavy": 9})");
    EXPECT_THROW(Vibrator::Vibrate(VibrationType::Heavy), Sdk::JavaException);
    EXPECT_NO_THROW(Vibrator::VibratePreset(VibrationPreset::Error));
    EXPECT_NO_THROW(Runtime().StepSeconds(0.5));
    EXPECT_EQ(
        Log().Count(Line("Vibration step failed: java.lang.IllegalArgumentException: Unknown prebaked effect "
                         "type (value=9)")),
        3u);
    // A kind the map leaves out plays nothing.
    Vibrator::Vibrate(VibrationType::Medium);
    EXPECT_TRUE(Felt().empty());
}

TEST_F(VibratorTest, StartUpReportsInitializedAtOnce) {
    Start();
    Vibrator::Instance().Initialize();
    EXPECT_TRUE(Vibrator::Instance().Ready());
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                 Line("Initializing..."),
                                 Formatted("VIBRATOR", "Initialization complete with result: Initialized"),
                             }));
}

TEST_F(VibratorTest, LoadTimeEntryStartsOnlyWithAutoInitialize) {
    for (bool autoInitialize : {false, true}) {
        TearDown();
        SetUp();
        Start({}, autoInitialize ? R"("Enabled": true, "LogFlags": "All", "AutoInitialize": true)"
                                 : R"("Enabled": true, "LogFlags": "All")");
        Vibrator::RegisterLoadTimeEntries();
        EXPECT_TRUE(
            Pellmark::LoadTimeEntries::IsRegistered(Pellmark::LoadStage::BeforeFirstScene, "Vibrator"));
        Pellmark::LoadTimeEntries::RunBeforeFirstScene();
        EXPECT_EQ(Vibrator::Instance().Ready(), autoInitialize);
        EXPECT_EQ(Log().Contains(Line("Auto Initializing")), autoInitialize);
    }
}

}  // namespace
}  // namespace CorvaneGames::VibrationModule::Testing
