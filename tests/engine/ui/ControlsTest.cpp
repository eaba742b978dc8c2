/*
 * Exercises buttons, toggles, sliders, images, rich text and input fields by calling them
 * directly. Clicks are handed to a control's own handler, so no raycast, path lookup or bubbling
 * takes part, and a control must itself refuse input while it is locked. Listeners collect what
 * they hear into local lists, which lets the tests check both the resulting state and the exact
 * sequence of notifications. The runtime is stepped just for the input field, which reads keys
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// The controls' own rules, without the event system in between.
namespace Engine::UI {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    // Passes blank event data: neither a position nor a pressed object is filled in.
    void Click(IPointerClickHandler& handler) {
        PointerEventData data;
        handler.OnPointerClick(data);
    }
    // Comes before root, since objects are created within a running runtime.
    Runtime runtime;
    GameObject* root = GameObject::Create("Root");
};

TEST_F(ControlsTest, ButtonRunsItsListenersOnlyWhileItTakesInput) {
    auto* button = GameObject::Create("Button", &root->transform())->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Press());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    // The group sits on the parent. The button's own flag is on again, yet Press must still
    // refuse.
    root->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    // Of the three presses just the first one counts; a refused press returns false and runs no
    // listener.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonTakesAGraphicOfItsObjectAsTargetGraphic) {
    GameObject* object = GameObject::Create("Video", &root->transform());
    auto* image = object->AddComponent<Image>();
    // The image is already on the object when the button is added, and the button picks it up
    // without any call to set it.
    auto* button = object->AddComponent<Button>();
    EXPECT_EQ(button->targetGraphic(), image);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesChanges) {
    auto* toggle = root->AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Click(*toggle);
    Click(*toggle);
    toggle->SetIsOn(false);  // no change: nothing heard
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetInteractable(false);
    Click(*toggle);
    // The two clicks are heard as on, then off. The silent switch to on and the click on the
    // locked toggle leave no entry.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"Arrows", "Armor", "Bows"}) {
        auto* toggle = GameObject::Create(name, &root->transform())->AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    // Switching on the third toggle has to switch off the first, which was turned on by code and
    // not by a click.
    Click(*toggles[2]);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    Click(*toggles[2]);  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // With this flag set, the same click that was refused above may leave the group with nothing
    // on.
    group->allowSwitchOff = true;
    Click(*toggles[2]);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesChanges) {
    auto* slider = root->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetMaxValue(10.0f);
    slider->SetValue(12.0f);
    EXPECT_EQ(slider->value(), 10.0f);
    // Already at 10 after clamping, so setting 10 again is no change and goes unheard.
    slider->SetValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    // The position within the range: 3 out of 0..10 is 0.3.
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6f);
    slider->SetMaxValue(2.0f);  // a narrower range pulls the value in
    EXPECT_EQ(slider->value(), 2.0f);
    slider->SetValueWithoutNotify(1.0f);
    // Heard are the clamped 12, the rounded 3.4 and the value pulled in by the new maximum.
    // Raising the maximum and switching to whole numbers changed no value, and the last set was
    // silent.
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 3.0f, 2.0f}));
}

TEST_F(ControlsTest, ImageFillStaysWithinRange) {
    auto* image = root->AddComponent<Image>();
    // Pairs of the amount set and the amount read back: inside the range, above it and below it.
    const float cases[][2] = {{0.376f, 0.376f}, {1.5f, 1.0f}, {-0.2f, 0.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c[0]);
        EXPECT_EQ(image->fillAmount(), c[1]);
    }
}

TEST_F(ControlsTest, RichTextReadsWithoutItsTags) {
    auto* label = root->AddComponent<RichText>();
    // Cutting out whatever stands between < and > would also eat "< b and c >". Only real tags go,
    // even when never closed, and a tag without its > stays as text.
    const char* cases[][2] = {
        {"<b>1,250</b> coins", "1,250 coins"},  {"<color=#FF0000>Level</color> 12", "Level 12"},
        {"a < b and c > d", "a < b and c > d"}, {"x12", "x12"},
        {"<size=40>unclosed", "unclosed"},      {"broken <tag", "broken <tag"},
    };
    for (const auto& c : cases) {
        label->SetText(c[0]);
        EXPECT_EQ(label->GetParsedText(), c[1]) << c[0];
    }
    // With rich text off, tags are ordinary characters and the parsed text equals the raw text.
    label->SetRichText(false);
    label->SetText("<b>raw</b>");
    EXPECT_EQ(label->GetParsedText(), "<b>raw</b>");
}

// A text field types only while focused (a click focuses it), keeps its limit, deletes with backspace and
// reports the text when return ends the entry.
TEST_F(ControlsTest, InputFieldTypesTheKeysWhileFocused) {
    GameObject* object = GameObject::Create("LevelInput", &root->transform());
    auto* field = object->AddComponent<InputField>();
    auto* label = GameObject::Create("Label", &object->transform())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(3);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    // The key is down for one frame and up for the next, so each call is one separate key press,
    // even when a key repeats.
    auto type = [&](const char* key) {
        Input::PressKey(key);
        runtime.Step();
        Input::ReleaseKey(key);
        runtime.Step();
    };
    type("4");  // not focused: ignored
    EXPECT_EQ(field->text(), "");
    Click(*field);
    EXPECT_TRUE(field->isFocused());
    // "shift" names a key but yields no character, and "4" comes when the limit of three is
    // already reached.
    for (const char* key : {"1", "2", "shift", "3", "4"}) type(key);
    EXPECT_EQ(field->text(), "123");
    type("backspace");
    // Read from the label and not the field, to show that the visible text follows each edit.
    EXPECT_EQ(label->text(), "12");
    type("return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"12"});
    type("9");
    // Return has taken the focus away, so the 9 is ignored just as the first 4 was.
    EXPECT_EQ(field->text(), "12");
    field->SetInteractable(false);
    // A locked field must not gain focus from a click, or it would start taking keys.
    Click(*field);
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace Engine::UI
