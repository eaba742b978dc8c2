/*
 * Backs the typed accessors with handles to the Behaviour base class, held together in one state
 * object that the framework scope supplies.
 */
#include "game/combat/arrow/AsHoldrakeKit.h"

#include "engine/core/Handle.h"
#include "framework/core/FrameworkScope.h"

namespace {

struct KitState {
    Engine::Handle<Engine::Behaviour> environment;
    Engine::Handle<Engine::Behaviour> actionCam;
};

KitState& State() { return CorvaneGames::Pellmark::FrameworkScope::Get<KitState>(); }

}  // namespace

// The templates cast this pointer down unchecked, so the matching setter must have been given the
// type the caller asks for.
Engine::Behaviour* AsHoldrakeKit::EnvironmentObject() { return State().environment.Get(); }
void AsHoldrakeKit::SetEnvironmentObject(Engine::Behaviour* environment) {
    State().environment = Engine::Handle<Engine::Behaviour>(environment);
}
Engine::Behaviour* AsHoldrakeKit::ActionCamObject() { return State().actionCam.Get(); }
void AsHoldrakeKit::SetActionCamObject(Engine::Behaviour* actionCam) {
    State().actionCam = Engine::Handle<Engine::Behaviour>(actionCam);
}
