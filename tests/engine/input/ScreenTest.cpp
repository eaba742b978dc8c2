/*
 * Checks the default size of Screen and that its safe area stays within the resolution. Areas are
 * given as x, y, width, height.
 */
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using Engine::Screen;
using Engine::UI::Rect;

TEST(Screen, DefaultsToAPortraitPhoneWithAFullSafeArea) {
    Engine::Runtime runtime;
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
}

TEST(Screen, SafeAreaIsHeldInsideTheScreen) {
    Engine::Runtime runtime;
    Screen::SetSafeArea({0.0f, 90.0f, 1080.0f, 1740.0f});
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 90.0f, 1080.0f, 1740.0f}));
    // The area is cut to the new size and keeps its offset: width 1080 becomes 720, and height
    // becomes 1280 - 90 = 1190.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 90.0f, 720.0f, 1190.0f}));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 720.0f, 1280.0f}));
}

TEST(Screen, RefusesAnEmptySafeArea) {
    Engine::Runtime runtime;
    Engine::LogCapture capture;
    // A width of zero makes the area empty, so it is logged and the former area stays.
    Screen::SetSafeArea({10.0f, 10.0f, 0.0f, 100.0f});
    EXPECT_TRUE(capture.ContainsFragment("refused the empty or invalid area"));
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
}

}  // namespace
