#pragma once

#include "engine/assets/EnumTraits.h"

namespace Engine {

// When a camera brain updates (values as the scene data numbers them).
enum class CameraUpdateMethod {
    FixedUpdate = 0,  // in every fixed step, over the fixed step's time
    LateUpdate = 1,   // once a frame after every Update, over the frame's time
    // Once a frame in LateUpdate as well: by then the frame's fixed steps have moved the physics-driven
    // targets and the updates the others, so every target is seen where it ends the frame.
    SmartUpdate = 2,
};

template <>
struct EnumTraits<CameraUpdateMethod> {
    static constexpr EnumEntry<CameraUpdateMethod> kEntries[] = {
        {CameraUpdateMethod::FixedUpdate, "FixedUpdate"},
        {CameraUpdateMethod::LateUpdate, "LateUpdate"},
        {CameraUpdateMethod::SmartUpdate, "SmartUpdate"},
    };
};

}  // namespace Engine
