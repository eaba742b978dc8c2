/*
 * Describes a blend's fields and turns its progress into the weight of the incoming camera.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include <algorithm>

namespace Engine {

void CameraBlendDefinition::DescribeFields(FieldTableBuilder<CameraBlendDefinition>& t) {
    t.Field("style", &CameraBlendDefinition::style);
    t.Field("timeSec", &CameraBlendDefinition::timeSec);
}

float CameraBlendDefinition::Weight(float progress) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::EaseInOut:
            // Progress 0.25 gives 0.0625 * 2.5 = 0.156 and 0.5 gives 0.5; the slope is zero at
            // both ends.
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return t;
}

}  // namespace Engine
