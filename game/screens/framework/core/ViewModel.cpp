/*
 * Keeps the two class-wide view model events in FrameworkScope and raises them with the calling
 * view model as the argument, so that listeners can tell which screen it was.
 */
#include "game/screens/framework/core/ViewModel.h"

#include "framework/core/FrameworkScope.h"

namespace Velden::Core {
namespace {

// Class-wide, but per session: a new runtime starts without listeners.
struct ActivatedEvent {
    ViewModel<>::ClassEvent event;
};
// A wrapper type of its own, because both events share the type ClassEvent and the scope is asked
// by type.
struct DeactivatedEvent {
    ViewModel<>::ClassEvent event;
};

}  // namespace

ViewModel<>::ClassEvent& ViewModel<>::Activated() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<ActivatedEvent>().event;
}

ViewModel<>::ClassEvent& ViewModel<>::Deactivated() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<DeactivatedEvent>().event;
}

void ViewModel<>::RaiseActivated() {
    Activated().Raise(this);
}

void ViewModel<>::RaiseDeactivated() {
    Deactivated().Raise(this);
}

}  // namespace Velden::Core
