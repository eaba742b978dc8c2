#include "modules/vibration/VibratorConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/vibration/VibrationTestFixture.h"
#include "modules/vibration/Vibrator.h"

namespace CorvaneGames::VibrationModule::Testing {
namespace {

using Android::HapticFeedbackConstants;
using Android::VibrationEffectConstants;

class VibratorConfigTest : public VibrationTestFixture {};

void ExpectCodeDefaults(const VibratorConfig& config) {
    EXPECT_TRUE(config.Enabled());
    EXPECT_EQ(config.LogFlags(), Utilities::LogFlags::Error);
    EXPECT_FALSE(config.InternetRequired());
    const std::vector<VibrationSequence> error = {
        {VibrationType::Heavy, 0.0f}, {VibrationType::Heavy, 0.15f}, {VibrationType::Heavy, 0.15f}};
    const std::vector<VibrationSequence> success = {{VibrationType::Light, 0.0f},
                                                    {VibrationType::Heavy, 0.15f}};
    const std::vector<VibrationSequence> warning = {{VibrationType::Heavy, 0.0f},
                                                    {VibrationType::Light, 0.15f}};
    ASSERT_NE(config.PresetFallback(VibrationPreset::Error), nullptr);
    EXPECT_EQ(*config.PresetFallback(VibrationPreset::Error), error);
    EXPECT_EQ(*config.PresetFallback(VibrationPreset::Success), success);
    EXPECT_EQ(*config.PresetFallback(VibrationPreset::Warning), warning);
    EXPECT_EQ(config.EffectFallback(VibrationType::Soft), VibrationEffectConstants::EFFECT_TICK);
    EXPECT_EQ(config.EffectFallback(VibrationType::Medium), VibrationEffectConstants::EFFECT_CLICK);
    EXPECT_EQ(config.EffectFallback(VibrationType::Rigid), VibrationEffectConstants::EFFECT_HEAVY_CLICK);
    EXPECT_EQ(config.HapticFallback(VibrationEffectConstants::EFFECT_TICK),
              HapticFeedbackConstants::LONG_PRESS);
    EXPECT_EQ(config.HapticFallback(VibrationEffectConstants::EFFECT_DOUBLE_CLICK),
              HapticFeedbackConstants::VIRTUAL_KEY);
    EXPECT_EQ(config.ImpactFeedbackFor(VibrationType::Rigid), iOS::ImpactFeedback::Rigid);
    EXPECT_EQ(config.NotificationFeedbackFor(VibrationPreset::Warning), iOS::NotificationFeedback::Warning);
}

TEST_F(VibratorConfigTest, CodeDefaultsAndTheShippedAssetAgree) {
    ExpectCodeDefaults(VibratorConfig());
    std::ifstream shipped(std::string(QUIVER_SOURCE_DIR) + "/assets/Config/VibratorConfig.json");
    ASSERT_TRUE(shipped.good());
    std::stringstream text;
    text << shipped.rdbuf();
    WriteAsset("Config/VibratorConfig", text.str());
    StartRuntime();
    ASSERT_NE(Vibrator::Config(), nullptr);
    ExpectCodeDefaults(*Vibrator::Config());
    EXPECT_TRUE(Vibrator::Config()->AutoInitialize);
}

TEST_F(VibratorConfigTest, AnAssetMapReplacesTheDefaultAndUnknownKeysAreDropped) {
    Start({}, R"("AndroidVibrationEffectFallbacks": {"Medium": "EFFECT_TICK", "Loud": "EFFECT_CLICK"},
                "AndroidVibrationPresetFallbacks": {"Success": {"Sequence": [{"VibrationType": "Rigid", "Delay": 0.5}]}})");
    const VibratorConfig* config = Vibrator::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->EffectFallback(VibrationType::Medium), VibrationEffectConstants::EFFECT_TICK);
    EXPECT_EQ(config->EffectFallback(VibrationType::Heavy), std::nullopt);
    EXPECT_EQ(config->AndroidVibrationEffectFallbacks.size(), 1u);
    EXPECT_EQ(config->PresetFallback(VibrationPreset::Error), nullptr);
    EXPECT_EQ(*config->PresetFallback(VibrationPreset::Success),
              (std::vector<VibrationSequence>{{VibrationType::Rigid, 0.5f}}));
    EXPECT_TRUE(Log().Contains(
        Engine::LogLevel::Error,
        "VibratorConfig \"Config/VibratorConfig\": AndroidVibrationEffectFallbacks has the key "
        "\"Loud\", which names no entry; it is ignored"));
    EXPECT_EQ(config->HapticFallback(VibrationEffectConstants::EFFECT_CLICK),
              HapticFeedbackConstants::VIRTUAL_KEY);
}

}  // namespace
}  // namespace CorvaneGames::VibrationModule::Testing
