/*
 * Checks colour interpolation, with and without clamping of the factor, and the values behind the
 * named colours, default construction and scaling.
 */
#include "engine/util/Color.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;

TEST(Color, LerpClampsAndLerpUnclampedExtrapolates) {
    const Color from{0.0f, 0.0f, 0.0f, 0.0f};
    const Color to{1.0f, 0.5f, 0.25f, 1.0f};
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
    // The factor 2 doubles every component past 1, so results are not limited to the displayable
    // range.
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2.0f, 1.0f, 0.5f, 2.0f));
}

TEST(Color, NamedColoursAndDefaults) {
    EXPECT_EQ(Color(), Color::kClear);
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f), Color::kRed);  // alpha defaults to 1
    EXPECT_EQ(Color::kGray, Color::kGrey);
    EXPECT_FLOAT_EQ(Color::kYellow.g, 0.92156863f);
    // Scaling applies to alpha as well, so half of opaque white is half transparent.
    EXPECT_EQ(Color::kWhite * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(Color::kCyan.ToVec4()), Color::kCyan);
}

}  // namespace
