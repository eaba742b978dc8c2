/*
 * Runs a button's onClick listeners, with pointer clicks and direct calls both going through
 * Press, which does nothing and returns false while the button is not interactable.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void Button::DescribeFields(FieldTableBuilder<Button>& t) {
    Selectable::DescribeFields(t.Base<Selectable>());
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Press();
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace Engine::UI
