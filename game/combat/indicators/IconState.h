/*
 * Lists the banner's states and pairs each with its name for the engine, so a new state needs an
 * entry in both places.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

// What the kill banner shows.
enum class IconState : int {
    Default = 0,
    HeadShot = 1,
    ArmorShot = 2,
    Explosion = 3,
    // ShowIcon has no case for this value or the four limb values after it; struck parts go
    // through ShowBodyIcon.
    KillSpine = 4,
    KillRightArm = 5,
    KillLeftArm = 6,
    KillRightLeg = 7,
    KillleftLeg = 8,
    OneShotTwoKill = 9,
};

template <>
struct Engine::EnumTraits<IconState> {
    using E = IconState;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Default, "Default"},           {E::HeadShot, "HeadShot"},         {E::ArmorShot, "ArmorShot"},
        {E::Explosion, "Explosion"},       {E::KillSpine, "KillSpine"},       {E::KillRightArm, "KillRightArm"},
        {E::KillLeftArm, "KillLeftArm"},   {E::KillRightLeg, "KillRightLeg"}, {E::KillleftLeg, "KillleftLeg"},
        {E::OneShotTwoKill, "OneShotTwoKill"},
    };
};
