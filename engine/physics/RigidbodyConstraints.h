/*
 * Defines a bit set of frozen axes, the operators to combine and mask it, and the name table for
 * its values. Position axes use bits 2, 4 and 8, rotation axes 16, 32 and 64.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace Engine {

// Axes a body may not move along or turn about, in world axes (flag values as the common engine numbers them).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    // The group values are sums of their axes: 14 = 2 + 4 + 8, 112 = 16 + 32 + 64 and 126 = 14 +
    // 112.
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// Every bit of the flag must be set: a set of 6 (X and Y) has FreezePositionX but not
// FreezePosition, since 6 & 14 is 6. None is contained in any set.
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

template <>
struct EnumTraits<RigidbodyConstraints> {
    static constexpr EnumEntry<RigidbodyConstraints> kEntries[] = {
        {RigidbodyConstraints::None, "None"},
        {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
        {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
        {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
        {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
        {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
        {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
        {RigidbodyConstraints::FreezePosition, "FreezePosition"},
        {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
        {RigidbodyConstraints::FreezeAll, "FreezeAll"},
    };
};

}  // namespace Engine
