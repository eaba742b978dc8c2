#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

// A push button: a click runs onClick while the button is interactable.
class Button final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)

    UiEvent<> onClick;

    static void DescribeFields(FieldTableBuilder<Button>& t);

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, without the event system: runs onClick when the button is interactable.
    // True when it ran.
    bool Press();
};

}  // namespace Engine::UI
