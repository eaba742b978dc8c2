/*
 * Turns a request for a haptic kind, a preset or a list of steps into calls on the current
 * platform, with the configuration's maps choosing what is played. On Android a preset becomes a
 * sequence, and each step comes back through Vibrate, either at once or from a coroutine; on iOS
 * it is a single notification feedback. The enabled flag is shared through the framework scope and
 * tested again by each step, so switching it off also silences steps that are still waiting.
 */
#include "modules/vibration/Vibrator.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/routines/Routine.h"
#include "framework/core/FrameworkScope.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/vibration/android/HapticFeedback.h"
#include "modules/vibration/android/VibrationEffect.h"
#include "modules/vibration/ios/TapticEngine.h"

namespace CorvaneGames::VibrationModule {
namespace {

// An empty optional means the configuration has not been asked yet, which a plain bool could not
// tell apart from disabled.
struct EnabledState {
    std::optional<bool> enabled;
};

EnabledState& EnabledValue() {
    return Pellmark::FrameworkScope::Get<EnabledState>();
}

void LogStepFailure(const std::exception& error) {
    Vibrator::Instance().Logger().Error(std::string("Vibration step failed: ") + error.what());
}

// One step of a sequence: like a delayed call, its failure is logged and never reaches whoever started it.
void VibrateStep(VibrationType type) {
    // The catch sits around the single step because the first steps can play inside
    // VibrateSequence's loop, where an escaping exception would keep the later steps from being
    // started.
    try {
        Vibrator::Vibrate(type);
    } catch (const std::exception& error) {
        LogStepFailure(error);
    }
}

// A step that waits in scaled game time.
Engine::Routine DelayedVibrate(double delaySec, VibrationType type) {
    co_await Engine::WaitForSeconds{delaySec};
    VibrateStep(type);
}

}  // namespace

bool Vibrator::Enabled() {
    EnabledState& state = EnabledValue();
    if (!state.enabled) {
        VibratorConfig* config = Config();
        // A missing configuration stores false as well, so one that turns up later changes nothing
        // until SetEnabled is called.
        state.enabled = config != nullptr && config->Enabled();
    }
    return *state.enabled;
}

void Vibrator::SetEnabled(bool enabled) {
    EnabledValue().enabled = enabled;
}

bool Vibrator::CanVibrate() {
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android)
        return false;
    return Android::VibrationEffect::CanVibrate();
}

void Vibrator::Vibrate(VibrationType type) {
    if (!Enabled())
        return;
    VibratorConfig* config = Config();
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::IPhonePlayer:
            if (config == nullptr)
                return;
            if (auto feedback = config->ImpactFeedbackFor(type))
                iOS::TapticEngine::Impact(*feedback);
            return;
        case Engine::RuntimePlatform::Android: {
            if (config == nullptr)
                return;
            std::optional<Android::VibrationEffectConstants> effect = config->EffectFallback(type);
            if (!effect)
                return;
            // The second lookup is keyed by the effect, not the kind: with the default maps Medium
            // gives EFFECT_CLICK, and when that is not played, VIRTUAL_KEY goes to the view.
            if (Android::VibrationEffect::VibratePredefined(*effect))
                return;
            if (auto feedback = config->HapticFallback(*effect))
                Android::HapticFeedback::Feedback(*feedback);
            return;
        }
        default:
            Instance().Logger().Debug("Vibrated: " + std::string(Engine::EnumName(type)));
            return;
    }
}

void Vibrator::VibratePreset(VibrationPreset preset) {
    if (!Enabled())
        return;
    try {
        VibratorConfig* config = Config();
        switch (Engine::Application::Platform()) {
            case Engine::RuntimePlatform::IPhonePlayer:
                if (config == nullptr)
                    return;
                if (auto feedback = config->NotificationFeedbackFor(preset))
                    iOS::TapticEngine::Notify(*feedback);
                return;
            case Engine::RuntimePlatform::Android:
                if (config == nullptr)
                    return;
                if (const std::vector<VibrationSequence>* steps = config->PresetFallback(preset)) {
                    // The steps still belong to the configuration's map; the coroutines get their
                    // delay and kind by value, so none of them holds on to this list.
                    VibrateSequence(*steps);
                }
                return;
            default:
                Instance().Logger().Debug("Vibration preset: " + std::string(Engine::EnumName(preset)));
                return;
        }
    } catch (const std::exception& error) {
        LogStepFailure(error);
    }
}

void Vibrator::VibrateSequence(const std::vector<VibrationSequence>& sequence) {
    if (!Enabled() || sequence.empty())
        return;
    double total = 0.0;
    for (const VibrationSequence& step : sequence)
        total += step.Delay;
    // Walk back from the last step: it fires after the whole sum, each earlier one its own delay sooner.
    std::vector<double> fireAt(sequence.size());
    // For the default Error preset with delays 0, 0.15 and 0.15 the total is about 0.30, and the
    // walk yields 0.30, 0.15 and 0 from last to first.
    double t = total;
    for (size_t i = sequence.size(); i-- > 0;) {
        // Negative delays or rounding in the subtraction can push a time below zero; such a step
        // counts as due now.
        fireAt[i] = t < 0.0 ? 0.0 : t;
        t -= sequence[i].Delay;
    }
    // Started in step order, so steps due in the same frame fire in order.
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (fireAt[i] <= 0.0) {
            VibrateStep(sequence[i].VibrationType);
        } else {
            Pellmark::Coroutines::Start(DelayedVibrate(fireAt[i], sequence[i].VibrationType));
        }
    }
}

void Vibrator::Initialize(Pellmark::SetResult setResult) {
    // Nothing is loaded here, since the play methods fetch the configuration themselves when
    // called.
    setResult(Pellmark::InitializationResult::Initialized);
}

void Vibrator::Inject() {
    AutoInitializeFromLoad();
}

void Vibrator::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "Vibrator", &Vibrator::Inject,
                                        Pellmark::LoadOrder::kModules);
}

}  // namespace CorvaneGames::VibrationModule
