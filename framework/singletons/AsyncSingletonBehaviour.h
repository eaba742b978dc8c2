#pragma once

#include <functional>
#include <utility>

#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/SetResult.h"
#include "framework/core/StartupGate.h"
#include "framework/observables/Subject.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// A scene-component singleton (resolved as SingletonBehaviour) with an asynchronous start-up.
// Initialize() runs the body on every call (no guard). The set-result callback's first call sets the
// class-wide ready mark, sets State and calls the waiters; every later call only sets State (so its
// subscribers hear the change) and calls no waiter. Nothing is logged.
//
// A subclass implements `void Initialize(SetResult setResult) override` and writes
// `using AsyncSingletonBehaviour::Initialize;` so that callers reach the public Initialize() through it.
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T>, public IAsyncInitialize {
public:
    void Initialize() {
        // The body may answer late (an SDK callback); a weak handle keeps a destroyed component out of reach.
        Engine::Handle<T> self(static_cast<T*>(this));
        Initialize(SetResult([self](InitializationResult result) {
            if (T* component = self.Get()) static_cast<AsyncSingletonBehaviour*>(component)->RecordResult(result);
        }));
    }

    // True once a first result has been recorded, whatever it was.
    static bool IsReady() { return StartupGate<AsyncSingletonBehaviour>::Completed(); }
    Utilities::Subject<InitializationResult>& State() { return gate_.State(); }

    // Before the first result: called once with it. After: called at once with State's value.
    void WhenReady(InitializationCallback callback) final { gate_.WhenReady(std::move(callback)); }

    // Before the first result: runs when it arrives and State holds Initialized. After a result has been
    // recorded: runs at once, whatever the result.
    void WhenInitialized(std::function<void()> action) {
        if (!action) return;
        if (!IsReady()) {
            RunOnFirstResult(InitializationResult::Initialized, std::move(action));
            return;
        }
        action();
    }

    // Before the first result: runs when it arrives and State holds FailedToInitialize. After a result has
    // been recorded: runs at once only when State holds FailedToInitialize.
    void WhenFailedToInitialize(std::function<void()> action) {
        if (!action) return;
        if (!IsReady()) {
            RunOnFirstResult(InitializationResult::FailedToInitialize, std::move(action));
            return;
        }
        if (gate_.Result() == InitializationResult::FailedToInitialize) action();
    }

protected:
    AsyncSingletonBehaviour() = default;

    virtual void Initialize(SetResult setResult) = 0;

private:
    // Held until the first result; runs then when State holds `wanted`.
    void RunOnFirstResult(InitializationResult wanted, std::function<void()> action) {
        gate_.Hold([this, wanted, action](InitializationResult) {
            if (gate_.Result() == wanted) action();
            return true;
        });
    }

    void RecordResult(InitializationResult result) {
        // Only the first result tells the waiters; a later one still reaches State's subscribers.
        if (!gate_.Record(result)) gate_.State() = result;
    }

    StartupGate<AsyncSingletonBehaviour> gate_;
};

}  // namespace CorvaneGames::Pellmark
