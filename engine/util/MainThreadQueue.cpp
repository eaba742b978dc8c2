/*
 * Collects callbacks from any thread under a mutex and runs them in batches, either from an
 * end-of-frame hook or through a direct Drain call.
 */
#include "engine/util/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

MainThreadQueue::MainThreadQueue(Runtime& runtime) : runtime_(&runtime) {
    // The hook captures this, so the destructor has to remove it, and the runtime must still exist
    // then.
    hookToken_ = runtime.Loop().AddHook(FramePhase::EndOfFrame, [this] { Drain(); }, kHookOrder);
}

MainThreadQueue::~MainThreadQueue() {
    if (runtime_ != nullptr && hookToken_ != 0) {
        runtime_->Loop().RemoveHook(hookToken_);
    }
}

void MainThreadQueue::Enqueue(std::function<void()> action) {
    // Calling an empty std::function would throw, so it is dropped here.
    if (!action) {
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(action));
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping empties the queue without copying, which keeps the lock short.
        batch.swap(pending_);
    }
    // No lock while the actions run: they may enqueue (that work runs at the next drain).
    for (std::function<void()>& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a main-thread action: ") + e.what());
        } catch (...) {
            Log::Exception("Exception in a main-thread action: unknown exception");
        }
    }
    // Actions that threw are counted too.
    return batch.size();
}

}  // namespace Engine
