#pragma once

#include "engine/assets/EnumTraits.h"

// The kind of an arrow, set on each arrow template.
enum class ArrowType : int {
    DefaultArrow = 0,
    // Blows up where it strikes; stronger, upward hit forces on characters.
    ExplosiveArrow = 1,
    // Goes through armour: character zones deal damage instead of knocking the armour off.
    PiercingArrow = 2,
    // Sets a fire effect on the struck character's mesh.
    FireArrow = 3,
    // Its trigger sphere wakes no enemy.
    StealthArrow = 4,
};

template <>
struct Engine::EnumTraits<ArrowType> {
    using E = ArrowType;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::DefaultArrow, "DefaultArrow"},     {E::ExplosiveArrow, "ExplosiveArrow"},
        {E::PiercingArrow, "PiercingArrow"},   {E::FireArrow, "FireArrow"},
        {E::StealthArrow, "StealthArrow"},
    };
};
