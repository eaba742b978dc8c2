/*
 * Runs named timers and calls listeners back when they end. Contexts sit in a map by name and are
 * shared with the timer coroutines, while registrations sit in one list that covers all names.
 * Listening either calls back at once or subscribes a wrapper to the context's event. A
 * registration outlasts its callback's run and stays until it is withdrawn.
 */
#include "framework/runtime/TimeoutManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routines/Waits.h"

namespace CorvaneGames::Pellmark {

void TimeoutManager::TimeoutContext::Raise() {
    // Set before the raise, so a callback that starts another listener on this context during the
    // event finds it fired, and that listener is called at once.
    timedOut_ = true;
    timeout_.Raise();
}

void TimeoutManager::CreateContext(const std::string& name, float durationSec) {
    auto it = contexts_.find(name);
    std::shared_ptr<TimeoutContext> context;
    if (it != contexts_.end()) {
        context = it->second;
        context->timedOut_ = false;
    } else {
        context = std::make_shared<TimeoutContext>();
        contexts_.emplace(name, context);
    }
    StartCoroutine(Timer(context, durationSec));
}

Engine::Routine TimeoutManager::Timer(std::shared_ptr<TimeoutContext> context, float durationSec) {
    co_await Engine::WaitForSecondsRealtime{durationSec};
    context->Raise();
}

void TimeoutManager::StartListeningForTimeout(const std::string& name, const TimeoutCallback& callback) {
    if (!callback) return;
    // The check does not look at the name: a callback registered for one context cannot listen to
    // a second until it is withdrawn.
    if (IsListening(callback)) {
        throw std::invalid_argument("The callback is already listening for the timeout context " + name);
    }
    auto it = contexts_.find(name);
    if (it != contexts_.end() && it->second->TimedOut()) {
        // Recorded before the call, so the callback can withdraw itself from inside. The handler
        // is empty because nothing was subscribed.
        timeoutCallbacks_.push_back({callback, {}});
        callback();
        return;
    }
    if (it == contexts_.end()) {
        CreateContext(name, DefaultTimeout);
        it = contexts_.find(name);
    }
    // The handler is stored in the context's own event, so a shared pointer in it would form a
    // cycle that keeps the context alive.
    std::weak_ptr<TimeoutContext> weakContext = it->second;
    // The handler leaves the event before it calls back, so a listener hears one firing per registration.
    // Its identity is the registration's own token.
    auto token = std::make_shared<char>(0);
    // Capturing the token keeps its address taken for as long as the handler exists, so no other
    // live registration can have the same identity.
    Callback<> handler(token.get(), [weakContext, callback, token]() {
        if (auto context = weakContext.lock()) context->Timeout().Unsubscribe(Callback<>(token.get(), [] {}));
        callback();
    });
    timeoutCallbacks_.push_back({callback, handler});
    it->second->Timeout().Subscribe(handler);
}

void TimeoutManager::StopListeningForTimeout(const std::string& name, const TimeoutCallback& callback) {
    // The registration is found by callback alone. The name only selects the event to leave, so it
    // has to be the one used to start listening.
    auto registration = std::find_if(timeoutCallbacks_.begin(), timeoutCallbacks_.end(),
                                     [&](const Registration& r) { return r.callback == callback; });
    if (registration == timeoutCallbacks_.end()) return;
    // Copied first, because the erase destroys the registration that owns the handler.
    Callback<> handler = registration->handler;
    timeoutCallbacks_.erase(registration);
    auto it = contexts_.find(name);
    if (it != contexts_.end() && handler) it->second->Timeout().Unsubscribe(handler);
}

TimeoutManager::TimeoutContext* TimeoutManager::FindContext(const std::string& name) {
    auto it = contexts_.find(name);
    return it == contexts_.end() ? nullptr : it->second.get();
}

bool TimeoutManager::IsListening(const TimeoutCallback& callback) const {
    return std::any_of(timeoutCallbacks_.begin(), timeoutCallbacks_.end(),
                       [&](const Registration& r) { return r.callback == callback; });
}

}  // namespace CorvaneGames::Pellmark
