#include "engine/util/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

TEST(MainThreadQueueTest, ActionsFromOtherThreadsRunAtTheEndOfTheNextFrameInOrder) {
    Runtime runtime;
    MainThreadQueue& queue = runtime.MainQueue();
    EXPECT_EQ(&runtime.GetService<MainThreadQueue>(), &queue);

    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    std::vector<std::vector<int>> seen(kThreads);  // touched only on the main thread
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&queue, &seen, t] {
            for (int i = 0; i < kPerThread; ++i) {
                queue.Enqueue([&seen, t, i] { seen[t].push_back(i); });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(queue.PendingCount(), static_cast<size_t>(kThreads * kPerThread));
    for (const auto& list : seen) {
        EXPECT_TRUE(list.empty()) << "nothing runs before the frame";
    }
    runtime.Step();
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) {
            EXPECT_EQ(list[i], i) << "one thread's actions keep their order";
        }
    }
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueueTest, ActionQueuedDuringTheDrainRunsNextFrame) {
    Runtime runtime;
    MainThreadQueue& queue = runtime.MainQueue();
    std::vector<std::string> order;
    queue.Enqueue([&] {
        order.push_back("first");
        queue.Enqueue([&] { order.push_back("queued by first"); });
    });
    queue.Enqueue([&] { order.push_back("second"); });
    runtime.Step();
    EXPECT_THAT(order, ElementsAre("first", "second"));
    runtime.Step();
    EXPECT_THAT(order, ElementsAre("first", "second", "queued by first"));
}

TEST(MainThreadQueueTest, ThrowingActionIsLoggedAndTheBatchGoesOn) {
    LogCapture capture;
    Runtime runtime;
    bool after = false;
    runtime.MainQueue().Enqueue([] { throw std::runtime_error("sdk callback failed"); });
    runtime.MainQueue().Enqueue([&] { after = true; });
    runtime.Step();
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Exception in a main-thread action: sdk callback failed"));
}

TEST(MainThreadQueueTest, ActionsLeftAtTeardownAreDroppedSafely) {
    bool ran = false;
    {
        Runtime runtime;
        runtime.MainQueue().Enqueue([&] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

}  // namespace
