/*
 * Lists the haptic kinds and pairs each with the text name used in lookups and debug lines.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::VibrationModule {

// The haptic kinds game code asks for.
enum class VibrationType : int { Soft = 0, Selection = 1, Light = 2, Medium = 3, Rigid = 4, Heavy = 5 };

}  // namespace CorvaneGames::VibrationModule

template <>
struct Engine::EnumTraits<CorvaneGames::VibrationModule::VibrationType> {
    using E = CorvaneGames::VibrationModule::VibrationType;
    // VibratorConfig's effect map uses these strings as keys; a changed string no longer finds its
    // stored entry.
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Soft, "Soft"},     {E::Selection, "Selection"}, {E::Light, "Light"},
        {E::Medium, "Medium"}, {E::Rigid, "Rigid"},         {E::Heavy, "Heavy"},
    };
};
