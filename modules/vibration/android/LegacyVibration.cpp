/*
 * Plays a single duration or a timing pattern through the shared vibrator service. Both overloads
 * look for a vibrator first, so a device without one gets false and no Vibrate call.
 */
#include "modules/vibration/android/LegacyVibration.h"

#include "modules/vibration/android/CommonClasses.h"

namespace CorvaneGames::VibrationModule::Android {

bool LegacyVibration::VibrateInternal(int64_t milliseconds) {
    if (!CommonClasses::HasVibrator())
        return false;
    CommonClasses::VibratorService().Vibrate(milliseconds);
    return true;
}

bool LegacyVibration::VibrateInternal(const std::vector<int64_t>& pattern, int repeat) {
    if (!CommonClasses::HasVibrator())
        return false;
    CommonClasses::VibratorService().Vibrate(pattern, repeat);
    return true;
}

}  // namespace CorvaneGames::VibrationModule::Android
