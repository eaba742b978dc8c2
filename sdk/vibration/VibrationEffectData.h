#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

// One primitive of a composed effect: the primitive id with its optional scale (0..1) and delay (ms).
struct CompositionPrimitive {
    int primitiveId = 0;
    std::optional<float> scale;
    std::optional<int> delayMs;
};

// An effect object made by the phone's VibrationEffect factory methods; handed to the vibrator to play.
struct VibrationEffectData {
    enum class Kind { Predefined, OneShot, Waveform, Composition };

    Kind kind = Kind::Predefined;
    uint64_t id = 0;                               // made by the service, unique per service
    int effectId = 0;                              // Predefined
    int64_t durationMs = 0;                        // OneShot
    int amplitude = -1;                            // OneShot
    std::vector<int64_t> timings;                  // Waveform
    std::vector<int> amplitudes;                   // Waveform with amplitudes (empty: none given)
    int repeat = -1;                               // Waveform
    std::vector<CompositionPrimitive> primitives;  // Composition

    // "predefined(2)", "oneShot(100,255)", "waveform([0,100],-1)", "waveform([0,100],[0,255],-1)",
    // "composition([1],[2,0.5],[3,0.5,10])".
    std::string Describe() const;
};

}  // namespace Sdk
