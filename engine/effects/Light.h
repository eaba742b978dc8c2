#pragma once

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/util/Color.h"

namespace Engine {

enum class LightType {
    Spot = 0,
    Directional = 1,
    Point = 2,
};

template <>
struct EnumTraits<LightType> {
    static constexpr EnumEntry<LightType> kEntries[] = {
        {LightType::Spot, "Spot"},
        {LightType::Directional, "Directional"},
        {LightType::Point, "Point"},
    };
};

// A light as recorded state (nothing is lit headless): switched on and off through the component's enabled
// flag, its intensity and colour kept for whoever asks.
class Light final : public Behaviour {
    ENGINE_COMPONENT(Light)

    LightType type = LightType::Point;
    float intensity = 1.0f;
    Color color = Color::kWhite;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees

    static void DescribeFields(FieldTableBuilder<Light>& t);
};

}  // namespace Engine
