#pragma once

#include <optional>
#include <vector>

// Composed effects (the phone's composition primitives played in order), for API level 30 and later.
class VibrationEffectComposition {
public:
    // The phone's composition primitive ids.
    enum class VibrationEffectCompositionConstants : int {
        PRIMITIVE_CLICK = 1,
        PRIMITIVE_THUD = 2,
        PRIMITIVE_SPIN = 3,
        PRIMITIVE_QUICK_RISE = 4,
        PRIMITIVE_SLOW_RISE = 5,
        PRIMITIVE_QUICK_FALL = 6,
        PRIMITIVE_TICK = 7,
        PRIMITIVE_LOW_TICK = 8,
    };

    // One primitive; the delay is passed only together with a scale.
    struct CompositeVibration {
        VibrationEffectCompositionConstants PrimitiveID =
            VibrationEffectCompositionConstants::PRIMITIVE_CLICK;
        std::optional<float> scale;
        std::optional<int> delay;  // milliseconds
    };

    // Below API level 30 nothing; else startComposition, one addPrimitive per item in order, compose and
    // vibrate. Errors of the phone reach the caller.
    static void VibrateComposite(const std::vector<CompositeVibration>& compositeVibrations);
};
