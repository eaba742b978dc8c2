#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"
#include "modules/vibration/VibrationPreset.h"
#include "modules/vibration/VibrationSequence.h"
#include "modules/vibration/VibrationSequenceStorage.h"
#include "modules/vibration/VibrationType.h"
#include "modules/vibration/android/HapticFeedbackConstants.h"
#include "modules/vibration/android/VibrationEffectConstants.h"
#include "modules/vibration/ios/ImpactFeedback.h"
#include "modules/vibration/ios/NotificationFeedback.h"

namespace CorvaneGames::VibrationModule {

// The vibration module's configuration ("Config/VibratorConfig"). It needs no network and has no remote
// settings. The three Android maps are stored in the asset keyed by enumerator name
// ({"Soft": "EFFECT_TICK", ...}); an asset map replaces the code's default map as a whole, and a key that
// names no enumerator is logged and dropped when the asset loads. The two iOS maps live in code only.
class VibratorConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(VibratorConfig)

public:
    VibratorConfig();

    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;

    std::map<VibrationType, iOS::ImpactFeedback> IOSImpactFeedbacks;
    std::map<VibrationPreset, iOS::NotificationFeedback> IOSNotificationFeedbacks;
    // Preset name -> its steps.
    std::map<std::string, VibrationSequenceStorage> AndroidVibrationPresetFallbacks;
    // Haptic kind name -> predefined effect.
    std::map<std::string, Android::VibrationEffectConstants> AndroidVibrationEffectFallbacks;
    // Predefined effect name -> view haptic feedback for devices without predefined effects.
    std::map<std::string, Android::HapticFeedbackConstants> AndroidHapticFeedbackFallbacks;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return false; }

    // Typed lookups of the maps; none when the map has no entry.
    const std::vector<VibrationSequence>* PresetFallback(VibrationPreset preset) const;
    std::optional<Android::VibrationEffectConstants> EffectFallback(VibrationType type) const;
    std::optional<Android::HapticFeedbackConstants> HapticFallback(
        Android::VibrationEffectConstants effect) const;
    std::optional<iOS::ImpactFeedback> ImpactFeedbackFor(VibrationType type) const;
    std::optional<iOS::NotificationFeedback> NotificationFeedbackFor(VibrationPreset preset) const;

    static void DescribeFields(Engine::FieldTableBuilder<VibratorConfig>& t);

    bool ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) override;
};

}  // namespace CorvaneGames::VibrationModule
