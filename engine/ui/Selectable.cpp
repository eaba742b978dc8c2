/*
 * Combines a control's own switch, its active state and its canvas groups into one answer on
 * whether it takes input.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

void Selectable::DescribeFields(FieldTableBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_);
    t.Field("targetGraphic", &Selectable::targetGraphic_);
}

void Selectable::Awake() {
    // A graphic already assigned is kept; the lookup only fills an empty handle.
    if (!targetGraphic_) {
        targetGraphic_ = Handle<Graphic>(gameObject().GetComponent<Graphic>());
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace Engine::UI
