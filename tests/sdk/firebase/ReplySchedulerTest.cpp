/*
 * Checks when delayed callbacks run: they are queued by After and called while the runtime steps,
 * in order of their due time. The scheduler is a shared instance, so each test creates a Runtime
 * before using it.
 */
#include "sdk/firebase/ReplyScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace Sdk {
namespace {

TEST(ReplySchedulerTest, AnswersComeAtTheEndOfTheFrameOrAtTheFirstFrameAfterTheirDelayInOrder) {
    Engine::Runtime runtime;
    ReplyScheduler& scheduler = ReplyScheduler::Instance();
    std::vector<std::string> heard;
    scheduler.After(1.0, [&heard] { heard.push_back("late"); });
    scheduler.After(0.5, [&heard] { heard.push_back("soon"); });
    // The same delay as the one before: equal due times must keep the order of the calls.
    scheduler.After(0.5, [&heard] { heard.push_back("soon-2"); });
    scheduler.After(0.0, [&heard] { heard.push_back("now"); });
    EXPECT_TRUE(heard.empty());  // never inside the call
    EXPECT_EQ(scheduler.PendingCount(), 4u);
    runtime.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"now"});
    // 0.6 seconds pass the two 0.5 delays but not the 1.0 one, which the next 0.5 seconds bring
    // due.
    runtime.StepSeconds(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "soon", "soon-2"}));
    runtime.StepSeconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "soon", "soon-2", "late"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(ReplySchedulerTest, AnswersStillPendingWhenTheRuntimeGoesNeverRun) {
    // Declared outside the inner scope, so it can still be read once the runtime is gone.
    bool ran = false;
    {
        Engine::Runtime runtime;
        ReplyScheduler::Instance().After(5.0, [&ran] { ran = true; });
        runtime.StepSeconds(1.0);
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Sdk
