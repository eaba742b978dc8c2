#pragma once

#include "modules/vibration/ios/ImpactFeedback.h"
#include "modules/vibration/ios/NotificationFeedback.h"

namespace CorvaneGames::VibrationModule::iOS {

// The second platform's haptic engine. This product ships no native haptics for it, so every entry point
// does nothing and the engine reports that it cannot vibrate.
class TapticEngine {
public:
    static bool CanVibrate() { return false; }
    static void Impact(ImpactFeedback feedback);
    static void Notify(NotificationFeedback feedback);

    // The native entry points.
    static void ImpactFeedbackSoftInternal() {}
    static void ImpactFeedbackLightInternal() {}
    static void ImpactFeedbackMediumInternal() {}
    static void ImpactFeedbackHeavyInternal() {}
    static void ImpactFeedbackRigidInternal() {}
    static void SelectionFeedbackInternal() {}
    static void NotificationFeedbackSuccessInternal() {}
    static void NotificationFeedbackWarningInternal() {}
    static void NotificationFeedbackErrorInternal() {}
};

}  // namespace CorvaneGames::VibrationModule::iOS
