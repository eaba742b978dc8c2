/*
 * Forwards a view haptic-feedback constant to the vibrator service as its plain number, with no
 * check of the API level.
 */
#include "modules/vibration/android/HapticFeedback.h"

#include "modules/vibration/android/CommonClasses.h"

namespace CorvaneGames::VibrationModule::Android {

void HapticFeedback::Feedback(HapticFeedbackConstants key) {
    (void)CommonClasses::VibratorService().PerformHapticFeedback(static_cast<int>(key));
}

}  // namespace CorvaneGames::VibrationModule::Android
