#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "framework/core/AtomicList.h"
#include "framework/core/InitializationResult.h"

namespace CorvaneGames::Pellmark {

// The waiters of one start-up. Each waiter decides on every result whether it is done; a done waiter is
// removed right after its call, so a one-shot waiter hears exactly one result. Adding and removing change
// the list by compare-and-swap; a notification walks the list as it stood when it began.
//
// A waiter that throws is logged (engine exception channel) and leaves the list; the waiters after it are
// still called. A start-up that reports its result must reach every waiter: one failing listener (for
// example a module started from inside a waiter, which throws to its starter) would otherwise leave the
// rest waiting for good.
class InitializationWaiters {
public:
    // Returns true when the waiter is done and leaves the list.
    using Waiter = std::function<bool(InitializationResult)>;

    void Add(Waiter waiter) { waiters_.Add(std::make_shared<Waiter>(std::move(waiter))); }

    void Notify(InitializationResult result) {
        auto snapshot = waiters_.Get();
        for (const auto& waiter : *snapshot) {
            bool done = true;
            try {
                done = (*waiter)(result);
            } catch (const std::exception& error) {
                Engine::Log::Exception(std::string("A start-up waiter failed: ") + error.what());
            } catch (...) {
                Engine::Log::Exception("A start-up waiter failed.");
            }
            if (done)
                waiters_.Remove(waiter);
        }
    }

    size_t Count() const { return waiters_.Count(); }

private:
    AtomicList<std::shared_ptr<Waiter>> waiters_;
};

}  // namespace CorvaneGames::Pellmark
