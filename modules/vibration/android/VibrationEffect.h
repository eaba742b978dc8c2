#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "modules/vibration/android/VibrationEffectConstants.h"
#include "sdk/vibration/VibrationEffectData.h"
#include "sdk/vibration/VibrationService.h"

namespace CorvaneGames::VibrationModule::Android {

// Thin wrappers over the phone's VibrationEffect and the vibrator service. Errors of the phone
// (Sdk::JavaException) reach the caller.
class VibrationEffect {
public:
    static constexpr int DEFAULT_AMPLITUDE = -1;

    // Below API level 29: false and nothing else. Else createPredefined(effect) is played and the answer is
    // true whatever that play did (so no fallback runs on a device without a vibrator).
    static bool VibratePredefined(VibrationEffectConstants effectID);
    // Amplitude: DEFAULT_AMPLITUDE or 1..255, else ArgumentOutOfRangeException on "amplitude" (0 is
    // refused too: the phone rejects it). Without amplitude control 255 is passed. When the effect cannot
    // be played (old device, no vibrator) the legacy vibrate with the duration.
    static bool VibrateOneShot(int64_t milliseconds, int amplitude);
    // createWaveform(timings, repeat), else the legacy pattern vibrate.
    static bool VibrateWaveform(const std::vector<int64_t>& timings, int repeat);
    // With amplitude control: every amplitude DEFAULT_AMPLITUDE or 0..255 (else the amplitude error) and
    // createWaveform(timings, amplitudes, repeat) without a legacy fallback. Without it: the two-argument
    // form.
    static bool VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                int repeat);
    static void Cancel();
    static bool CanVibrate();

private:
    using EffectFactory = std::function<std::shared_ptr<Sdk::VibrationEffectData>(Sdk::VibrationService&)>;

    // Below API level 26 or without a vibrator false; else the effect is made, handed to vibrate and true.
    static bool VibrateInternal(const EffectFactory& create);
};

}  // namespace CorvaneGames::VibrationModule::Android
