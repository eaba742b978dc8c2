#pragma once

#include "modules/vibration/android/HapticFeedbackConstants.h"

namespace CorvaneGames::VibrationModule::Android {

// The player view's haptic feedback, the fallback on devices without predefined effects.
class HapticFeedback {
public:
    // performHapticFeedback with the constant on the player view; its answer is not used.
    static void Feedback(HapticFeedbackConstants key);
};

}  // namespace CorvaneGames::VibrationModule::Android
