/*
 * Moves control along a chain of nested routines: awaiting a child makes it the leaf that gets
 * resumed, and its end makes the caller the leaf again.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(HandleType finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineState* state = promise.state;
    // A failed routine does not hand control back to its caller: the whole chain ends.
    if (promise.continuation && (state == nullptr || state->failure == nullptr)) {
        promise.root->leaf = promise.continuation;
        return promise.continuation;
    }
    // Control goes back to whoever resumed the chain, and the frame stays suspended until its
    // owner destroys it.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // When a nested routine fails, the root is not done, so stepEnded is what makes the scheduler
    // look at the failure.
    if (state != nullptr) {
        state->failure = std::current_exception();
        root->stepEnded = true;
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(HandleType parent) noexcept {
    promise_type& child = child_.promise();
    child.state = parent.promise().state;
    child.root = parent.promise().root;
    child.continuation = parent;
    child.root->leaf = child_;
    return child_;
}

namespace {
RoutineState& StateOf(Routine::HandleType routine) {
    return *routine.promise().state;
}
}  // namespace

void WaitUntil::await_suspend(Routine::HandleType routine) {
    RoutineState& state = StateOf(routine);
    state.scheduler->SetPredicate(state, routine, predicate_);
}

}  // namespace Engine
