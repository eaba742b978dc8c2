/*
 * Drives the static vibration calls and reads back what reached the phone service. The fixture
 * writes a config asset before a test makes its first call. The player's setting gates the calls,
 * and an exception from the phone ends up in the log instead of the caller.
 */
#include "game/flow/services/VibrationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/PlayerData.h"
#include "sdk/vibration/VibrationService.h"

namespace GameFlowTesting {
namespace {

using CorvaneGames::VibrationModule::VibrationPreset;
using CorvaneGames::VibrationModule::VibrationType;
using Managers::VibrationManager;

class VibrationManagerTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        WriteAsset("Config/VibratorConfig", R"({"type": "VibratorConfig", "fields": {"Enabled": true}})");
    }
    std::vector<std::string> Felt() { return Sdk::VibrationService::Instance().FeltTexts(); }
};

TEST_F(VibrationManagerTest, PlaysOnlyWhileThePlayersSettingIsOn) {
    VibrationManager::Haptic(VibrationType::Medium);
    VibrationManager::VibrateHigh(VibrationPreset::Success);
    StepSeconds(0.2);
    // Two requests give three vibrations, compared in order. The step beforehand leaves time for
    // effects that do not play at once.
    EXPECT_EQ(Felt(),
              (std::vector<std::string>{"Vibrator.vibrate(predefined(0))", "Vibrator.vibrate(predefined(2))",
                                        "Vibrator.vibrate(predefined(5))"}));

    // Without this the three entries above would still be in the list and the emptiness check
    // below would fail.
    Sdk::VibrationService::Instance().ClearCalls();
    Models::PlayerData::SetVibrationEnabled(false);
    VibrationManager::Haptic(VibrationType::Heavy);
    VibrationManager::VibrateHigh(VibrationPreset::Error);
    StepSeconds(0.5);
    EXPECT_TRUE(Felt().empty());
}

TEST_F(VibrationManagerTest, APhoneFailureIsLoggedNotThrown) {
    // Replaces the fixture's config. The fallback 9 for Rigid is what the phone side rejects with
    // the exception named in the log.
    WriteAsset("Config/VibratorConfig",
               R"({"type": "VibratorConfig", "fields": {"AndroidVibrationEffectFallbacks": {"Rigid": 9}}})");
    EXPECT_NO_THROW(VibrationManager::Haptic(VibrationType::Rigid));
    EXPECT_TRUE(
        Log().ContainsFragment("VibrationManager: the haptic failed: java.lang.IllegalArgumentException"));
}

}  // namespace
}  // namespace GameFlowTesting
