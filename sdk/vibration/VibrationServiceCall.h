#pragma once

#include <cstdint>
#include <string>

namespace Sdk {

// One call that reached the phone's vibration classes, as the stand-in records it.
struct VibrationServiceCall {
    // "VibrationEffect.createPredefined", "Vibrator.vibrate", "Vibrator.hasVibrator",
    // "View.performHapticFeedback", "Composition.addPrimitive", ...
    std::string method;
    // The arguments as text, comma-separated ("2", "100,255", "predefined(2)"); empty without arguments.
    std::string arguments;
    // Whether the call made the phone vibrate or give haptic feedback (the rest are queries and factories).
    bool felt = false;
    double gameTimeSec = 0.0;  // scaled game time at the call
    double realTimeSec = 0.0;  // real time since start-up at the call
    int64_t frame = 0;

    // "method(arguments)".
    std::string Text() const { return method + "(" + arguments + ")"; }
};

}  // namespace Sdk
