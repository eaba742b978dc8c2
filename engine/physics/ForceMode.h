#pragma once

#include "engine/assets/EnumTraits.h"

namespace Engine {

// How AddForce / AddTorque / AddExplosionForce apply their value (values as the common engine numbers them).
enum class ForceMode {
    Force = 0,           // continuous force (mass-dependent), applied over the next step
    Impulse = 1,         // instant momentum change (mass-dependent)
    VelocityChange = 2,  // instant velocity change (mass-independent)
    Acceleration = 5,    // continuous acceleration (mass-independent), applied over the next step
};

template <>
struct EnumTraits<ForceMode> {
    static constexpr EnumEntry<ForceMode> kEntries[] = {
        {ForceMode::Force, "Force"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"},
        {ForceMode::Acceleration, "Acceleration"},
    };
};

}  // namespace Engine
