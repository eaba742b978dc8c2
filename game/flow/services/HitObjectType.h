#pragma once

#include "engine/assets/EnumTraits.h"

namespace Managers {

// The kinds of surface an arrow can strike; each has its impact sounds and effects.
enum class HitObjectType : int {
    Default = 0,
    Human = 1,
    Wood = 2,
    Metal = 3,
    Glass = 4,
    Baloon = 5,
    Wall = 6,
    Ground = 7,
    Rock = 8,
    Fire = 9,
    Explosion = 10,
};

}  // namespace Managers

template <>
struct Engine::EnumTraits<Managers::HitObjectType> {
    using E = Managers::HitObjectType;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Default, "Default"}, {E::Human, "Human"},   {E::Wood, "Wood"},           {E::Metal, "Metal"},
        {E::Glass, "Glass"},     {E::Baloon, "Baloon"}, {E::Wall, "Wall"},           {E::Ground, "Ground"},
        {E::Rock, "Rock"},       {E::Fire, "Fire"},     {E::Explosion, "Explosion"},
    };
};
