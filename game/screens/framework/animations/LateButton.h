#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Behaviour;
class GameObject;
}  // namespace Engine

namespace Velden::Animations {

// A popup's late button (continue, retry, "No Thanks"): hidden when the popup binds, it pops in after its
// delay, growing from scale 0 to 1 with an overshoot. Delays and growth run on real time, so they go on while
// the game is paused.
class LateButton {
public:
    static constexpr float kGrowSec = 0.1f;

    // Stops the tweens running on the button's transform and hides it.
    static void Hide(Engine::GameObject& button);
    // Shows the button at scale 0 and grows it to 1 over growSec (OutBack, unscaled time).
    static Engine::TweenHandle Grow(Engine::GameObject& button, float growSec = kGrowSec);
    // A routine: waits delaySec of real time, then grows the button (nothing when it is gone by then).
    static Engine::Routine GrowAfter(Engine::Handle<Engine::GameObject> button, float delaySec,
                                     float growSec = kGrowSec);
    // Hide, then GrowAfter started on `host` (the screen's view model, so the wait ends with it).
    static Engine::RoutineHandle Schedule(Engine::Behaviour& host, Engine::GameObject& button, float delaySec,
                                          float growSec = kGrowSec);
};

}  // namespace Velden::Animations
