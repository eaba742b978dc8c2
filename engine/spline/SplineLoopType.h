#pragma once

#include "engine/assets/EnumTraits.h"

namespace Engine {

// What a spline follower does when it reaches the end of its path (values as the level data numbers them).
enum class SplineLoopType {
    Once = 0,      // stop at the last point
    Loop = 1,      // walk on from the last point to the first and round again
    PingPong = 2,  // turn round at either end, for ever
    Random = 3,    // after each point, walk to another point picked at random
    Yoyo = 4,      // back and forth, as PingPong (the level data names both)
};

template <>
struct EnumTraits<SplineLoopType> {
    static constexpr EnumEntry<SplineLoopType> kEntries[] = {
        {SplineLoopType::Once, "Once"},         {SplineLoopType::Loop, "Loop"},
        {SplineLoopType::PingPong, "PingPong"}, {SplineLoopType::Random, "Random"},
        {SplineLoopType::Yoyo, "Yoyo"},
    };
};

}  // namespace Engine
