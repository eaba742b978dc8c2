/*
 * Answers questions about the device's vibrator and remembers each answer in a cache held by the
 * framework scope, so the service is asked once per value while that cache lives.
 */
#include "modules/vibration/android/CommonClasses.h"

#include <optional>

#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::VibrationModule::Android {
namespace {

// An empty optional marks a value not asked for yet, so a false answer is cached too.
struct Cache {
    std::optional<int> sdkVersion;
    std::optional<bool> hasVibrator;
    std::optional<bool> hasAmplitudeControl;
};

Cache& Cached() {
    return Pellmark::FrameworkScope::Get<Cache>();
}

}  // namespace

Sdk::VibrationService& CommonClasses::VibratorService() {
    return Sdk::VibrationService::Instance();
}

int CommonClasses::SDKVersion() {
    Cache& cache = Cached();
    if (!cache.sdkVersion)
        cache.sdkVersion = VibratorService().ApiLevel();
    return *cache.sdkVersion;
}

bool CommonClasses::HasVibrator() {
    Cache& cache = Cached();
    if (!cache.hasVibrator)
        cache.hasVibrator = VibratorService().HasVibrator();
    return *cache.hasVibrator;
}

bool CommonClasses::HasAmplitudeControl() {
    Cache& cache = Cached();
    if (!cache.hasAmplitudeControl) {
        // The order matters: below API level 26, or without a vibrator, the result is false and
        // the service is not asked about amplitude control.
        cache.hasAmplitudeControl =
            SDKVersion() >= 26 && HasVibrator() && VibratorService().HasAmplitudeControl();
    }
    return *cache.hasAmplitudeControl;
}

}  // namespace CorvaneGames::VibrationModule::Android
