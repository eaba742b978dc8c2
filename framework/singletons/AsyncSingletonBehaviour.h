#pragma once

#include <functional>

#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/InitializationWaiters.h"
#include "framework/core/SetResult.h"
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
    static bool IsReady() { return Statics().ready; }
    Utilities::Subject<InitializationResult>& State() { return initResult_; }

    // Before the first result: called once with it. After: called at once with State's value.
    void WhenReady(InitializationCallback callback) final {
        if (!callback) return;
        if (!Statics().ready) {
            waiters_.Add([callback](InitializationResult result) {
                callback(result);
                return true;
            });
            return;
        }
        callback(initResult_.Value());
    }

    // Before the first result: runs when it arrives and State holds Initialized. After a result has been
    // recorded: runs at once, whatever the result.
    void WhenInitialized(std::function<void()> action) {
        if (!action) return;
        if (!Statics().ready) {
            waiters_.Add([this, action](InitializationResult) {
                if (initResult_.Value() == InitializationResult::Initialized) action();
                return true;
            });
            return;
        }
        action();
    }

    // Before the first result: runs when it arrives and State holds FailedToInitialize. After a result has
    // been recorded: runs at once only when State holds FailedToInitialize.
    void WhenFailedToInitialize(std::function<void()> action) {
        if (!action) return;
        if (!Statics().ready) {
            waiters_.Add([this, action](InitializationResult) {
                if (initResult_.Value() == InitializationResult::FailedToInitialize) action();
                return true;
            });
            return;
        }
        if (initResult_.Value() == InitializationResult::FailedToInitialize) action();
    }

protected:
    AsyncSingletonBehaviour() = default;

    virtual void Initialize(SetResult setResult) = 0;

private:
    struct StaticState {
        bool ready = false;
    };
    static StaticState& Statics() { return FrameworkScope::Get<StaticState>(); }

    void RecordResult(InitializationResult result) {
        if (Statics().ready) {
            initResult_ = result;
            return;
        }
        Statics().ready = true;
        initResult_ = result;
        waiters_.Notify(initResult_.Value());
    }

    Utilities::Subject<InitializationResult> initResult_{InitializationResult::FailedToInitialize};
    InitializationWaiters waiters_;
};

}  // namespace CorvaneGames::Pellmark
