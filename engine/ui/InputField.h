#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

// A one-line text entry. A click focuses it; while it is focused, the keys pressed in a frame type into it:
// letters, digits, "-", "." and "space"; "backspace" deletes the last character; "return" or "escape" ends
// the entry and runs onEndEdit with the text. The text shows in textComponent (a label of the field).
class InputField final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)

public:
    UiEvent<const std::string&> onEndEdit;

    static void DescribeFields(FieldTableBuilder<InputField>& t);

    const std::string& text() const { return text_; }
    // Sets the text as typed (cut to characterLimit) and shows it.
    void SetText(std::string text);
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* label) { textComponent_ = Handle<Text>(label); }
    // At most this many characters are kept; 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

    bool isFocused() const { return focused_; }
    // Focuses the field when it takes input now.
    void ActivateInputField();
    // Ends the entry (onEndEdit runs when the field was focused).
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void Type(std::string_view characters);
    void Show();

    std::string text_;
    Handle<Text> textComponent_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace Engine::UI
