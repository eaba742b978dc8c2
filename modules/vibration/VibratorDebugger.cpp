/*
 * Builds the rows and test buttons of the vibration debug page. Kind and preset buttons go through
 * Vibrator and so obey its enabled flag and platform choice, while the effect and view feedback
 * buttons call the Android wrappers directly, bypassing both. The priority restarts at a fixed
 * number for each group, which keeps the groups' ranges apart.
 */
#include "modules/vibration/VibratorDebugger.h"

#include <climits>
#include <string>

#include "engine/core/Application.h"
#include "modules/vibration/Vibrator.h"
#include "modules/vibration/android/HapticFeedback.h"
#include "modules/vibration/android/VibrationEffect.h"

namespace CorvaneGames::VibrationModule {

void VibratorDebugger::InitializeRequiredParameters() {
    // The framework's own rows are added first; the row below takes the first priority meant for a
    // module's own.
    ModuleDebugger::InitializeRequiredParameters();
    AddRequiredView<bool>(
        "CanVibrate", [] { return Vibrator::CanVibrate(); }, {}, kFirstOwnRequiredPriority);
}

void VibratorDebugger::InitializeOptionalParameters() {
    // The six kinds take priorities 1 to 6, so up to three more fit before the presets begin at
    // 10.
    int priority = 1;
    for (VibrationType type : {VibrationType::Soft, VibrationType::Selection, VibrationType::Light,
                               VibrationType::Medium, VibrationType::Rigid, VibrationType::Heavy}) {
        // The lambda copies the kind, because the button is pressed long after the loop variable
        // is gone.
        AddOptionalButton(
            "Vibrate" + std::string(Engine::EnumName(type)), [type] { Vibrator::Vibrate(type); }, priority++);
    }
    priority = 10;
    for (VibrationPreset preset :
         {VibrationPreset::Success, VibrationPreset::Warning, VibrationPreset::Error}) {
        AddOptionalButton(
            "VibratePreset" + std::string(Engine::EnumName(preset)),
            [preset] { Vibrator::VibratePreset(preset); }, priority++);
    }
    using Android::VibrationEffectConstants;
    // Four effects take 20 to 23. The buttons show the plain enumerator name, such as EFFECT_TICK.
    priority = 20;
    for (VibrationEffectConstants effect :
         {VibrationEffectConstants::EFFECT_CLICK, VibrationEffectConstants::EFFECT_TICK,
          VibrationEffectConstants::EFFECT_HEAVY_CLICK, VibrationEffectConstants::EFFECT_DOUBLE_CLICK}) {
        AddOptionalButton(
            std::string(Engine::EnumName(effect)),
            [effect] { Android::VibrationEffect::VibratePredefined(effect); }, priority++);
    }
    using Android::HapticFeedbackConstants;
    struct FeedbackButton {
        const char* name;
        HapticFeedbackConstants key;
    };
    // KEYBOARD_PRESS has no row of its own; its value equals KEYBOARD_TAP's, so the call would be
    // identical.
    const FeedbackButton feedbackButtons[] = {
        {"HF_LONG_PRESS", HapticFeedbackConstants::LONG_PRESS},
        {"HF_VIRTUAL_KEY", HapticFeedbackConstants::VIRTUAL_KEY},
        {"HF_CONTEXT_CLICK", HapticFeedbackConstants::CONTEXT_CLICK},
        {"HF_KEYBOARD_TAP", HapticFeedbackConstants::KEYBOARD_TAP},
        {"HF_CLOCK_TICK", HapticFeedbackConstants::CLOCK_TICK},
        {"HF_KEYBOARD_RELEASE", HapticFeedbackConstants::KEYBOARD_RELEASE},
        {"HF_TEXT_HANDLE_MOVE", HapticFeedbackConstants::TEXT_HANDLE_MOVE},
        {"HF_GESTURE_START", HapticFeedbackConstants::GESTURE_START},
        {"HF_GESTURE_END", HapticFeedbackConstants::GESTURE_END},
        {"HF_CONFIRM", HapticFeedbackConstants::CONFIRM},
        {"HF_REJECT", HapticFeedbackConstants::REJECT},
        {"HF_VIRTUAL_KEY_RELEASE", HapticFeedbackConstants::VIRTUAL_KEY_RELEASE},
    };
    priority = 30;
    for (const FeedbackButton& button : feedbackButtons) {
        // Copied out so that the lambda does not refer to the local array, which ends with this
        // method.
        const HapticFeedbackConstants key = button.key;
        AddOptionalButton(
            button.name, [key] { Android::HapticFeedback::Feedback(key); }, priority++);
    }
}

}  // namespace CorvaneGames::VibrationModule
