/*
 * Builds vibration effects and hands them to the vibrator service. The public calls wrap their
 * effect in a factory, and VibrateInternal runs that factory only after the device checks have
 * passed. The one-shot and the waveform without amplitudes turn to LegacyVibration when
 * VibrateInternal answers false.
 */
#include "modules/vibration/android/VibrationEffect.h"

#include "modules/vibration/ArgumentOutOfRangeException.h"
#include "modules/vibration/android/CommonClasses.h"
#include "modules/vibration/android/LegacyVibration.h"

namespace CorvaneGames::VibrationModule::Android {
namespace {

constexpr const char* kAmplitudeRange = "amplitude must be between -1 and 255";

void CheckAmplitude(int amplitude) {
    if (amplitude < -1 || amplitude > 255)
        throw ArgumentOutOfRangeException("amplitude", kAmplitudeRange);
}

}  // namespace

bool VibrationEffect::VibrateInternal(const EffectFactory& create) {
    if (!CommonClasses::SupportVibrationEffect() || !CommonClasses::HasVibrator())
        return false;
    Sdk::VibrationService& service = CommonClasses::VibratorService();
    // The factory runs here, before VibrateInternal returns, and is not stored, so the waveform
    // lambdas may capture their vectors by reference.
    std::shared_ptr<Sdk::VibrationEffectData> effect = create(service);
    service.Vibrate(*effect);
    return true;
}

bool VibrationEffect::VibratePredefined(VibrationEffectConstants effectID) {
    if (!CommonClasses::SupportPredefinedEffect())
        return false;
    const int id = static_cast<int>(effectID);
    VibrateInternal([id](Sdk::VibrationService& service) { return service.CreatePredefined(id); });
    return true;
}

bool VibrationEffect::VibrateOneShot(int64_t milliseconds, int amplitude) {
    // The range check comes before any device check, so 300 throws even on a phone that would
    // ignore amplitudes.
    CheckAmplitude(amplitude);
    if (amplitude == 0) {
        // The phone refuses a one-shot of amplitude 0; refuse it here with the caller's error instead.
        throw ArgumentOutOfRangeException("amplitude", "amplitude must be -1 (default) or between 1 and 255");
    }
    // Without amplitude control any accepted strength becomes full strength: 40 is passed as 255,
    // and so is -1.
    const int passed = CommonClasses::HasAmplitudeControl() ? amplitude : 255;
    const bool played = VibrateInternal([milliseconds, passed](Sdk::VibrationService& service) {
        return service.CreateOneShot(milliseconds, passed);
    });
    if (played)
        return true;
    // The legacy call takes only the duration, so the amplitude is lost here. With no vibrator it
    // answers false as well.
    return LegacyVibration::VibrateInternal(milliseconds);
}

bool VibrationEffect::VibrateWaveform(const std::vector<int64_t>& timings, int repeat) {
    const bool played = VibrateInternal([&timings, repeat](Sdk::VibrationService& service) {
        return service.CreateWaveform(timings, repeat);
    });
    if (played)
        return true;
    return LegacyVibration::VibrateInternal(timings, repeat);
}

bool VibrationEffect::VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                      int repeat) {
    // This path drops the amplitudes before they are checked, so an out-of-range value throws only
    // on phones with amplitude control.
    if (!CommonClasses::HasAmplitudeControl())
        return VibrateWaveform(timings, repeat);
    for (int amplitude : amplitudes)
        CheckAmplitude(amplitude);
    return VibrateInternal([&timings, &amplitudes, repeat](Sdk::VibrationService& service) {
        return service.CreateWaveform(timings, amplitudes, repeat);
    });
}

void VibrationEffect::Cancel() {
    CommonClasses::VibratorService().Cancel();
}

bool VibrationEffect::CanVibrate() {
    return CommonClasses::HasVibrator();
}

}  // namespace CorvaneGames::VibrationModule::Android
