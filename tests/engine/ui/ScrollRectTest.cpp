/*
 * Checks the mapping between a scroll view's normalized vertical position and the place of its
 * content on screen. The content is 4000 high in a 1920 viewport, which leaves 2080 units of
 * travel. Position 0 lines up the lower edges and 1 the upper edges. Tests set the position, then
 * look at the content's rectangle, the value read back or the calls listeners receive.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A level map: 4000 units of content in a full-screen viewport.
namespace Engine::UI {
namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* view = GameObject::Create("Map", &canvas->transform());
        auto* viewRect = view->AddComponent<RectTransform>();
        // Full anchors with a zero sizeDelta make the viewport exactly as large as the canvas.
        viewRect->anchorMin = {0, 0};
        viewRect->anchorMax = {1, 1};
        viewRect->sizeDelta = {0, 0};
        content = GameObject::Create("Content", &view->transform())->AddComponent<RectTransform>();
        content->sizeDelta = {1080, 4000};
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
    }

    Runtime runtime;
    GameObject* canvas = GameObject::Create("Canvas");
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReadsBack) {
    struct Case {
        float value;
        float contentBottom;  // screen y of the content's lower edge
    };
    // The lower edge lies at -value * 2080, so 0.25 gives -520: the content moves down as the view
    // moves up.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, -2080.0f}, {0.5f, -1040.0f}, {0.25f, -520.0f}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.value);
        EXPECT_NEAR(content->ScreenRect().yMin(), c.contentBottom, 1e-2f) << c.value;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.value, 1e-5f);
    }
    // Values beyond the range are clamped, so 3 reads back as 1.
    scroll->SetVerticalNormalizedPosition(3.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST_F(ScrollRectTest, ListenersHearTheNewPosition) {
    std::vector<float> heard;
    scroll->onValueChanged.AddListener([&](glm::vec2 position) { heard.push_back(position.y); });
    scroll->SetVerticalNormalizedPosition(0.4f);
    // Listeners hear changes, not calls to the setter.
    scroll->SetVerticalNormalizedPosition(0.4f);  // no move, no call
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.4f, 1e-5f);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotMove) {
    // 1000 is less than the viewport's 1920, so there is no travel and setting a position must
    // leave the content where it was.
    content->sizeDelta = {1080, 1000};
    const Rect before = content->ScreenRect();
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->ScreenRect(), before);
}

}  // namespace
}  // namespace Engine::UI
