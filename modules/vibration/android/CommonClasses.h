#pragma once

#include "sdk/vibration/VibrationService.h"

namespace CorvaneGames::VibrationModule::Android {

// The phone objects the wrappers talk to, each fetched on first use and kept for the session: the vibrator
// service, the API level and the device's capabilities. (The headless phone folds the activity and the
// player view into its one service object.)
class CommonClasses {
public:
    // getSystemService("vibrator"), which also serves the player view's haptic feedback.
    static Sdk::VibrationService& VibratorService();
    // Build.VERSION.SDK_INT, read once.
    static int SDKVersion();
    // API level above 25: the VibrationEffect class exists.
    static bool SupportVibrationEffect() { return SDKVersion() > 25; }
    // Above 28: predefined effects.
    static bool SupportPredefinedEffect() { return SDKVersion() > 28; }
    // 30 or more: composed effects.
    static bool SupportVibrationCompositionEffect() { return SDKVersion() >= 30; }
    // The vibrator service's hasVibrator.
    static bool HasVibrator();
    // API level 26 or more, a vibrator, and the service's hasAmplitudeControl.
    static bool HasAmplitudeControl();
};

}  // namespace CorvaneGames::VibrationModule::Android
