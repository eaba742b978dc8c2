/*
 * Checks how anchors, pivot, size and the scales of the parent chain turn into rectangles in
 * screen pixels. Each test hangs rectangles under a root canvas that spans the screen, so the
 * expected numbers follow from 1080 x 1920 by hand. Rect values are written as left, bottom,
 * width, height. Positions are set either through the anchors or through the world position, and
 * both must agree.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/camera/RenderCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

// Placement of UI rectangles on a 1080 x 1920 screen (origin bottom-left).
namespace Engine::UI {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    RectTransform* Child(const char* name, Transform* parent) {
        return GameObject::Create(name, parent)->AddComponent<RectTransform>();
    }

    Runtime runtime;
    // Initialised after runtime because members are built in declaration order, so the runtime
    // exists before this object is created.
    GameObject* canvas = GameObject::Create("Canvas");
};

TEST_F(RectTransformTest, RootCanvasSpansTheScreen) {
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
    RenderCamera::SetScreenSize(720, 1280);
    // The rectangle follows the new screen size at once; the transform's position is checked only
    // after FitToScreen, which puts it at the centre, 720 / 2 and 1280 / 2.
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0.0f, 0.0f, 720.0f, 1280.0f}));
    canvas->GetComponent<Canvas>()->FitToScreen();
    EXPECT_EQ(canvas->transform().position(), glm::vec3(360.0f, 640.0f, 0.0f));
}

TEST_F(RectTransformTest, WorldPositionUnderARootCanvasIsTheScreenPoint) {
    EXPECT_EQ(canvas->transform().position(), glm::vec3(540.0f, 960.0f, 0.0f));
    RectTransform* marker = Child("Marker", &canvas->transform());
    marker->sizeDelta = {50, 50};
    marker->transform().SetPosition({100.0f, 200.0f, 0.0f});
    EXPECT_EQ(marker->ScreenRect(), (Rect{75, 175, 50, 50}));
    // The anchors sit at the screen centre, so the offset is 100 - 540 = -440 and 200 - 960 =
    // -760.
    EXPECT_EQ(marker->anchoredPosition(), glm::vec2(-440.0f, -760.0f));
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected;
    };
    // With coinciding anchors, sizeDelta is the size itself; with separated anchors it is added to
    // the span between them. The top-left case puts its pivot at (20, 1920 - 20), so its lower
    // edge is 1900 - 150 = 1750. The stretched case is 1080 - 40 = 1040 wide, which leaves a
    // margin of 20 on both sides.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, -50}, {540, 860, 200, 100}},
        {"pinned to the top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {300, 150},
         {20, -20},
         {20, 1750, 300, 150}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 0}, {0, 0, 1080, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rect = Child(c.what, &canvas->transform());
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->sizeDelta = c.sizeDelta;
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect->ScreenRect(), c.expected);
        EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition);
        EXPECT_EQ(rect->Size(), c.expected.size());
    }
}

TEST_F(RectTransformTest, ScalesOfTheChainShrinkTheChildren) {
    RectTransform* popup = Child("Popup", &canvas->transform());
    popup->sizeDelta = {600, 600};
    RectTransform* button = Child("Button", &popup->transform());
    button->sizeDelta = {200, 100};
    button->SetAnchoredPosition({0, -200});
    popup->transform().SetLocalScale(glm::vec3(0.5f));
    EXPECT_EQ(popup->ScreenRect(), (Rect{390, 810, 300, 300}));
    // The parent's scale shrinks the offset as well as the size: the centre is at 960 - 200 * 0.5
    // = 860, and half the scaled height of 50 below that is 835.
    EXPECT_EQ(button->ScreenRect(), (Rect{490, 835, 100, 50}));
    popup->transform().SetLocalScale(glm::vec3(0.0f));
    // This point was the button's centre at half scale; at zero scale the button has no area left
    // to hit.
    EXPECT_FALSE(button->ContainsScreenPoint({540, 860}));
}

TEST_F(RectTransformTest, SizeAlongStretchedAnchorsAdaptsSizeDelta) {
    RectTransform* bar = Child("Bar", &canvas->transform());
    bar->anchorMin = {0, 0.5f};
    bar->anchorMax = {1, 0.5f};
    bar->SetSizeWithCurrentAnchors({1000, 40});
    // Horizontally the anchors already span 1080, so 1000 needs -80. Vertically they coincide, so
    // 40 is stored unchanged.
    EXPECT_EQ(bar->sizeDelta, glm::vec2(-80, 40));
    // rect() is relative to the pivot, hence the negative corner at half the size.
    EXPECT_EQ(bar->rect(), (Rect{-500, -20, 1000, 40}));
}

}  // namespace
}  // namespace Engine::UI
