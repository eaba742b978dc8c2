#pragma once

#include <cstdint>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "framework/core/Event.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Views {

// An animated on/off switch. A click slides the knob from one marker to the other over animationDuration of
// real time (so it works while the game is paused); half way the faces and icons switch and StateChanged is
// raised once with the new state, which is stored when the slide ends. Clicks during a slide are ignored.
// Set places the knob at once and always raises StateChanged.
class ModernToggleElement final : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
    ENGINE_COMPONENT(ModernToggleElement)

    CorvaneGames::Pellmark::Event<bool> StateChanged;

    // Seconds for a full slide from one marker to the other.
    float animationDuration = 0.25f;
    Engine::Handle<Engine::Transform> knob;
    // The knob's off and on positions.
    Engine::Handle<Engine::Transform> closed;
    Engine::Handle<Engine::Transform> opened;
    Engine::Handle<Engine::GameObject> offIcon;
    Engine::Handle<Engine::GameObject> onIcon;
    Engine::Handle<Engine::GameObject> offKnob;
    Engine::Handle<Engine::GameObject> onKnob;

    // "state", "animationDuration", "knob", "closed", "opened", "offIcon", "onIcon", "offKnob", "onKnob".
    static void DescribeFields(Engine::FieldTableBuilder<ModernToggleElement>& t);

    // True: on. During a slide it keeps the old value until the slide ends.
    bool State() const { return state_; }
    bool IsSliding() const { return slide_.IsRunning(); }

    // Stops a slide in progress, takes the state, shows its faces, raises StateChanged and places the knob.
    void Set(bool isOn);

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::Routine Slide(bool finalState, uint64_t slideId);
    void ShowFaces(bool on);
    void ShowIcons(bool on);
    // The half-way switch of a slide: faces and icons of the final state, then StateChanged.
    void Switch(bool finalState);

    bool state_ = false;
    Engine::RoutineHandle slide_;
    // Tells a slide whether it is still the current one after its listeners ran.
    uint64_t slideId_ = 0;
};

}  // namespace Views
