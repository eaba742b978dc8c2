#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class ToggleGroup;

// An on/off switch: a click flips isOn (within the rules of its group) and onValueChanged hears the new
// value whenever it changes.
class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)

    UiEvent<bool> onValueChanged;

    static void DescribeFields(FieldTableBuilder<Toggle>& t);

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace Engine::UI
