/*
 * Defines a four-float colour value with per-channel arithmetic, interpolation and named
 * constants. Each operation returns a new colour and leaves its operands alone, so sums and scaled
 * colours can leave 0..1 and stay there. The constants are declared inside the struct but defined
 * after it, because the type is still incomplete within its own body.
 */
#pragma once

#include <algorithm>

#include <glm/vec4.hpp>

namespace Engine {

// RGBA colour with float channels in 0..1 (values outside are kept; nothing clamps them).
struct Color {
    // A default colour is transparent black and equals kClear, while the three-argument
    // constructor gives an opaque one.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    constexpr glm::vec4 ToVec4() const { return {r, g, b, a}; }

    // Interpolates each channel; Lerp clamps t to 0..1.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        // A t outside 0..1 extrapolates: from 0.2 to 0.6 with t = 1.5 gives 0.8.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha takes part like the other channels, so scaling a colour by 0.5 also halves its
    // opacity.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Compares the floats exactly, without a tolerance, so computed colours may differ from a
    // constant by rounding.
    constexpr bool operator==(const Color& o) const = default;

    static const Color kWhite;
    static const Color kBlack;
    static const Color kRed;
    static const Color kGreen;
    static const Color kBlue;
    static const Color kYellow;
    static const Color kCyan;
    static const Color kMagenta;
    static const Color kGray;
    static const Color kGrey;
    static const Color kClear;
};

inline constexpr Color Color::kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::kBlue{0.0f, 0.0f, 1.0f, 1.0f};
// The common engine's yellow is slightly orange, not (1, 1, 0).
inline constexpr Color Color::kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::kCyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::kGray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::kGrey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::kClear{0.0f, 0.0f, 0.0f, 0.0f};

inline constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

}  // namespace Engine
