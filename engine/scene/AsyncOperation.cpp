/*
 * Callbacks wait in one list until Complete moves them out and runs them in order.
 */
#include "engine/scene/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
    // Emptied before the calls, so a callback that drops or uses the operation's list cannot
    // disturb the loop.
    callbacks.swap(completed_);
    for (auto& callback : callbacks) {
        callback(*this);
    }
}

}  // namespace Engine
