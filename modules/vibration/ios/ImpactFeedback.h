/*
 * Defines the impact kinds and their name table. A new kind needs its own row in kEntries.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::VibrationModule::iOS {

// The second platform's impact feedback kinds.
enum class ImpactFeedback : int { Soft = 0, Selection = 1, Light = 2, Medium = 3, Rigid = 4, Heavy = 5 };

}  // namespace CorvaneGames::VibrationModule::iOS

// The specialisation sits outside the iOS namespace because C++ allows it only in a namespace that
// encloses Engine's template.
template <>
struct Engine::EnumTraits<CorvaneGames::VibrationModule::iOS::ImpactFeedback> {
    using E = CorvaneGames::VibrationModule::iOS::ImpactFeedback;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Soft, "Soft"},     {E::Selection, "Selection"}, {E::Light, "Light"},
        {E::Medium, "Medium"}, {E::Rigid, "Rigid"},         {E::Heavy, "Heavy"},
    };
};
