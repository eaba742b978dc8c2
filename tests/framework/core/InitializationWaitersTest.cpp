#include "framework/core/InitializationWaiters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace CorvaneGames::Pellmark {
namespace {

using Result = InitializationResult;

// A waiter that throws (a module started from inside it throwing to its starter) must not keep the
// result from the waiters after it, and must not be called again.
TEST(InitializationWaitersTest, AThrowingWaiterIsLoggedAndTheOthersStillHear) {
    Engine::LogCapture capture;
    InitializationWaiters waiters;
    std::vector<std::string> heard;
    int throwingCalls = 0;
    waiters.Add([&](Result) {
        heard.push_back("first");
        return true;
    });
    waiters.Add([&](Result) -> bool {
        ++throwingCalls;
        throw std::logic_error("no service");
    });
    waiters.Add([&](Result result) {
        heard.push_back(std::string("third ") + std::string(ToString(result)));
        return true;
    });

    waiters.Notify(Result::FailedToInitialize);
    waiters.Notify(Result::Initialized);

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third FailedToInitialize"}));
    EXPECT_EQ(throwingCalls, 1);
    EXPECT_EQ(waiters.Count(), 0u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "A start-up waiter failed: no service"));
}

TEST(InitializationWaitersTest, AWaiterThatIsNotDoneStaysForTheNextResult) {
    InitializationWaiters waiters;
    std::vector<Result> heard;
    waiters.Add([&](Result result) {
        heard.push_back(result);
        return result == Result::Initialized;
    });

    waiters.Notify(Result::FailedToInitialize);
    waiters.Notify(Result::Initialized);
    waiters.Notify(Result::Initialized);

    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize, Result::Initialized}));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
