/*
 * Hides a button and later pops it in: Schedule hides it at once and starts GrowAfter on the host,
 * which waits and then calls Grow.
 */
#include "game/screens/framework/animations/LateButton.h"

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

namespace Velden::Animations {

void LateButton::Hide(Engine::GameObject& button) {
    // A growth tween still running from an earlier showing would otherwise go on changing the
    // scale.
    Engine::Tweens::Kill(&button.transform());
    button.SetActive(false);
}

Engine::TweenHandle LateButton::Grow(Engine::GameObject& button, float growSec) {
    button.SetActive(true);
    Engine::Transform& transform = button.transform();
    transform.SetLocalScale(glm::vec3(0.0f));
    return Engine::Tweens::ScaleTo(transform, 1.0f, growSec).SetEase(Engine::Ease::OutBack).SetUpdate(true);
}

// Takes a handle, not a reference, because the button may be destroyed during the wait; the handle
// is resolved only afterwards.
Engine::Routine LateButton::GrowAfter(Engine::Handle<Engine::GameObject> button, float delaySec,
                                      float growSec) {
    co_await Engine::WaitForSecondsRealtime{delaySec};
    if (Engine::GameObject* object = button.Get()) {
        Grow(*object, growSec);
    }
}

Engine::RoutineHandle LateButton::Schedule(Engine::Behaviour& host, Engine::GameObject& button,
                                           float delaySec, float growSec) {
    Hide(button);
    return host.StartCoroutine(GrowAfter(Engine::Handle<Engine::GameObject>(&button), delaySec, growSec));
}

}  // namespace Velden::Animations
