/*
 * Accepts both feedback kinds and discards them; the casts to void only silence unused-parameter
 * warnings.
 */
#include "modules/vibration/ios/TapticEngine.h"

namespace CorvaneGames::VibrationModule::iOS {

void TapticEngine::Impact(ImpactFeedback feedback) {
    (void)feedback;
}

void TapticEngine::Notify(NotificationFeedback feedback) {
    (void)feedback;
}

}  // namespace CorvaneGames::VibrationModule::iOS
