#include "engine/ui/InputField.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

// The keys that type themselves: their names are the characters.
constexpr std::string_view kTypedKeys = "abcdefghijklmnopqrstuvwxyz0123456789-.";

}  // namespace

void InputField::DescribeFields(FieldTableBuilder<InputField>& t) {
    Selectable::DescribeFields(t.Base<Selectable>());
    t.Field("text", &InputField::text_);
    t.Field("textComponent", &InputField::textComponent_);
    t.Field("characterLimit", &InputField::characterLimit_);
}

void InputField::SetText(std::string text) {
    if (characterLimit_ > 0 && text.size() > static_cast<size_t>(characterLimit_))
        text.resize(static_cast<size_t>(characterLimit_));
    text_ = std::move(text);
    Show();
}

void InputField::ActivateInputField() {
    if (IsInteractable())
        focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    ActivateInputField();
}

void InputField::OnDisable() {
    focused_ = false;
}

void InputField::Update() {
    if (!focused_)
        return;
    if (!IsInteractable()) {
        focused_ = false;
        return;
    }
    std::string typed;
    for (char key : kTypedKeys) {
        if (Input::GetKeyDown(std::string_view(&key, 1)))
            typed.push_back(key);
    }
    if (Input::GetKeyDown("space"))
        typed.push_back(' ');
    if (Input::GetKeyDown("backspace") && !text_.empty()) {
        text_.pop_back();
        Show();
    }
    Type(typed);
    if (Input::GetKeyDown("return") || Input::GetKeyDown("escape"))
        DeactivateInputField();
}

void InputField::Type(std::string_view characters) {
    if (characters.empty())
        return;
    SetText(text_ + std::string(characters));
}

void InputField::Show() {
    if (Text* label = textComponent_.Get())
        label->SetText(text_);
}

}  // namespace Engine::UI
