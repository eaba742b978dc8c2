/*
 * Drives an on/off switch whose knob moves in a coroutine. OnPointerClick starts Slide towards the
 * opposite state, and Slide switches the visuals, raises StateChanged and finally stores the
 * state. Set does all this at once and may be called from a StateChanged listener, even in the
 * middle of a slide; slideId_ is how the interrupted slide notices.
 */
#include "game/screens/framework/widgets/ModernToggleElement.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"

namespace Views {
namespace {

void SetActiveIfSet(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void ModernToggleElement::DescribeFields(Engine::FieldTableBuilder<ModernToggleElement>& t) {
    t.Field("state", &ModernToggleElement::state_);
    t.Field("animationDuration", &ModernToggleElement::animationDuration);
    t.Field("knob", &ModernToggleElement::knob);
    t.Field("closed", &ModernToggleElement::closed);
    t.Field("opened", &ModernToggleElement::opened);
    t.Field("offIcon", &ModernToggleElement::offIcon);
    t.Field("onIcon", &ModernToggleElement::onIcon);
    t.Field("offKnob", &ModernToggleElement::offKnob);
    t.Field("onKnob", &ModernToggleElement::onKnob);
}

void ModernToggleElement::Set(bool isOn) {
    if (slide_.IsRunning()) {
        StopCoroutine(slide_);
    }
    slide_.Reset();
    // Makes the id held by an earlier slide stale, so that a slide whose listener called Set stops
    // at its next check.
    ++slideId_;
    // Stored before the event, so listeners reading State() here see the new value; during a slide
    // they still see the old one and must use the event's argument.
    state_ = isOn;
    ShowFaces(state_);
    ShowIcons(state_);
    StateChanged.Raise(state_);
    // Reads state_ again after the listeners. If Set(true) leads a listener to call Set(false),
    // the outer call also picks the closed marker.
    Engine::Transform* marker = state_ ? opened.Get() : closed.Get();
    if (Engine::Transform* knobTransform = knob.Get(); knobTransform != nullptr && marker != nullptr) {
        knobTransform->SetLocalPosition(marker->localPosition());
    }
}

void ModernToggleElement::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    if (slide_.IsRunning()) {
        return;
    }
    // The off icon shows from the click in both directions until the half-way switch sets the
    // final icons.
    SetActiveIfSet(onIcon.Get(), false);
    SetActiveIfSet(offIcon.Get(), true);
    slide_ = StartCoroutine(Slide(!state_, ++slideId_));
}

Engine::Routine ModernToggleElement::Slide(bool finalState, uint64_t slideId) {
    // Off slides from the closed marker to the opened one, on the other way.
    Engine::Transform* startMarker = finalState ? closed.Get() : opened.Get();
    Engine::Transform* endMarker = finalState ? opened.Get() : closed.Get();
    const glm::vec3 from = startMarker != nullptr ? startMarker->localPosition() : glm::vec3(0.0f);
    const glm::vec3 to = endMarker != nullptr ? endMarker->localPosition() : glm::vec3(0.0f);
    const Engine::Handle<Engine::Transform> endHandle(endMarker);
    const float span = glm::distance(from, to);

    // Normally 0; a knob left part way picks up from where it stands.
    float t = 0.0f;
    // A knob 3 units along a span of 10 starts at t = 0.3 and needs 0.7 of the duration. The span
    // check avoids dividing by zero when the markers coincide.
    if (Engine::Transform* knobTransform = knob.Get(); knobTransform != nullptr && span > 0.0f) {
        t = glm::distance(knobTransform->localPosition(), from) / span;
    }
    bool switched = false;
    while (t < 1.0f) {
        if (Engine::Transform* knobTransform = knob.Get()) {
            knobTransform->SetLocalPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        }
        // With a duration of 0.25 and frames of 0.05, t runs 0, 0.2, 0.4, 0.6, and the switch
        // happens at 0.6.
        if (!switched && t > 0.5f) {
            switched = true;
            Switch(finalState);
            if (slideId != slideId_) {
                co_return;  // a listener took over (Set)
            }
        }
        co_await Engine::NextFrame{};
        // A duration of zero or less adds a whole step, ending the slide after one frame.
        t += animationDuration > 0.0f ? Engine::Time::UnscaledDeltaTime() / animationDuration : 1.0f;
    }
    Engine::Transform* knobTransform = knob.Get();
    if (Engine::Transform* end = endHandle.Get(); knobTransform != nullptr && end != nullptr) {
        // The loop ends before drawing t = 1, so this puts the knob on the marker. The handle is
        // asked again because the marker may have gone during the slide.
        knobTransform->SetPosition(end->position());
    }
    // Reached without a switch when one frame jumps from below half to the end, such as 0.4 to
    // 1.1; StateChanged is still raised once.
    if (!switched) {
        Switch(finalState);
        if (slideId != slideId_) {
            co_return;
        }
    }
    slide_.Reset();
    // Comes after the id checks, so a slide overtaken by Set cannot overwrite the state that Set
    // stored.
    state_ = finalState;
}

void ModernToggleElement::ShowFaces(bool on) {
    SetActiveIfSet(onKnob.Get(), on);
    SetActiveIfSet(offKnob.Get(), !on);
}

void ModernToggleElement::ShowIcons(bool on) {
    SetActiveIfSet(onIcon.Get(), on);
    SetActiveIfSet(offIcon.Get(), !on);
}

void ModernToggleElement::Switch(bool finalState) {
    ShowFaces(finalState);
    ShowIcons(finalState);
    StateChanged.Raise(finalState);
}

}  // namespace Views
