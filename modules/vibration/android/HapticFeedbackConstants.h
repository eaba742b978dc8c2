/*
 * Gives the view haptic-feedback constants their platform numbers and their text names. The
 * numbers go to the phone unchanged through HapticFeedback, while the names serve as text for the
 * enumerators.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::VibrationModule::Android {

// The phone's view haptic-feedback constants (the values the phone's View.performHapticFeedback takes).
enum class HapticFeedbackConstants : int {
    // Zero is a real constant here, so it cannot stand for "no feedback"; VibratorConfig's lookup
    // returns an empty optional for that.
    LONG_PRESS = 0,
    VIRTUAL_KEY = 1,
    KEYBOARD_TAP = 3,
    KEYBOARD_PRESS = 3,
    CLOCK_TICK = 4,
    // The numbering has gaps, for instance no 5, so a value must not be derived by counting
    // enumerators.
    CONTEXT_CLICK = 6,
    KEYBOARD_RELEASE = 7,
    VIRTUAL_KEY_RELEASE = 8,
    TEXT_HANDLE_MOVE = 9,
    GESTURE_START = 12,
    GESTURE_END = 13,
    CONFIRM = 16,
    REJECT = 17,
};

}  // namespace CorvaneGames::VibrationModule::Android

// KEYBOARD_PRESS shares KEYBOARD_TAP's value, so the value 3 is named KEYBOARD_TAP; both names read.
template <>
struct Engine::EnumTraits<CorvaneGames::VibrationModule::Android::HapticFeedbackConstants> {
    using E = CorvaneGames::VibrationModule::Android::HapticFeedbackConstants;
    // KEYBOARD_TAP has to stay ahead of KEYBOARD_PRESS if the first match is to name the value 3.
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::LONG_PRESS, "LONG_PRESS"},
        {E::VIRTUAL_KEY, "VIRTUAL_KEY"},
        {E::KEYBOARD_TAP, "KEYBOARD_TAP"},
        {E::KEYBOARD_PRESS, "KEYBOARD_PRESS"},
        {E::CLOCK_TICK, "CLOCK_TICK"},
        {E::CONTEXT_CLICK, "CONTEXT_CLICK"},
        {E::KEYBOARD_RELEASE, "KEYBOARD_RELEASE"},
        {E::VIRTUAL_KEY_RELEASE, "VIRTUAL_KEY_RELEASE"},
        {E::TEXT_HANDLE_MOVE, "TEXT_HANDLE_MOVE"},
        {E::GESTURE_START, "GESTURE_START"},
        {E::GESTURE_END, "GESTURE_END"},
        {E::CONFIRM, "CONFIRM"},
        {E::REJECT, "REJECT"},
    };
};
