#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Graphic::DescribeFields(FieldTableBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::OnEnable() {
    if (Runtime* runtime = OwnerRuntime(); runtime != nullptr && !runtime->IsTearingDown()) {
        runtime->GetService<EventSystem>();
    }
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

bool Graphic::IsRaycastable() const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) {
        return false;
    }
    bool underCanvas = false;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const Canvas* c : t->gameObject().GetComponents<Canvas>()) {
            if (!c->Enabled()) {
                return false;
            }
            underCanvas = true;
        }
    }
    return underCanvas && CanvasGroup::AllowsRaycasts(gameObject());
}

}  // namespace Engine::UI
