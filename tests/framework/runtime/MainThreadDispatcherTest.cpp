#include "framework/runtime/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"

namespace CorvaneGames::Pellmark {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(MainThreadDispatcher::Instance(), nullptr); }

    Engine::Runtime runtime_;
    Engine::LogCapture capture_;
    std::vector<std::string> ran_;
};

TEST_F(MainThreadDispatcherTest, ActionsFromAnotherThreadRunNextFrameInOrder) {
    std::thread producer([this] {
        MainThreadDispatcher::Enqueue([this] { ran_.push_back("first"); });
        MainThreadDispatcher::Enqueue([this] { ran_.push_back("second"); });
    });
    producer.join();
    EXPECT_TRUE(ran_.empty());
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, ActionQueuedDuringTheDrainRunsNextFrame) {
    MainThreadDispatcher::Enqueue([this] {
        ran_.push_back("outer");
        MainThreadDispatcher::Enqueue([this] { ran_.push_back("inner"); });
    });
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"outer"}));
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadDispatcherTest, AnotherThreadCanEnqueueWhileAnActionRuns) {
    // The batch runs without the queue's lock: a producer waited on from inside an action finishes.
    MainThreadDispatcher::Enqueue([this] {
        std::thread producer([this] { MainThreadDispatcher::Enqueue([this] { ran_.push_back("from thread"); }); });
        producer.join();
        ran_.push_back("outer");
    });
    runtime_.Step();
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"outer", "from thread"}));
}

TEST_F(MainThreadDispatcherTest, FailingAsyncActionEndsItsFutureWithTheFailureAndTheNextStillRuns) {
    std::future<bool> failing = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("sdk broke"); });
    std::future<bool> fine = MainThreadDispatcher::EnqueueAsync([this] { ran_.push_back("fine"); });
    MainThreadDispatcher::Enqueue([this] { ran_.push_back("plain"); });
    runtime_.Step();
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_TRUE(fine.get());
    EXPECT_EQ(ran_, (std::vector<std::string>{"fine", "plain"}));
}

TEST_F(MainThreadDispatcherTest, FailingPlainActionDoesNotStopTheOthers) {
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad callback"); });
    MainThreadDispatcher::Enqueue([this] { ran_.push_back("after"); });
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(capture_.ContainsFragment("bad callback"));
}

Engine::Routine TwoSteps(std::vector<std::string>* ran) {
    ran->push_back("step 1");
    co_await Engine::NextFrame{};
    ran->push_back("step 2");
}

TEST_F(MainThreadDispatcherTest, QueuedRoutineStartsOnTheDispatcher) {
    MainThreadDispatcher::Enqueue(TwoSteps(&ran_));
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"step 1"}));
    runtime_.Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"step 1", "step 2"}));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
