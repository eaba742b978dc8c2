#pragma once

#include <vector>

#include "framework/modules/Module.h"
#include "modules/vibration/VibrationPreset.h"
#include "modules/vibration/VibrationSequence.h"
#include "modules/vibration/VibrationType.h"
#include "modules/vibration/VibratorConfig.h"
#include "modules/vibration/VibratorDebugger.h"

namespace CorvaneGames::VibrationModule {

// The haptics module. A kind is played on the phone as a predefined effect (API level 29 and later) or as
// the player view's haptic feedback (older devices), through the configuration's maps; a preset is a timed
// sequence of kinds whose steps wait in scaled game time (they stand still while the time scale is 0).
// The second platform's engine does nothing, and other platforms only write debug lines. Every play
// request honours Enabled, nothing else; playing does not need a finished start-up.
class Vibrator : public Pellmark::Module<Vibrator, VibratorConfig, VibratorDebugger> {
public:
    using Module::Initialize;

    // Read from the configuration's Enabled on first use and kept (false without a configuration); the
    // setter replaces it for the rest of the session and is not stored.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // On Android whether the phone has a vibrator; false elsewhere.
    static bool CanVibrate();

    // Plays one kind. Errors of the phone reach the caller.
    static void Vibrate(VibrationType type);
    // Plays the preset's steps; never throws (a failing step is logged).
    static void VibratePreset(VibrationPreset preset);
    // Step i fires at the sum of the delays of steps 0..i (seconds of game time; the step with no wait plays
    // inside the call); each step checks Enabled and the platform again when it fires. A failing step is
    // logged and does not stop the others.
    static void VibrateSequence(const std::vector<VibrationSequence>& sequence);

    // The load-time entry (before the first scene): with AutoInitialize, "Auto Initializing" and Initialize.
    static void Inject();
    // Registers Inject with the framework's load-time entries.
    static void RegisterLoadTimeEntries();

protected:
    // Reports Initialized at once.
    void Initialize(Pellmark::SetResult setResult) override;
};

}  // namespace CorvaneGames::VibrationModule
