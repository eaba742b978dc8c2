#include "framework/runtime/MainThreadDispatcher.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Pellmark {
namespace {

Engine::Routine RunActionThenWaitFrame(std::function<void()> action) {
    action();
    co_await Engine::NextFrame{};
}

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

MainThreadDispatcher::Queue& MainThreadDispatcher::ExecutionQueue() { return FrameworkScope::Get<Queue>(); }

void MainThreadDispatcher::Enqueue(Engine::Routine routine) {
    auto item = std::make_shared<Engine::Routine>(std::move(routine));
    Queue& queue = ExecutionQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.items.push_back(std::move(item));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    Enqueue(RunActionThenWaitFrame(std::move(action)));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> future = promise->get_future();
    if (!action) {
        promise->set_value(true);
        return future;
    }
    Enqueue(RunActionForPromise(std::move(action), promise));
    return future;
}

size_t MainThreadDispatcher::PendingCount() {
    Queue& queue = ExecutionQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    return queue.items.size();
}

void MainThreadDispatcher::Update() {
    std::deque<std::shared_ptr<Engine::Routine>> batch;
    {
        Queue& queue = ExecutionQueue();
        std::lock_guard<std::mutex> lock(queue.mutex);
        batch.swap(queue.items);
    }
    for (auto& item : batch) {
        try {
            StartCoroutine(std::move(*item));
        } catch (const std::exception& error) {
            Engine::Log::Exception(std::string(kTypeName) + ": " + error.what());
        } catch (...) {
            Engine::Log::Exception(std::string(kTypeName) + ": queued item failed");
        }
    }
}

}  // namespace CorvaneGames::Pellmark
