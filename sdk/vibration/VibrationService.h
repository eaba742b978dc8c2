#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/vibration/VibrationComposition.h"
#include "sdk/vibration/VibrationEffectData.h"
#include "sdk/vibration/VibrationServiceCall.h"

namespace Engine {
class Runtime;
}

namespace Sdk {

// The headless phone's vibration classes: the device's API level (Build.VERSION.SDK_INT), the vibrator
// system service, the VibrationEffect factory methods and the player view's haptic feedback. Nothing is
// felt; every call is recorded (Calls()) with the game time, real time and frame it happened at.
//
// The stand-in keeps the phone's rules: a method that the device's API level does not have throws
// NoSuchMethodError (VibrationEffect and vibrate(effect) and hasAmplitudeControl from 26,
// createPredefined from 29, startComposition from 30); factory arguments the phone refuses throw
// IllegalArgumentException (a one-shot's amplitude must be -1 or 1..255, a waveform's -1 or 0..255, a
// duration must be positive, a waveform's repeat index must lie inside it). Without a vibrator the
// vibrate calls do nothing but are still recorded (not felt). Errors are thrown as JavaException.
//
// Faults (SdkFaultBoard, under "Vibration"): the phone has no vibrator service (as without a vibrator), or
// the vibrator's vibrate and cancel calls throw java.lang.SecurityException (the permission is missing).
//
// One service per runtime (Instance()); tests set the device up before the code under test runs.
class VibrationService {
public:
    static constexpr int kDefaultApiLevel = 33;
    static constexpr std::string_view kStandInName = "Vibration";

    explicit VibrationService(Engine::Runtime& runtime);
    VibrationService(const VibrationService&) = delete;
    VibrationService& operator=(const VibrationService&) = delete;

    // The current runtime's phone (made on first use).
    static VibrationService& Instance();

    // The device.
    int ApiLevel() const { return apiLevel_; }
    void SetApiLevel(int apiLevel) { apiLevel_ = apiLevel; }
    void SetHasVibrator(bool hasVibrator) { hasVibrator_ = hasVibrator; }
    void SetHasAmplitudeControl(bool hasAmplitudeControl) { hasAmplitudeControl_ = hasAmplitudeControl; }

    // android.os.VibrationEffect.
    std::shared_ptr<VibrationEffectData> CreatePredefined(int effectId);
    std::shared_ptr<VibrationEffectData> CreateOneShot(int64_t milliseconds, int amplitude);
    std::shared_ptr<VibrationEffectData> CreateWaveform(const std::vector<int64_t>& timings, int repeat);
    std::shared_ptr<VibrationEffectData> CreateWaveform(const std::vector<int64_t>& timings,
                                                        const std::vector<int>& amplitudes, int repeat);
    std::unique_ptr<VibrationComposition> StartComposition();

    // android.os.Vibrator (the "vibrator" system service).
    bool HasVibrator();
    bool HasAmplitudeControl();
    void Vibrate(const VibrationEffectData& effect);
    void Vibrate(int64_t milliseconds);                             // legacy
    void Vibrate(const std::vector<int64_t>& pattern, int repeat);  // legacy
    void Cancel();

    // android.view.View.performHapticFeedback on the player's view; true when feedback was given.
    bool PerformHapticFeedback(int feedbackConstant);

    // What was recorded.
    const std::vector<VibrationServiceCall>& Calls() const { return calls_; }
    // The calls that vibrated or gave feedback, in order.
    std::vector<VibrationServiceCall> Felt() const;
    // Text() of every call / of every felt call.
    std::vector<std::string> CallTexts() const;
    std::vector<std::string> FeltTexts() const;
    int CountCalls(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

private:
    friend class VibrationComposition;

    void Record(std::string method, std::string arguments, bool felt = false);
    void RequireApi(int level, std::string_view method) const;
    bool VibratorPresent() const;
    void ThrowIfTold(std::string_view method) const;
    std::shared_ptr<VibrationEffectData> NewEffect(VibrationEffectData::Kind kind);

    Engine::Runtime& runtime_;
    int apiLevel_ = kDefaultApiLevel;
    bool hasVibrator_ = true;
    bool hasAmplitudeControl_ = true;
    uint64_t nextEffectId_ = 1;
    std::vector<VibrationServiceCall> calls_;
};

}  // namespace Sdk
