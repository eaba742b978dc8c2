#pragma once

#include <string_view>

#include "engine/assets/EnumTraits.h"

namespace Engine {

// Easing curves of the tween engine. Each maps a progress t in [0, 1] to the eased position; every curve
// gives exactly 0 at t = 0 and exactly 1 at t = 1, so a finished tween lands on its end value.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Assets name curves by their enumerator ("easeMode": "OutBack").
template <>
struct EnumTraits<Ease> {
    static constexpr EnumEntry<Ease> kEntries[] = {
        {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
        {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
        {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
    };
};

// The overshoot of the Back curves (about 10% past the end value for OutBack).
inline constexpr float kBackOvershoot = 1.70158f;

// Eased position for progress t; t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

// The curve's name as written in assets ("OutBack"); "Unknown" for a value outside the enum.
std::string_view EaseName(Ease ease);

// Parses a curve name (exact, as EaseName writes it). Returns false and leaves `out` alone otherwise.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace Engine
