/*
 * Turns an effect into a short text, choosing by its kind which fields to print.
 */
#include "sdk/vibration/VibrationEffectData.h"

#include "engine/util/Format.h"

namespace Sdk {
namespace {

// Joins numbers without spaces: {0, 100} gives "[0,100]" and an empty list gives "[]".
template <class T>
std::string List(const std::vector<T>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(values[i]);
    }
    return text + "]";
}

}  // namespace

std::string VibrationEffectData::Describe() const {
    switch (kind) {
        case Kind::Predefined:
            return "predefined(" + std::to_string(effectId) + ")";
        case Kind::OneShot:
            return "oneShot(" + std::to_string(durationMs) + "," + std::to_string(amplitude) + ")";
        case Kind::Waveform: {
            std::string text = "waveform(" + List(timings) + ",";
            // Absent amplitudes are left out rather than printed as "[]", which keeps the two
            // forms of waveform apart in the text.
            if (!amplitudes.empty())
                text += List(amplitudes) + ",";
            return text + std::to_string(repeat) + ")";
        }
        case Kind::Composition: {
            std::string text = "composition(";
            for (size_t i = 0; i < primitives.size(); ++i) {
                const CompositionPrimitive& primitive = primitives[i];
                if (i > 0)
                    text += ",";
                text += "[" + std::to_string(primitive.primitiveId);
                // Scale and delay are told apart by position only. The builder's overloads set a
                // delay only together with a scale, so a second number is the scale and a third
                // the delay.
                if (primitive.scale)
                    text += "," + Engine::ToString(*primitive.scale);
                if (primitive.delayMs)
                    text += "," + std::to_string(*primitive.delayMs);
                text += "]";
            }
            return text + ")";
        }
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

}  // namespace Sdk
