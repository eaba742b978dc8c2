/*
 * Switches a control on and off in step with its group. Clicks and both setters end in Set, which
 * asks the group whether the toggle may go off and tells it when the toggle goes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void Toggle::DescribeFields(FieldTableBuilder<Toggle>& t) {
    Selectable::DescribeFields(t.Base<Selectable>());
    t.Field("isOn", &Toggle::isOn_);
    t.Field("group", &Toggle::group_);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(*this);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) {
        g->UnregisterToggle(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group comes first, so the toggle is not listed in two groups.
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(*this);
    }
    group_ = Handle<ToggleGroup>(group);
    if (group != nullptr) {
        group->RegisterToggle(*this);
        // A toggle that joins while on turns the group's other toggles off.
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    ToggleGroup* g = group_.Get();
    if (!on && g != nullptr && !g->allowSwitchOff && IsActiveAndEnabled() && g->ActiveToggles().size() == 1 &&
        g->ActiveToggles().front() == this) {
        // The last toggle on in a group that needs one stays on.
        return;
    }
    // The state must change before the group is told. Turning B on while A is on makes the group
    // count two, so A passes the check above and can go off; counted alone, A would stay on.
    isOn_ = on;
    if (on && g != nullptr) {
        g->NotifyToggleOn(*this);
    }
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace Engine::UI
