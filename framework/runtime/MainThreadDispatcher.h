#pragma once

#include <functional>
#include <future>

#include "engine/routines/Routine.h"
#include "engine/util/MainThreadQueue.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// A persistent component over the engine's main-thread queue: any thread enqueues an action or a routine,
// and the component's next per-frame update starts everything that was queued, in order, on its own object.
//
// The update drains the queue's batch with the lock released (Engine::MainThreadQueue), so an action may
// enqueue again without blocking (that item runs in the next frame) and another thread that enqueues
// meanwhile never waits for the batch to finish. A failing item is logged and does not stop the others.
//
// The instance is made on first use, which touches the engine and so happens on the main thread; other
// threads enqueue once it exists.
class MainThreadDispatcher : public SingletonBehaviour<MainThreadDispatcher> {
    ENGINE_COMPONENT(MainThreadDispatcher)

public:
    // Queues a routine to be started on the dispatcher's object.
    static void Enqueue(Engine::Routine routine);
    // Queues an action: a routine whose first step runs the action and then waits one frame.
    static void Enqueue(std::function<void()> action);
    // As Enqueue(action); the future ends with true after the action ran, or with the action's exception.
    static std::future<bool> EnqueueAsync(std::function<void()> action);

    // Items waiting for the next update.
    static size_t PendingCount();

protected:
    void Update() override;

private:
    // The session's queue, drained by Update (not by the engine's end-of-frame hook).
    static Engine::MainThreadQueue& ExecutionQueue();
};

}  // namespace CorvaneGames::Pellmark
