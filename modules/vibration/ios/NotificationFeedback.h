/*
 * Defines the three notification outcomes and pairs each with its name for Engine::EnumTraits. An
 * added outcome needs a row in the table too.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::VibrationModule::iOS {

// The second platform's notification feedback kinds.
enum class NotificationFeedback : int { Warning = 0, Error = 1, Success = 2 };

}  // namespace CorvaneGames::VibrationModule::iOS

template <>
struct Engine::EnumTraits<CorvaneGames::VibrationModule::iOS::NotificationFeedback> {
    using E = CorvaneGames::VibrationModule::iOS::NotificationFeedback;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Warning, "Warning"},
        {E::Error, "Error"},
        {E::Success, "Success"},
    };
};
