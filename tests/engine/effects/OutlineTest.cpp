/*
 * Checks an outline's width, colour and visibility, and the flag marking changes that await a
 * Refresh.
 */
#include "engine/effects/Outline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

TEST(OutlineTest, WidthZeroHidesItAndChangesWaitForARefresh) {
    Runtime runtime;
    Outline* outline = GameObject::Create("Bonus")->AddComponent<Outline>();
    outline->SetOutlineColor(Color::kGreen);
    outline->SetOutlineWidth(1.0f);
    EXPECT_TRUE(outline->IsShown());
    // Clears the flag, so its return below is due to the width change alone.
    outline->Refresh();
    EXPECT_FALSE(outline->NeedsRefresh());

    outline->SetOutlineWidth(0.0f);
    EXPECT_FALSE(outline->IsShown());
    EXPECT_TRUE(outline->NeedsRefresh());
    outline->SetOutlineWidth(-3.0f);
    EXPECT_EQ(outline->OutlineWidth(), 0.0f);
    // NaN compares false with everything, so a plain "below zero" test would let it through.
    outline->SetOutlineWidth(std::nanf(""));
    EXPECT_EQ(outline->OutlineWidth(), 0.0f);

    outline->SetOutlineWidth(2.0f);
    // Width 2 would show it, so disabling alone hides it.
    outline->SetEnabled(false);
    EXPECT_FALSE(outline->IsShown());
    EXPECT_EQ(outline->OutlineColor(), Color::kGreen);
}

}  // namespace
}  // namespace Engine
