/*
 * Names the preset patterns and pairs each enumerator with its text name.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::VibrationModule {

// Short haptic patterns.
enum class VibrationPreset : int { Warning = 0, Error = 1, Success = 2 };

}  // namespace CorvaneGames::VibrationModule

template <>
struct Engine::EnumTraits<CorvaneGames::VibrationModule::VibrationPreset> {
    using E = CorvaneGames::VibrationModule::VibrationPreset;
    // VibratorConfig's Android preset map is keyed by these strings, so renaming one orphans
    // stored entries.
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Warning, "Warning"},
        {E::Error, "Error"},
        {E::Success, "Success"},
    };
};
