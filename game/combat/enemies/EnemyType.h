#pragma once

#include "engine/assets/EnumTraits.h"

// The kind of an enemy soldier.
enum class EnemyType : int {
    RifleEnemy = 0,
    RocketEnemy = 1,
    CowardEnemy = 2,
    ArmoredEnemy = 3,
};

// What an enemy is doing; only Idle and OnFire are ever held.
enum class EnemyStates : int {
    Idle = 0,
    Walk = 1,
    OnFire = 2,
    Sprint = 3,
};

template <>
struct Engine::EnumTraits<EnemyType> {
    using E = EnemyType;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::RifleEnemy, "RifleEnemy"},
        {E::RocketEnemy, "RocketEnemy"},
        {E::CowardEnemy, "CowardEnemy"},
        {E::ArmoredEnemy, "ArmoredEnemy"},
    };
};

template <>
struct Engine::EnumTraits<EnemyStates> {
    using E = EnemyStates;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Idle, "Idle"},
        {E::Walk, "Walk"},
        {E::OnFire, "OnFire"},
        {E::Sprint, "Sprint"},
    };
};
