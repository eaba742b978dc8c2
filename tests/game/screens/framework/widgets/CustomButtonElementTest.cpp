/*
 * Drives a button's lock through SetInteractable and watches two child decorations and a click
 * counter. The dark child shows while the button is locked, the light one once it is unlocked
 * again. Clicks on the button or its children lead to the same listener, which stays silent during
 * the lock.
 */
#include "game/screens/framework/widgets/CustomButtonElement.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace Views {
namespace {

class CustomButtonElementTest : public ::testing::Test {
protected:
    // SetUp runs after the member initialisers, so dark and light already exist here although they
    // are declared further down.
    void SetUp() override {
        button->blackens.emplace_back(dark);
        button->lightens.emplace_back(light);
        button->onClick.AddListener([this] { ++clicks; });
    }

    Engine::Runtime runtime;
    Engine::GameObject* object = Engine::GameObject::Create("BuyButton");
    CustomButtonElement* button = object->AddComponent<CustomButtonElement>();
    Engine::GameObject* dark = Engine::GameObject::Create("Dark", &object->transform());
    Engine::GameObject* light = Engine::GameObject::Create("Light", &object->transform());
    int clicks = 0;
};

TEST_F(CustomButtonElementTest, TheLockStateShowsItsDecorations) {
    struct Case {
        bool state;
        bool darkShown, lightShown;
    };
    EXPECT_TRUE(button->Interactable());
    // The locked case has to come first: the button starts interactable, and setting the state it
    // already has would leave both decorations as they were created.
    for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.state);
        button->SetInteractable(c.state);
        EXPECT_EQ(button->Interactable(), c.state);
        EXPECT_EQ(dark->ActiveSelf(), c.darkShown);
        EXPECT_EQ(light->ActiveSelf(), c.lightShown);
    }
}

TEST_F(CustomButtonElementTest, SettingTheCurrentStateLeavesTheDecorationsAlone) {
    dark->SetActive(true);  // as the scene may have them
    button->SetInteractable(true);
    EXPECT_TRUE(dark->ActiveSelf());
    EXPECT_TRUE(light->ActiveSelf());
}

TEST_F(CustomButtonElementTest, AClickRunsTheListenersOnlyWhileInteractable) {
    auto& events = Engine::UI::EventSystem::Current();
    EXPECT_EQ(events.Click("BuyButton"), Engine::UI::ClickResult::Clicked);
    button->SetInteractable(false);
    events.Click("BuyButton");
    events.Click("BuyButton/Dark");  // reaches the button through its decoration
    button->SetInteractable(true);
    events.Click("BuyButton/Light");
    // One click before the lock and one after it count; the two in between do not.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Views
