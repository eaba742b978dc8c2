/*
 * Defines the predefined effect ids and the table that pairs each one with its name.
 * VibratePredefined casts the enumerator straight to the int it passes on, so the numbers,
 * including the jump from 2 to 5, must stay.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::VibrationModule::Android {

// The phone's predefined vibration effect ids.
enum class VibrationEffectConstants : int {
    EFFECT_CLICK = 0,
    EFFECT_DOUBLE_CLICK = 1,
    EFFECT_TICK = 2,
    EFFECT_HEAVY_CLICK = 5
};

}  // namespace CorvaneGames::VibrationModule::Android

template <>
struct Engine::EnumTraits<CorvaneGames::VibrationModule::Android::VibrationEffectConstants> {
    using E = CorvaneGames::VibrationModule::Android::VibrationEffectConstants;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::EFFECT_CLICK, "EFFECT_CLICK"},
        {E::EFFECT_DOUBLE_CLICK, "EFFECT_DOUBLE_CLICK"},
        {E::EFFECT_TICK, "EFFECT_TICK"},
        {E::EFFECT_HEAVY_CLICK, "EFFECT_HEAVY_CLICK"},
    };
};
