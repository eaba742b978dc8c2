/*
 * Checks how singletons that finish initializing through a callback hand the result to those
 * waiting for it, both as plain objects and as engine components. The stub bodies do no work: they
 * store the set-result callback in pending, so the test decides when initialization ends and with
 * which answer. Initialize() has to run before pending is called, since nothing else assigns it.
 */
#include "framework/singletons/AsyncSingleton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/singletons/AsyncSingletonBehaviour.h"
#include "framework/singletons/Singleton.h"

namespace CorvaneGames::Pellmark {
namespace {

class PlainStore : public Singleton<PlainStore> {
public:
    int value = 0;
};

// The public using-declaration keeps the base's Initialize() without arguments callable; the
// override with a parameter would otherwise hide it.
class PlayerDataStub : public AsyncSingleton<PlayerDataStub> {
public:
    using AsyncSingleton::Initialize;
    int bodyRuns = 0;
    SetResult pending;

protected:
    void Initialize(SetResult setResult) override {
        ++bodyRuns;
        pending = setResult;
    }
};

class SequencerStub : public AsyncSingletonBehaviour<SequencerStub> {
    ENGINE_COMPONENT(SequencerStub)

public:
    using AsyncSingletonBehaviour::Initialize;
    SetResult pending;

protected:
    void Initialize(SetResult setResult) override { pending = setResult; }
};

using Result = InitializationResult;

class AsyncSingletonTest : public ::testing::Test {
protected:
    Engine::Runtime runtime_;
    std::vector<Result> heard_;
    // Every recorder appends to the same heard_, so its length is the total number of calls over
    // all waiters of a test.
    InitializationCallback Recorder() {
        return [this](Result result) { heard_.push_back(result); };
    }
};

TEST_F(AsyncSingletonTest, PlainSingletonIsOnePerSession) {
    PlainStore::Instance().value = 4;
    EXPECT_EQ(&PlainStore::Instance(), &PlainStore::Instance());
    EXPECT_EQ(PlainStore::Instance().value, 4);
}

// The first result is final here: the later failure changes neither the state nor what the waiter
// heard. A waiter added afterwards is called at once with the stored result, which makes the
// second entry.
TEST_F(AsyncSingletonTest, WaiterBeforeResultHearsItOnceAndSecondResultIsIgnored) {
    PlayerDataStub& data = PlayerDataStub::Instance();
    data.WhenReady(Recorder());
    data.Initialize();
    data.Initialize();  // the body runs again on every call
    EXPECT_EQ(data.bodyRuns, 2);
    data.pending(Result::Initialized);
    data.pending(Result::FailedToInitialize);
    EXPECT_EQ(heard_, (std::vector<Result>{Result::Initialized}));
    EXPECT_EQ(data.State().Value(), Result::Initialized);
    data.WhenReady(Recorder());
    EXPECT_EQ(heard_, (std::vector<Result>{Result::Initialized, Result::Initialized}));
}

// Unlike the plain singleton, the component lets a second result overwrite its state. State
// subscribers hear that change, but the waiter was used up by the first result.
TEST_F(AsyncSingletonTest, BehaviourSecondResultChangesStateButCallsNoWaiter) {
    SequencerStub* sequencer = SequencerStub::Instance();
    ASSERT_NE(sequencer, nullptr);
    std::vector<std::pair<bool, Result>> stateCalls;
    // Subscribing calls back at once with init true and the current value, which is
    // FailedToInitialize before any result has come. Later changes arrive with init false.
    sequencer->State().Subscribe([&](bool init, Result r) { stateCalls.emplace_back(init, r); });
    sequencer->WhenReady(Recorder());
    sequencer->Initialize();
    EXPECT_FALSE(SequencerStub::IsReady());
    sequencer->pending(Result::Initialized);
    sequencer->pending(Result::FailedToInitialize);
    EXPECT_EQ(heard_, (std::vector<Result>{Result::Initialized}));
    // Readiness outlasts the second result, although the state now says failed.
    EXPECT_TRUE(SequencerStub::IsReady());
    EXPECT_EQ(stateCalls, (std::vector<std::pair<bool, Result>>{
                              {true, Result::FailedToInitialize}, {false, Result::Initialized},
                              {false, Result::FailedToInitialize}}));
}

// The WhenHeld fields expect actions registered before the result, the After fields those
// registered once it is known.
struct ActionCase {
    Result result;
    bool initializedRunsWhenHeld;
    bool failedRunsWhenHeld;
    bool initializedRunsAfter;
    bool failedRunsAfter;
};

TEST_F(AsyncSingletonTest, BehaviourWhenInitializedAndWhenFailedToInitialize) {
    const ActionCase cases[] = {
        // After a failure WhenInitialized still runs at once (callers rely on it).
        {Result::FailedToInitialize, false, true, true, true},
        {Result::Initialized, true, false, true, false},
    };
    for (const ActionCase& c : cases) {
        // Singleton state belongs to the runtime, so without this the second case would meet the
        // component and result of the first.
        Engine::Runtime session;  // a fresh session for each case
        SequencerStub* sequencer = SequencerStub::Instance();
        int heldInitialized = 0, heldFailed = 0, afterInitialized = 0, afterFailed = 0;
        sequencer->WhenInitialized([&] { ++heldInitialized; });
        sequencer->WhenFailedToInitialize([&] { ++heldFailed; });
        sequencer->Initialize();
        sequencer->pending(c.result);
        sequencer->WhenInitialized([&] { ++afterInitialized; });
        sequencer->WhenFailedToInitialize([&] { ++afterFailed; });
        const char* name = c.result == Result::Initialized ? "Initialized" : "FailedToInitialize";
        EXPECT_EQ(heldInitialized, c.initializedRunsWhenHeld ? 1 : 0) << name;
        EXPECT_EQ(heldFailed, c.failedRunsWhenHeld ? 1 : 0) << name;
        EXPECT_EQ(afterInitialized, c.initializedRunsAfter ? 1 : 0) << name;
        EXPECT_EQ(afterFailed, c.failedRunsAfter ? 1 : 0) << name;
    }
}

TEST_F(AsyncSingletonTest, LateAnswerAfterTheComponentWasDestroyedIsHarmless) {
    SequencerStub* sequencer = SequencerStub::Instance();
    sequencer->Initialize();
    // Copied out because the component's own pending is destroyed with it. The callback must then
    // cope with an owner that no longer exists.
    SetResult late = sequencer->pending;
    Engine::DestroyImmediate(&sequencer->gameObject());
    late(Result::Initialized);
    EXPECT_FALSE(SequencerStub::IsReady());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
