/*
 * Turns queued work into coroutines that start during the dispatcher's update. Actions are first
 * wrapped in a routine, and each routine goes into a session-wide queue inside a closure; Update
 * drains the queue, and the closure starts the routine on the component.
 */
#include "framework/runtime/MainThreadDispatcher.h"

#include <memory>

#include "engine/routines/Waits.h"
#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Pellmark {
namespace {

Engine::Routine RunActionThenWaitFrame(std::function<void()> action) {
    action();
    co_await Engine::NextFrame{};
}

// Either outcome settles the promise before the frame wait, so the future is ready as soon as the
// action ends. An exception goes to the future's holder and does not leave the coroutine.
Engine::Routine RunActionForPromise(std::function<void()> action, std::shared_ptr<std::promise<bool>> promise) {
    try {
        action();
        promise->set_value(true);
    } catch (...) {
        promise->set_exception(std::current_exception());
    }
    co_await Engine::NextFrame{};
}

}  // namespace

Engine::MainThreadQueue& MainThreadDispatcher::ExecutionQueue() {
    return FrameworkScope::Get<Engine::MainThreadQueue>();
}

void MainThreadDispatcher::Enqueue(Engine::Routine routine) {
    // Held through a shared pointer: queued actions are copyable functions, a routine is move-only.
    auto item = std::make_shared<Engine::Routine>(std::move(routine));
    ExecutionQueue().Enqueue([item] {
        // Instance() gives null once the component has been destroyed; the item is then dropped
        // without its routine being started.
        if (MainThreadDispatcher* dispatcher = Instance()) {
            // The move empties the shared routine, so this closure can start it only once.
            dispatcher->StartCoroutine(std::move(*item));
        }
    });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    Enqueue(RunActionThenWaitFrame(std::move(action)));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> future = promise->get_future();
    if (!action) {
        // An empty action counts as done: the future is ready with true and nothing is queued.
        promise->set_value(true);
        return future;
    }
    Enqueue(RunActionForPromise(std::move(action), promise));
    return future;
}

size_t MainThreadDispatcher::PendingCount() { return ExecutionQueue().PendingCount(); }

void MainThreadDispatcher::Update() { ExecutionQueue().Drain(); }

}  // namespace CorvaneGames::Pellmark
