#pragma once

#include "framework/core/AtomicList.h"
#include "framework/core/Callback.h"

namespace CorvaneGames::Pellmark {

// A multicast event: handlers are called in subscription order over the list as it stood when the raise
// began. Subscribing and unsubscribing are lock-free and safe from any thread; raising happens on the main
// thread. A handler that throws stops the handlers after it and the exception reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // An absent handler is ignored. The same handler added twice is called twice.
    void Subscribe(const Handler& handler) {
        if (handler) handlers_.Add(handler);
    }
    // Removes the most recently added equal handler; an unknown handler changes nothing.
    void Unsubscribe(const Handler& handler) { handlers_.Remove(handler); }

    void Raise(Args... args) const {
        auto snapshot = handlers_.Get();
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }

    size_t SubscriberCount() const { return handlers_.Count(); }
    void Clear() { handlers_.Clear(); }

private:
    AtomicList<Handler> handlers_;
};

}  // namespace CorvaneGames::Pellmark
