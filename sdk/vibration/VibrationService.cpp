/*
 * Imitates the phone's vibration API and keeps a list of the calls it received. A method that
 * stands for a phone call records it first and only then applies the checks that may throw, so
 * refused calls are listed too. The Create methods return effect objects, which Vibrate plays by
 * describing them in the record. Whether a call was felt is written into the newest record at the
 * end, and the query methods at the bottom filter that same list.
 */
#include "sdk/vibration/VibrationService.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/vibration/JavaException.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk {
namespace {

constexpr const char* kIllegalArgument = "java.lang.IllegalArgumentException";

template <class T>
std::string List(const std::vector<T>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(values[i]);
    }
    return text + "]";
}

// The ids below are consecutive but not in numeric order in this list; the check needs only the
// range 0 to 5.
bool IsPredefinedEffect(int effectId) {
    // EFFECT_CLICK, EFFECT_DOUBLE_CLICK, EFFECT_TICK, EFFECT_THUD, EFFECT_POP, EFFECT_HEAVY_CLICK
    return effectId >= 0 && effectId <= 5;
}

// Shared by waveform effects and by the vibrate call that takes a raw pattern. With three timings,
// repeat may be -1 (no repeat), 0, 1 or 2.
void CheckWaveform(const std::vector<int64_t>& timings, int repeat) {
    // Must be tested by itself: an empty list with repeat -1 would pass both checks that follow.
    if (timings.empty())
        throw JavaException(kIllegalArgument, "timings must not be empty");
    for (int64_t timing : timings) {
        if (timing < 0)
            throw JavaException(kIllegalArgument, "timings must all be >= 0");
    }
    // The cast keeps the comparison signed. Against an unsigned size, -1 would turn into a huge
    // number and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
        throw JavaException(kIllegalArgument, "repeat index must be within the bounds of the timings array");
    }
}

}  // namespace

VibrationService::VibrationService(Engine::Runtime& runtime) : runtime_(runtime) {}

VibrationService& VibrationService::Instance() {
    return Engine::Runtime::Current().GetService<VibrationService>();
}

// Appends one call, stamped with game time, real time and frame.
void VibrationService::Record(std::string method, std::string arguments, bool felt) {
    VibrationServiceCall call;
    call.method = std::move(method);
    call.arguments = std::move(arguments);
    call.felt = felt;
    call.gameTimeSec = runtime_.TimeData().time;
    call.realTimeSec = runtime_.RealtimeSinceStartup();
    call.frame = runtime_.TimeData().frameCount;
    calls_.push_back(std::move(call));
    // Trimming removes records from the front, so calls_.back() is still the call just added; the
    // methods that set felt afterwards rely on this. References to older records do not survive
    // it.
    KeepRecent(calls_);
}

// On a device at level 25, a method that needs 26 throws, as a missing Java method would. Callers
// record first, so the attempt stays visible.
void VibrationService::RequireApi(int level, std::string_view method) const {
    if (apiLevel_ < level) {
        throw JavaException("java.lang.NoSuchMethodError",
                            std::string(method) + " needs API level " + std::to_string(level) +
                                " (device: " + std::to_string(apiLevel_) + ")");
    }
}

// The fault makes the device look as if it had no vibrator, whatever hasVibrator_ says.
bool VibrationService::VibratorPresent() const {
    return hasVibrator_ && !runtime_.GetService<SdkFaultBoard>().Has(kStandInName, SdkFault::FailsToStart);
}

// Plays the part of a missing vibrate permission, so it is used by the vibrate and cancel calls
// and not by those that only build effects or ask about the device.
void VibrationService::ThrowIfTold(std::string_view method) const {
    if (runtime_.GetService<SdkFaultBoard>().Has(kStandInName, SdkFault::ThrowsFromCall))
        throw JavaException("java.lang.SecurityException",
                            std::string(method) + " requires android.permission.VIBRATE");
}

// Callers finish their checks before coming here, so a refused effect takes no id.
std::shared_ptr<VibrationEffectData> VibrationService::NewEffect(VibrationEffectData::Kind kind) {
    auto effect = std::make_shared<VibrationEffectData>();
    effect->kind = kind;
    effect->id = nextEffectId_++;
    return effect;
}

std::shared_ptr<VibrationEffectData> VibrationService::CreatePredefined(int effectId) {
    Record("VibrationEffect.createPredefined", std::to_string(effectId));
    // Comes before the argument check: on an older device a bad effect id is reported as a missing
    // method, not as an illegal argument.
    RequireApi(29, "VibrationEffect.createPredefined");
    if (!IsPredefinedEffect(effectId)) {
        throw JavaException(kIllegalArgument,
                            "Unknown prebaked effect type (value=" + std::to_string(effectId) + ")");
    }
    std::shared_ptr<VibrationEffectData> effect = NewEffect(VibrationEffectData::Kind::Predefined);
    effect->effectId = effectId;
    return effect;
}

std::shared_ptr<VibrationEffectData> VibrationService::CreateOneShot(int64_t milliseconds, int amplitude) {
    Record("VibrationEffect.createOneShot", std::to_string(milliseconds) + "," + std::to_string(amplitude));
    RequireApi(26, "VibrationEffect.createOneShot");
    if (milliseconds <= 0) {
        throw JavaException(kIllegalArgument,
                            "timing must be positive (timing=" + std::to_string(milliseconds) + ")");
    }
    // -1 stands for the default strength. 0 is refused here, although a waveform accepts it for a
    // silent step.
    if (amplitude != -1 && (amplitude < 1 || amplitude > 255)) {
        throw JavaException(
            kIllegalArgument,
            "amplitude must either be DEFAULT_AMPLITUDE, or between 1 and 255 inclusive (amplitude=" +
                std::to_string(amplitude) + ")");
    }
    std::shared_ptr<VibrationEffectData> effect = NewEffect(VibrationEffectData::Kind::OneShot);
    effect->durationMs = milliseconds;
    effect->amplitude = amplitude;
    return effect;
}

// Leaves amplitudes empty, which marks the effect as having none given.
std::shared_ptr<VibrationEffectData> VibrationService::CreateWaveform(const std::vector<int64_t>& timings,
                                                                      int repeat) {
    Record("VibrationEffect.createWaveform", List(timings) + "," + std::to_string(repeat));
    RequireApi(26, "VibrationEffect.createWaveform");
    CheckWaveform(timings, repeat);
    std::shared_ptr<VibrationEffectData> effect = NewEffect(VibrationEffectData::Kind::Waveform);
    effect->timings = timings;
    effect->repeat = repeat;
    return effect;
}

std::shared_ptr<VibrationEffectData> VibrationService::CreateWaveform(const std::vector<int64_t>& timings,
                                                                      const std::vector<int>& amplitudes,
                                                                      int repeat) {
    Record("VibrationEffect.createWaveform",
           List(timings) + "," + List(amplitudes) + "," + std::to_string(repeat));
    RequireApi(26, "VibrationEffect.createWaveform");
    // Runs before the lengths are compared, so two empty lists are reported as empty timings
    // rather than passing as equal.
    CheckWaveform(timings, repeat);
    if (amplitudes.size() != timings.size()) {
        throw JavaException(kIllegalArgument, "timing and amplitude arrays must be of equal length");
    }
    for (int amplitude : amplitudes) {
        if (amplitude != -1 && (amplitude < 0 || amplitude > 255)) {
            throw JavaException(kIllegalArgument,
                                "amplitudes must all be DEFAULT_AMPLITUDE or between 0 and 255 (amplitude=" +
                                    std::to_string(amplitude) + ")");
        }
    }
    std::shared_ptr<VibrationEffectData> effect = NewEffect(VibrationEffectData::Kind::Waveform);
    effect->timings = timings;
    effect->amplitudes = amplitudes;
    effect->repeat = repeat;
    return effect;
}

// The caller owns the builder, which reports its own calls back to this service.
std::unique_ptr<VibrationComposition> VibrationService::StartComposition() {
    Record("VibrationEffect.startComposition", "");
    RequireApi(30, "VibrationEffect.startComposition");
    return std::make_unique<VibrationComposition>(*this);
}

bool VibrationService::HasVibrator() {
    Record("Vibrator.hasVibrator", "");
    return VibratorPresent();
}

bool VibrationService::HasAmplitudeControl() {
    Record("Vibrator.hasAmplitudeControl", "");
    RequireApi(26, "Vibrator.hasAmplitudeControl");
    // Amplitude control is reported only while a vibrator is present.
    return VibratorPresent() && hasAmplitudeControl_;
}

void VibrationService::Vibrate(const VibrationEffectData& effect) {
    Record("Vibrator.vibrate", effect.Describe());
    RequireApi(26, "Vibrator.vibrate(VibrationEffect)");
    ThrowIfTold("Vibrator.vibrate");
    // Set last: if a check above throws, the record keeps the felt value that Record gave it.
    calls_.back().felt = VibratorPresent();
}

// Unlike the overload that takes an effect, this one and the pattern overload have no API level
// check.
void VibrationService::Vibrate(int64_t milliseconds) {
    Record("Vibrator.vibrate", std::to_string(milliseconds));
    ThrowIfTold("Vibrator.vibrate");
    calls_.back().felt = VibratorPresent();
}

void VibrationService::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Record("Vibrator.vibrate", List(pattern) + "," + std::to_string(repeat));
    // Checked ahead of the fault, so a bad pattern gives an illegal argument error even when the
    // fault is set.
    CheckWaveform(pattern, repeat);
    ThrowIfTold("Vibrator.vibrate");
    calls_.back().felt = VibratorPresent();
}

void VibrationService::Cancel() {
    Record("Vibrator.cancel", "");
    ThrowIfTold("Vibrator.cancel");
}

// Does not consult the throwing fault, since haptic feedback through a view needs no vibrate
// permission on Android. Without a vibrator it returns false instead of throwing.
bool VibrationService::PerformHapticFeedback(int feedbackConstant) {
    Record("View.performHapticFeedback", std::to_string(feedbackConstant));
    const bool felt = VibratorPresent();
    calls_.back().felt = felt;
    return felt;
}

// Returns copies, taken from the calls still kept; ones already trimmed by Record are missing.
std::vector<VibrationServiceCall> VibrationService::Felt() const {
    std::vector<VibrationServiceCall> felt;
    for (const VibrationServiceCall& call : calls_) {
        if (call.felt)
            felt.push_back(call);
    }
    return felt;
}

std::vector<std::string> VibrationService::CallTexts() const {
    std::vector<std::string> texts;
    for (const VibrationServiceCall& call : calls_)
        texts.push_back(call.Text());
    return texts;
}

std::vector<std::string> VibrationService::FeltTexts() const {
    std::vector<std::string> texts;
    for (const VibrationServiceCall& call : calls_) {
        if (call.felt)
            texts.push_back(call.Text());
    }
    return texts;
}

// Compares the whole name, so overloads recorded under one name are counted together, and refused
// calls count as well. The number covers kept calls only and can therefore drop after a trim.
int VibrationService::CountCalls(std::string_view method) const {
    int count = 0;
    for (const VibrationServiceCall& call : calls_) {
        if (call.method == method)
            ++count;
    }
    return count;
}

}  // namespace Sdk
