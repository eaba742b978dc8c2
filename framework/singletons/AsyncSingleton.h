#pragma once

#include <utility>

#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/SetResult.h"
#include "framework/core/StartupGate.h"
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
    void WhenReady(InitializationCallback callback) final { gate_.WhenReady(std::move(callback)); }

    static bool IsReady() { return StartupGate<AsyncSingleton>::Completed(); }
    Utilities::Subject<InitializationResult>& State() { return gate_.State(); }

protected:
    AsyncSingleton() = default;
    AsyncSingleton(const AsyncSingleton&) = delete;
    AsyncSingleton& operator=(const AsyncSingleton&) = delete;

    virtual void Initialize(SetResult setResult) = 0;

private:
    void RecordResult(InitializationResult result) { gate_.Record(result); }

    StartupGate<AsyncSingleton> gate_;
};

}  // namespace CorvaneGames::Pellmark
