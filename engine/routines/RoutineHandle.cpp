/*
 * Reads the state through a weak reference, so an expired one counts as finished.
 */
#include "engine/routines/RoutineHandle.h"

#include "engine/routines/RoutineScheduler.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    std::shared_ptr<RoutineState> state = state_.lock();
    return state != nullptr && !state->finished;
}

}  // namespace Engine
