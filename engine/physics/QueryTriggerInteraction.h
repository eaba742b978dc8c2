#pragma once

#include "engine/assets/EnumTraits.h"

namespace Engine {

// Whether a query reports trigger colliders. UseGlobal follows the world's queriesHitTriggers setting
// (off by default).
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

template <>
struct EnumTraits<QueryTriggerInteraction> {
    static constexpr EnumEntry<QueryTriggerInteraction> kEntries[] = {
        {QueryTriggerInteraction::UseGlobal, "UseGlobal"},
        {QueryTriggerInteraction::Ignore, "Ignore"},
        {QueryTriggerInteraction::Collide, "Collide"},
    };
};

}  // namespace Engine
