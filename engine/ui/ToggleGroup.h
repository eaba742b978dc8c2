#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine::UI {

class Toggle;

// Keeps at most one of its toggles on: turning one on turns the others off. Without allowSwitchOff a click
// on the toggle that is on leaves it on.
class ToggleGroup final : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup)

    bool allowSwitchOff = false;

    static void DescribeFields(FieldTableBuilder<ToggleGroup>& t);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Called by a toggle of the group that was turned on.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Engine::UI
