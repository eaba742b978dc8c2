#include "modules/vibration/VibratorDebugger.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/debug/DebugPanel.h"
#include "modules/vibration/VibrationTestFixture.h"
#include "modules/vibration/Vibrator.h"

namespace CorvaneGames::VibrationModule::Testing {
namespace {

class VibratorDebuggerTest : public VibrationTestFixture {
protected:
    Engine::DebugPanel& Panel() { return Engine::DebugPanel::Current(); }

    void BuildPage() {
        Panel().Initialize();
        Vibrator::Instance().Initialize();
        Runtime().StepSeconds(3.1);
        ASSERT_TRUE(VibratorDebugger::Instance().IsBuilt());
    }
};

TEST_F(VibratorDebuggerTest, CanVibrateRowFollowsTheFrameworkRows) {
    Start({33, false});
    BuildPage();
    auto row = Panel().Find("Vibrator", "CanVibrate");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SortPriority(), INT_MIN + 5);
    EXPECT_TRUE(row->IsReadOnly());
    EXPECT_EQ(row->ValueText(), "False");
}

struct ButtonCase {
    const char* name;
    int priority;
    const char* felt;
};

TEST_F(VibratorDebuggerTest, ButtonsPlayTheirHapticsAndEffectButtonsIgnoreEnabled) {
    const ButtonCase cases[] = {
        {"VibrateSoft", 1, "Vibrator.vibrate(predefined(2))"},
        {"VibrateHeavy", 6, "Vibrator.vibrate(predefined(5))"},
        {"VibratePresetSuccess", 10, "Vibrator.vibrate(predefined(2))"},
        {"VibratePresetError", 12, "Vibrator.vibrate(predefined(5))"},
        {"EFFECT_CLICK", 20, "Vibrator.vibrate(predefined(0))"},
        {"EFFECT_DOUBLE_CLICK", 23, "Vibrator.vibrate(predefined(1))"},
        {"HF_LONG_PRESS", 30, "View.performHapticFeedback(0)"},
        {"HF_KEYBOARD_TAP", 33, "View.performHapticFeedback(3)"},
        {"HF_VIRTUAL_KEY_RELEASE", 41, "View.performHapticFeedback(8)"},
    };
    Start();
    BuildPage();
    ASSERT_TRUE(Panel().Press("Vibrator", "ExpandOptions"));
    for (const ButtonCase& c : cases) {
        auto button = Panel().Find("Vibrator", c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->SortPriority(), c.priority) << c.name;
        Service().ClearCalls();
        ASSERT_TRUE(Panel().Press("Vibrator", c.name));
        ASSERT_FALSE(Felt().empty()) << c.name;
        EXPECT_EQ(Felt().front(), c.felt) << c.name;
    }
    Vibrator::SetEnabled(false);
    Service().ClearCalls();
    Panel().Press("Vibrator", "VibrateMedium");
    Panel().Press("Vibrator", "EFFECT_TICK");
    Panel().Press("Vibrator", "HF_CONFIRM");
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate(predefined(2))",
                                                "View.performHapticFeedback(16)"}));
}

}  // namespace
}  // namespace CorvaneGames::VibrationModule::Testing
