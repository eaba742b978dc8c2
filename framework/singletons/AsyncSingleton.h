#pragma once

#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/InitializationWaiters.h"
#include "framework/core/SetResult.h"
#include "framework/observables/Subject.h"

namespace CorvaneGames::Pellmark {

// A plain singleton with an asynchronous start-up. Initialize() runs the body each time it is called; the
// set-result callback records only the first result (sets the ready mark and the subject and calls the
// waiters once); later calls are ignored. Nothing is logged.
//
// A subclass implements `void Initialize(SetResult setResult) override` and writes
// `using AsyncSingleton::Initialize;` so that callers reach the public Initialize() through it.
template <class T>
class AsyncSingleton : public IAsyncInitialize {
public:
    static T& Instance() { return FrameworkScope::Get<T>(); }

    void Initialize() {
        Initialize(SetResult([this](InitializationResult result) { RecordResult(result); }));
    }

    // Before the first result: called once with it. After: called at once with the recorded result.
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

    static bool IsReady() { return Statics().ready; }
    Utilities::Subject<InitializationResult>& State() { return initResult_; }

protected:
    AsyncSingleton() = default;
    AsyncSingleton(const AsyncSingleton&) = delete;
    AsyncSingleton& operator=(const AsyncSingleton&) = delete;

    virtual void Initialize(SetResult setResult) = 0;

private:
    struct StaticState {
        bool ready = false;
    };
    static StaticState& Statics() { return FrameworkScope::Get<StaticState>(); }

    void RecordResult(InitializationResult result) {
        if (Statics().ready) return;
        Statics().ready = true;
        initResult_ = result;
        waiters_.Notify(initResult_.Value());
    }

    Utilities::Subject<InitializationResult> initResult_{InitializationResult::FailedToInitialize};
    InitializationWaiters waiters_;
};

}  // namespace CorvaneGames::Pellmark
