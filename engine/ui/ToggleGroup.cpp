/*
 * Tracks member toggles by handle and turns the others off when one goes on. It calls back into
 * Toggle::SetIsOn, which in turn reads ActiveToggles, so the toggle passed to NotifyToggleOn must
 * already be on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void ToggleGroup::DescribeFields(FieldTableBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice keeps one entry, so ActiveToggles does not count a toggle double.
    for (const auto& handle : toggles_) {
        if (handle.Get() == &toggle) {
            return;
        }
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Empty handles are swept out along with the given toggle.
    std::erase_if(toggles_, [&](const Handle<Toggle>& handle) { return !handle || handle.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A snapshot: the listeners of the toggles turned off may change the group.
    const std::vector<Handle<Toggle>> toggles = toggles_;
    for (const auto& handle : toggles) {
        Toggle* other = handle.Get();
        // Toggles already off are passed over, and the caller is excluded so that it does not
        // switch itself off.
        if (other != nullptr && other != &toggle && other->isOn()) {
            other->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

// Built anew on each call, in registration order, skipping handles that resolve to null.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& handle : toggles_) {
        if (Toggle* toggle = handle.Get(); toggle != nullptr && toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Copied because SetIsOn runs listeners, which may register or unregister toggles and so
    // invalidate iterators into toggles_.
    const std::vector<Handle<Toggle>> toggles = toggles_;
    for (const auto& handle : toggles) {
        if (Toggle* toggle = handle.Get(); toggle != nullptr) {
            toggle->SetIsOn(false);
        }
    }
}

}  // namespace Engine::UI
