#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class Runtime;

// Actions handed to the main thread from any thread, run once a frame in the end-of-frame phase.
// Each drain takes the whole batch queued so far and runs it without holding the lock; actions
// queued meanwhile (from the drain itself or other threads) run in the next frame. A throwing
// action is logged and the rest of the batch still runs.
class MainThreadQueue {
public:
    MainThreadQueue() = default;
    explicit MainThreadQueue(Runtime& runtime);
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Thread-safe.
    void Enqueue(std::function<void()> action);
    size_t PendingCount() const;
    // Main thread: runs the batch queued before the call; returns how many ran.
    size_t Drain();

    // Order of the drain among the end-of-frame hooks (after scene loads at order 0).
    static constexpr int kHookOrder = 1000;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    Runtime* runtime_ = nullptr;
    int hookToken_ = 0;
};

}  // namespace Engine
