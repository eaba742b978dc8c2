#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// Base of the controls a player operates (Button, Toggle, Slider): the interactable switch and the graphic
// that shows the control's state.
class Selectable : public Behaviour {
public:
    static void DescribeFields(FieldTableBuilder<Selectable>& t);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = Handle<Graphic>(graphic); }

    // Takes input now: interactable, active and enabled, and no canvas group above says otherwise.
    bool IsInteractable() const;

protected:
    Selectable() = default;
    // The target graphic defaults to a graphic on the same object.
    void Awake() override;

private:
    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
};

}  // namespace Engine::UI
