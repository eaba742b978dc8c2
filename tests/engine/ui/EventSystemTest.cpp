/*
 * Follows clicks from a path, a screen point, a pointer press and release, or a touch to the
 * control that should receive them. The fixture builds a small layout from JSON, hooks a listener
 * to each of its three buttons and records the path of the button that ran. The tests then change
 * groups, canvases, order or scale and compare the returned ClickResult with the recorded clicks.
 * Layout and screen points belong together: moving or resizing an element means working out the
 * points again.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"

// Click routing on a 1080 x 1920 screen: a HUD canvas with two buttons and a popup canvas above it.
namespace Engine::UI {
namespace {

// Positions count from the centre of the screen. Play has none and sits in the middle, beneath the
// 600 x 600 popup, which spans x 240 to 840 and y 660 to 1260. Panel and Popup carry canvas groups
// so that tests can lock their contents.
constexpr const char* kLayout = R"([
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ], "children": [
    { "name": "Shop", "transform": { "position": [-400, 0, 0] },
      "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100] } },
                      { "type": "Image" }, { "type": "Button" } ],
      "children": [ { "name": "Label", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [180, 80] } },
                                                      { "type": "Text", "fields": { "text": "Shop" } } ] } ] },
    { "name": "Panel", "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup" } ], "children": [
      { "name": "Play", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100] } },
                                        { "type": "Image" }, { "type": "Button" } ] } ] } ] },
  { "name": "PopupCanvas", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 10 } }, { "type": "RectTransform" } ],
    "children": [
      { "name": "Popup", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [600, 600] } },
                                         { "type": "CanvasGroup" }, { "type": "Image" } ],
        "children": [ { "name": "OkButton", "transform": { "position": [0, -200, 0] },
                        "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100] } },
                                        { "type": "Image" }, { "type": "Button" } ] } ] } ] } ])";

// Screen points: centre of the screen (Play, under the popup), the popup's OK button, the Shop button.
constexpr glm::vec2 kCentre{540.0f, 960.0f};
// OkButton lies 200 below the centre: 960 - 200 = 760.
constexpr glm::vec2 kOk{540.0f, 760.0f};
// Shop lies 400 to the left: 540 - 400 = 140. Its right edge at 240 just meets the popup's left
// edge, so its centre is clear of it.
constexpr glm::vec2 kShop{140.0f, 960.0f};

// The path must name an existing object, because the lookup result is used without a check. A
// missing component comes back as whatever GetComponent returns.
template <class T>
T* Get(EventSystem& events, const char* path) {
    return events.FindByPath(path)->GetComponent<T>();
}

class EventSystemTest : public ::testing::Test {
protected:
    // The members are already initialised when this body runs, so the runtime and the event system
    // exist before the layout is built.
    EventSystemTest() {
        Testing::BuildUi(kLayout);
        for (const char* name : {"Canvas/Shop", "Canvas/Panel/Play", "PopupCanvas/Popup/OkButton"}) {
            Button* button = Find(name)->GetComponent<Button>();
            // The name is captured by value. It points to a string literal, so it stays valid
            // after the loop has ended.
            button->onClick.AddListener([this, name] { clicks.push_back(name); });
        }
    }
    GameObject* Find(const char* path) { return events.FindByPath(path); }

    Runtime runtime;
    // Declared after the runtime, because members are initialised in this order and the current
    // event system is looked up here.
    EventSystem& events = EventSystem::Current();
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickByPathReachesTheButton) {
    EXPECT_EQ(events.Click("PopupCanvas/Popup/OkButton"), ClickResult::Clicked);
    // A leading slash is accepted and leads to the same object as the path without it.
    EXPECT_EQ(events.Click("/Canvas/Shop"), ClickResult::Clicked);
    EXPECT_EQ(clicks, (std::vector<std::string>{"PopupCanvas/Popup/OkButton", "Canvas/Shop"}));
    // A click on a part of a button (its label) bubbles up to the button.
    EXPECT_EQ(events.Click("Canvas/Shop/Label"), ClickResult::Clicked);
    EXPECT_EQ(clicks.size(), 3u);
}

// Uses no fixture, since each case builds a runtime and layout of its own. Otherwise a lock or a
// hidden object from one case would carry over to the next.
TEST(EventSystemRulesTest, ClickByPathIsRefusedForWhatAPlayerCouldNotClick) {
    using Arrange = std::function<void(EventSystem&)>;
    struct Case {
        const char* what;
        // Runs after the layout is built and before the click, and makes the one change that the
        // case is about.
        Arrange arrange;
        const char* path;
        ClickResult expected;
    };
    // The results tell the reasons apart: a button's own lock is NotInteractable, while a canvas
    // group above it, locked or letting raycasts through, gives Blocked. A disabled button
    // component is no handler at all.
    const Case cases[] = {
        {"not interactable", [](EventSystem& e) { Get<Button>(e, "Canvas/Shop")->SetInteractable(false); },
         "Canvas/Shop", ClickResult::NotInteractable},
        {"inactive", [](EventSystem& e) { e.FindByPath("Canvas/Shop")->SetActive(false); }, "Canvas/Shop",
         ClickResult::Inactive},
        {"parent inactive", [](EventSystem& e) { e.FindByPath("Canvas/Panel")->SetActive(false); },
         "Canvas/Panel/Play", ClickResult::Inactive},
        {"group not interactable",
         [](EventSystem& e) { Get<CanvasGroup>(e, "Canvas/Panel")->SetInteractable(false); },
         "Canvas/Panel/Play", ClickResult::Blocked},
        {"group lets raycasts through",
         [](EventSystem& e) { Get<CanvasGroup>(e, "PopupCanvas/Popup")->SetBlocksRaycasts(false); },
         "PopupCanvas/Popup/OkButton", ClickResult::Blocked},
        {"disabled group has no say",
         [](EventSystem& e) {
             auto* group = Get<CanvasGroup>(e, "Canvas/Panel");
             // The group is locked first and then disabled, so the click gets through only if a
             // disabled group's settings are ignored.
             group->SetInteractable(false);
             group->SetEnabled(false);
         },
         "Canvas/Panel/Play", ClickResult::Clicked},
        {"button component disabled",
         [](EventSystem& e) { Get<Button>(e, "Canvas/Shop")->SetEnabled(false); }, "Canvas/Shop",
         ClickResult::NoHandler},
        {"nothing there", [](EventSystem&) {}, "Canvas/Missing", ClickResult::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime runtime;  // each case on a fresh screen
        Testing::BuildUi(kLayout);
        EventSystem& events = EventSystem::Current();
        int clicked = 0;
        // Canvas/Missing finds no object, so there is no button to listen to. In the other cases
        // the listener is attached before the arrangement hides or locks anything.
        if (GameObject* target = events.FindByPath(c.path); target != nullptr) {
            target->GetComponent<Button>()->onClick.AddListener([&] { ++clicked; });
        }
        c.arrange(events);
        EXPECT_EQ(events.Click(c.path), c.expected);
        // Checks the effect as well as the result: a refused click must not have run the listener.
        EXPECT_EQ(clicked, c.expected == ClickResult::Clicked ? 1 : 0);
    }
}

TEST_F(EventSystemTest, UnknownPathIsWarned) {
    // Has to exist before the click so that it catches the warning.
    LogCapture capture;
    EXPECT_EQ(events.Click("Canvas/Nope"), ClickResult::NotFound);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "EventSystem: no object at 'Canvas/Nope' to click"));
}

TEST_F(EventSystemTest, PointClickHitsTheTopmostTarget) {
    // The popup canvas sorts above the HUD: its background swallows the click meant for Play.
    EXPECT_EQ(events.ClickAt(kCentre), ClickResult::NoHandler);
    EXPECT_EQ(events.RaycastTopmost(kCentre), Find("PopupCanvas/Popup"));
    // The list is ordered from top to bottom, so its first entry agrees with RaycastTopmost.
    EXPECT_EQ(events.RaycastAll(kCentre),
              (std::vector<GameObject*>{Find("PopupCanvas/Popup"), Find("Canvas/Panel/Play")}));
    EXPECT_EQ(events.ClickAt(kOk), ClickResult::Clicked);
    EXPECT_EQ(events.ClickAt(kShop), ClickResult::Clicked);  // outside the popup
    EXPECT_EQ(clicks, (std::vector<std::string>{"PopupCanvas/Popup/OkButton", "Canvas/Shop"}));

    // A popup letting raycasts through shows Play below it.
    Find("PopupCanvas/Popup")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(events.ClickAt(kCentre), ClickResult::Clicked);
    EXPECT_EQ(clicks.back(), "Canvas/Panel/Play");
}

TEST_F(EventSystemTest, SortingOrderThenHierarchyOrderDecideTheTopmost) {
    // Takes the popup with its sorting order of 10 out of the way, so that order within the HUD
    // canvas decides.
    Find("PopupCanvas/Popup")->SetActive(false);
    GameObject* canvas = Find("Canvas");
    GameObject* cover = GameObject::Create("Cover", &canvas->transform());
    // As large as the screen, so the cover lies over the centre point whatever its place among its
    // siblings.
    cover->AddComponent<RectTransform>()->sizeDelta = {1080.0f, 1920.0f};
    cover->AddComponent<Image>();
    EXPECT_EQ(events.RaycastTopmost(kCentre), cover);  // the later sibling lies on top
    // As first sibling the cover lies beneath Panel, and Play is on top again.
    cover->transform().SetAsFirstSibling();
    EXPECT_EQ(events.RaycastTopmost(kCentre), Find("Canvas/Panel/Play"));
    cover->transform().SetAsLastSibling();
    // The cover is back on top but its image takes no raycasts, so the hit goes through to Play.
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(events.RaycastTopmost(kCentre), Find("Canvas/Panel/Play"));
    // A nested canvas with its own sorting order lifts its subtree.
    cover->GetComponent<Image>()->SetRaycastTarget(true);
    // Back at the bottom of the sibling order, so the cover can win only through the nested
    // canvas's sorting order of 5.
    cover->transform().SetAsFirstSibling();
    auto* nested = cover->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    EXPECT_EQ(events.RaycastTopmost(kCentre), cover);
    nested->SetEnabled(false);  // a disabled canvas shows nothing
    EXPECT_EQ(events.RaycastTopmost(kCentre), Find("Canvas/Panel/Play"));
}

TEST_F(EventSystemTest, ScaledAwayContentIsNotHit) {
    Find("PopupCanvas/Popup")->transform().SetLocalScale(glm::vec3(0.0f));  // a closed scale animation
    EXPECT_EQ(events.RaycastTopmost(kCentre), Find("Canvas/Panel/Play"));
    // At zero scale the popup's OK button covers no area, and the HUD has nothing at this point
    // either.
    EXPECT_FALSE(events.IsPointerOverUI(kOk));
    Find("PopupCanvas/Popup")->transform().SetLocalScale(glm::vec3(0.5f));  // 300 x 300 on screen
    // The half width is now 600 * 0.5 / 2 = 150, so 149 from the centre is inside and 151 outside.
    EXPECT_TRUE(events.IsPointerOverUI({540.0f + 149.0f, 960.0f}));
    EXPECT_FALSE(events.IsPointerOverUI({540.0f + 151.0f, 960.0f}));
}

TEST_F(EventSystemTest, PressAndReleaseMustMeetTheSameControl) {
    events.PointerDown(kOk);
    // Shop is right under the release, yet it gets no click because the press began on OkButton.
    EXPECT_EQ(events.PointerUp(kShop), ClickResult::NotFound);
    EXPECT_TRUE(clicks.empty());
    // The second argument is the pointer's id; press and release have to carry the same one to
    // form a pair.
    events.PointerDown(kOk, 1);
    EXPECT_EQ(events.PointerUp(kOk, 1), ClickResult::Clicked);
    EXPECT_EQ(clicks, std::vector<std::string>{"PopupCanvas/Popup/OkButton"});
}

TEST_F(EventSystemTest, PressSelectsAControlAndPressingElsewhereClearsIt) {
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    events.PointerDown(kOk);
    // Selection happens on the press already, without waiting for the release or a completed
    // click.
    EXPECT_EQ(events.currentSelectedGameObject(), Find("PopupCanvas/Popup/OkButton"));
    events.PointerUp(kOk);
    EXPECT_EQ(events.currentSelectedGameObject(), Find("PopupCanvas/Popup/OkButton"));
    // Pressing something that is no control clears the selection just as pressing empty space
    // does.
    events.PointerDown(kCentre);  // the popup's background is no control
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    events.PointerDown({5.0f, 5.0f});  // nothing at all
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(events.IsPointerOverUI({5.0f, 5.0f}));
}

TEST_F(EventSystemTest, TouchesPressAndReleaseTheUi) {
    InputSystem& input = runtime.GetService<InputSystem>();
    // Input goes through the InputSystem from here on, and the event system takes it up during a
    // runtime step. Hence the Step after each change.
    input.PressPointer(kOk);
    runtime.Step();
    EXPECT_TRUE(clicks.empty());  // a click needs the release
    EXPECT_TRUE(input.IsPointerOverUi());
    EXPECT_EQ(events.currentSelectedGameObject(), Find("PopupCanvas/Popup/OkButton"));
    // Released where it was pressed, so this completes the click on OkButton.
    input.ReleasePointer();
    runtime.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"PopupCanvas/Popup/OkButton"});

    input.BeginTouch(3, kShop);
    runtime.Step();
    EXPECT_EQ(events.currentSelectedGameObject(), Find("Canvas/Shop"));
    // The finger is away from Shop when it lifts, so no click follows, although the press had
    // already selected the button.
    input.MoveTouch(3, {5.0f, 5.0f});  // dragged off the button before the release
    runtime.Step();
    input.EndTouch(3);
    runtime.Step();
    EXPECT_EQ(clicks.size(), 1u);
    // Moves the pointer itself, which was last over OkButton, to an empty corner.
    input.MovePointer({5.0f, 5.0f});
    runtime.Step();
    EXPECT_FALSE(input.IsPointerOverUi());
}

// A custom widget taking clicks itself, like the game's lockable buttons.
class ClickCounter : public Behaviour, public IPointerClickHandler {
    ENGINE_COMPONENT(ClickCounter)
    void OnPointerClick(PointerEventData& eventData) override {
        ++clicks;
        // Keeps the object recorded as pressed, which lets a test tell the handler's object from
        // the part that was clicked.
        press = eventData.pointerPress.Get();
    }
    int clicks = 0;
    // Not owned, and valid only while the pressed object lives.
    GameObject* press = nullptr;
};

TEST_F(EventSystemTest, AnyClickHandlerComponentReceivesClicks) {
    GameObject* label = Find("Canvas/Shop/Label");
    // Shop now has two click handlers side by side, the Button and this counter.
    auto* counter = Find("Canvas/Shop")->AddComponent<ClickCounter>();
    EXPECT_EQ(events.Click(*label), ClickResult::Clicked);
    EXPECT_EQ(counter->clicks, 1);
    // The click was aimed at the label, but the pressed object is the one whose handlers took it.
    EXPECT_EQ(counter->press, Find("Canvas/Shop"));
    // The button's listener ran as well: the counter does not use up the click.
    EXPECT_EQ(clicks, std::vector<std::string>{"Canvas/Shop"});
    // With the button locked, the custom handler still hears the click.
    Find("Canvas/Shop")->GetComponent<Button>()->SetInteractable(false);
    // One willing handler is enough for Clicked, so the locked button beside it does not turn the
    // result into NotInteractable.
    EXPECT_EQ(events.Click(*label), ClickResult::Clicked);
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace Engine::UI
