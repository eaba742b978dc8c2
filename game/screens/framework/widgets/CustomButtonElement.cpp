/*
 * Filters pointer clicks through a lock flag and switches two sets of decoration objects to match
 * it.
 */
#include "game/screens/framework/widgets/CustomButtonElement.h"

#include "engine/core/GameObject.h"

namespace Views {
namespace {

void SetAllActive(const std::vector<Engine::Handle<Engine::GameObject>>& objects, bool active) {
    for (const auto& handle : objects) {
        // Entries whose handle yields no object are passed over, so a list may have gaps.
        if (Engine::GameObject* object = handle.Get()) {
            object->SetActive(active);
        }
    }
}

}  // namespace

void CustomButtonElement::DescribeFields(Engine::FieldTableBuilder<CustomButtonElement>& t) {
    t.Field("blackens", &CustomButtonElement::blackens);
    t.Field("lightens", &CustomButtonElement::lightens);
}

void CustomButtonElement::SetInteractable(bool state) {
    // The flag starts true, so SetInteractable(true) on a new button leaves the decorations as the
    // scene has them.
    if (state == interactable_) {
        return;
    }
    interactable_ = state;
    SetAllActive(blackens, !interactable_);
    SetAllActive(lightens, interactable_);
}

void CustomButtonElement::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    if (interactable_) {
        onClick.Invoke();
    }
}

}  // namespace Views
