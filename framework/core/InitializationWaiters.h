#pragma once

#include <functional>
#include <memory>

#include "framework/core/AtomicList.h"
#include "framework/core/InitializationResult.h"

namespace CorvaneGames::Pellmark {

// The waiters of one start-up. Each waiter decides on every result whether it is done; a done waiter is
// removed right after its call, so a one-shot waiter hears exactly one result. Adding and removing change
// the list by compare-and-swap; a notification walks the list as it stood when it began.
class InitializationWaiters {
public:
    // Returns true when the waiter is done and leaves the list.
    using Waiter = std::function<bool(InitializationResult)>;

    void Add(Waiter waiter) { waiters_.Add(std::make_shared<Waiter>(std::move(waiter))); }

    void Notify(InitializationResult result) {
        auto snapshot = waiters_.Get();
        for (const auto& waiter : *snapshot) {
            if ((*waiter)(result)) waiters_.Remove(waiter);
        }
    }

    size_t Count() const { return waiters_.Count(); }

private:
    AtomicList<std::shared_ptr<Waiter>> waiters_;
};

}  // namespace CorvaneGames::Pellmark
