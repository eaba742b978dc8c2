#pragma once

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"

namespace Engine {

// How the brain moves from one virtual camera to the next.
enum class CameraBlendStyle {
    Cut = 0,        // at once
    EaseInOut = 1,  // slow start and end (smoothstep)
    Linear = 2,
};

template <>
struct EnumTraits<CameraBlendStyle> {
    static constexpr EnumEntry<CameraBlendStyle> kEntries[] = {
        {CameraBlendStyle::Cut, "Cut"},
        {CameraBlendStyle::EaseInOut, "EaseInOut"},
        {CameraBlendStyle::Linear, "Linear"},
    };
};

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float timeSec = 2.0f;

    static void DescribeFields(FieldTableBuilder<CameraBlendDefinition>& t);

    // A cut, or a blend that takes no time.
    bool IsCut() const { return style == CameraBlendStyle::Cut || !(timeSec > 0.0f); }
    // The weight of the incoming camera at `progress` (0..1, clamped) of the blend.
    float Weight(float progress) const;
};

}  // namespace Engine
