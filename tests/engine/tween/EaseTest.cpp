/*
 * Pins down the easing curves as plain functions of progress, without a tween or a running engine.
 * One shared list feeds the checks on end points and names, while a table of hand-worked values
 * checks the shape of selected curves. EaseValue and EaseName/ParseEase are called directly, so a
 * failure here points at the curve code and not at tween timing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

// The list is kept by hand: a curve missing from it is skipped by both loops below.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Compared exactly, not within a tolerance. A bare 2^(10t - 10), for example, gives about
        // 0.001 at t = 0 and would fail.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Progress outside 0..1 is clamped, so curves that overshoot or swing are not
        // extrapolated.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
    const float c1 = kBackOvershoot;
    // OutBounce at 0.5 lies in its second arc (1/2.75 to 2/2.75): 7.5625 * 0.04545^2 + 0.75 =
    // 0.7656.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::cos(3.14159265f / 4.0f)) / 2.0f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
        // Back curves with the 1.70158 overshoot: (c1 + 1) t^3 - c1 t^2 and its mirror.
        {Ease::InBack, 0.5f, (c1 + 1.0f) * 0.125f - c1 * 0.25f},
        {Ease::OutBack, 0.5f, 1.0f + (c1 + 1.0f) * -0.125f + c1 * 0.25f},
        {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OutBackOvershootsByAboutTenPercent) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
    }
    // The peak lies near t = 0.58: with u = t - 1 = -0.42, 1 + 2.70158 u^3 + 1.70158 u^2 is about
    // 1.1.
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
}

TEST(EaseTest, NamesRoundTrip) {
    for (Ease ease : kAllEases) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(ease), parsed)) << EaseName(ease);
        EXPECT_EQ(parsed, ease);
    }
    // Starts on a value other than the first enumerator listed, to show that a failed parse leaves
    // the output alone. The lower-case spelling is refused.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(ParseEase("outback", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

}  // namespace
}  // namespace Engine
