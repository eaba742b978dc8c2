/*
 * Runs the store review flow against a client whose answers the tests script. A request yields a
 * ticket, and a launch spends it; both return operations that finish only when the runtime steps
 * frames. Tests queue answers or set defaults, start an operation, step, then read its outcome.
 * The last ones add completion callbacks and a coroutine that waits through the whole flow.
 */
#include "engine/review/StoreReviewClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Waits.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

class StoreReviewClientTest : public ::testing::Test {
protected:
    // Frames stepped until `done` holds (bounded).
    template <class Op>
    int FramesUntilDone(const std::shared_ptr<Op>& operation) {
        // Returns the number of frames taken. An operation that never finishes gives 100, so the
        // test fails on the count instead of hanging.
        int frames = 0;
        while (!operation->IsDone() && frames < 100) {
            runtime_.Step();
            ++frames;
        }
        return frames;
    }

    // Members are initialised in this order, so the runtime exists before the client instance is
    // fetched.
    Runtime runtime_;
    StoreReviewClient& client_ = StoreReviewClient::Instance();
};

TEST_F(StoreReviewClientTest, RequestThenLaunchSucceedsInLaterFrames) {
    auto request = client_.RequestReviewFlow();
    // Nothing completes inside the call itself, so callers have time to attach callbacks or start
    // waiting.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(FramesUntilDone(request), 1);
    ASSERT_TRUE(request->IsSuccessful());
    EXPECT_NE(request->GetResult().id, 0u);

    auto launch = client_.LaunchReviewFlow(request->GetResult());
    EXPECT_FALSE(launch->IsDone());
    EXPECT_EQ(FramesUntilDone(launch), 1);
    EXPECT_TRUE(launch->IsSuccessful());
}

// One scripted answer with the number of frames it should take and the error it should end in.
struct ScriptCase {
    const char* name;
    ReviewAnswer answer;
    int frames;
    ReviewErrorCode error;
};

TEST_F(StoreReviewClientTest, ScriptedAnswersSetTheOutcomeAndTheDelay) {
    const std::vector<ScriptCase> cases = {
        {"succeed", ReviewAnswer::Succeed(), 1, ReviewErrorCode::NoError},
        {"delayed", ReviewAnswer::Succeed(4), 4, ReviewErrorCode::NoError},
        {"no delay still waits a frame", ReviewAnswer::Succeed(0), 1, ReviewErrorCode::NoError},
        {"fail", ReviewAnswer::Fail(ReviewErrorCode::StoreNotFound), 1, ReviewErrorCode::StoreNotFound},
        {"fail late", ReviewAnswer::Fail(ReviewErrorCode::InternalError, 3), 3, ReviewErrorCode::InternalError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request on the next line uses up the queued answer, so no case leaks into the
        // following one.
        client_.QueueRequestAnswer(c.answer);
        auto request = client_.RequestReviewFlow();
        EXPECT_EQ(FramesUntilDone(request), c.frames);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->IsSuccessful(), c.error == ReviewErrorCode::NoError);
    }
}

TEST_F(StoreReviewClientTest, DefaultAnswerAppliesWhenNothingIsQueued) {
    client_.SetDefaultRequestAnswer(ReviewAnswer::Fail(ReviewErrorCode::StoreNotFound));
    // The queued success goes to the first request, even though the default was set earlier; the
    // second request finds the queue empty and gets the default failure.
    client_.QueueRequestAnswer(ReviewAnswer::Succeed());
    auto first = client_.RequestReviewFlow();
    auto second = client_.RequestReviewFlow();
    runtime_.Step();
    EXPECT_TRUE(first->IsSuccessful());
    EXPECT_EQ(second->Error(), ReviewErrorCode::StoreNotFound);
}

TEST_F(StoreReviewClientTest, TicketLaunchesOnceAndOnlyFromThisClient) {
    auto request = client_.RequestReviewFlow();
    runtime_.Step();
    const ReviewInfo ticket = request->GetResult();
    auto first = client_.LaunchReviewFlow(ticket);
    // Made before a frame has passed, so the ticket is already refused while its first launch is
    // still pending.
    auto again = client_.LaunchReviewFlow(ticket);
    // An id that this test was never given.
    auto forged = client_.LaunchReviewFlow(ReviewInfo{ticket.id + 100});
    runtime_.Step();
    EXPECT_TRUE(first->IsSuccessful());
    EXPECT_EQ(again->Error(), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(forged->Error(), ReviewErrorCode::InvalidRequest);
}

TEST_F(StoreReviewClientTest, FailedRequestHandsOutNoTicket) {
    client_.QueueRequestAnswer(ReviewAnswer::Fail(ReviewErrorCode::InternalError));
    auto request = client_.RequestReviewFlow();
    runtime_.Step();
    // Reading the result of a failed request is allowed, but what it holds is not accepted for a
    // launch.
    auto launch = client_.LaunchReviewFlow(request->GetResult());
    runtime_.Step();
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InvalidRequest);
}

TEST_F(StoreReviewClientTest, CallbacksRunOnceAndRecordEveryCall) {
    int requestCalls = 0;
    int launchCalls = 0;
    // Moves the frame counter to 2, so that the recorded frame numbers below cannot be mistaken
    // for a default zero.
    runtime_.StepFrames(2);
    auto request = client_.RequestReviewFlow();
    request->OnCompleted([&](ReviewOperation<ReviewInfo>& done) {
        ++requestCalls;
        // Launching from the completion: the launch answers one frame later still.
        client_.LaunchReviewFlow(done.GetResult())->OnCompleted([&](ReviewOperation<ReviewVoidResult>&) { ++launchCalls; });
    });
    // The request completes in this step and its callback launches at once, but that launch has to
    // wait for a later frame.
    runtime_.Step();
    EXPECT_EQ(requestCalls, 1);
    EXPECT_EQ(launchCalls, 0);
    // One step is enough for the launch; the other two would reveal a callback that runs twice.
    runtime_.StepFrames(3);
    EXPECT_EQ(requestCalls, 1);
    EXPECT_EQ(launchCalls, 1);

    int late = 0;
    request->OnCompleted([&](ReviewOperation<ReviewInfo>&) { ++late; });  // already done: at once
    EXPECT_EQ(late, 1);

    ASSERT_EQ(client_.Calls().size(), 2u);
    EXPECT_EQ(client_.Calls()[0].kind, ReviewCall::Kind::RequestReviewFlow);
    // The request was recorded at frame 2. Its callback ran during the next step, so the launch
    // carries frame 3 and the id from the request's ticket.
    EXPECT_EQ(client_.Calls()[0].frame, 2);
    EXPECT_EQ(client_.Calls()[1].kind, ReviewCall::Kind::LaunchReviewFlow);
    EXPECT_EQ(client_.Calls()[1].frame, 3);
    EXPECT_EQ(client_.Calls()[1].infoId, request->GetResult().id);
    EXPECT_EQ(client_.CountCalls(ReviewCall::Kind::LaunchReviewFlow), 1);
    EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(StoreReviewClientTest, ThrowingCallbackIsLogged) {
    LogCapture capture;
    auto request = client_.RequestReviewFlow();
    int other = 0;
    // Registered first, so the second callback is reached only if the exception is caught for each
    // callback separately.
    request->OnCompleted([](ReviewOperation<ReviewInfo>&) { throw std::runtime_error("broken"); });
    request->OnCompleted([&](ReviewOperation<ReviewInfo>&) { ++other; });
    runtime_.Step();
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Store review callback threw: broken"));
}

// The store review as a frame-stepped routine would run it: request, wait, launch with the ticket, wait.
class ReviewRunner : public Behaviour {
    ENGINE_COMPONENT(ReviewRunner)

    bool rated = false;
    bool finished = false;

    Routine Run() {
        // The shared pointer lives in the coroutine's frame, so the operation stays alive across
        // the waits.
        auto request = StoreReviewClient::Instance().RequestReviewFlow();
        // The condition captures its own copy of the pointer, since it is called again in later
        // frames while the routine is suspended.
        auto requestDone = [request] { return request->IsDone(); };
        co_await WaitUntil{requestDone};
        // After a failed request there is nothing to launch with: rated stays false, yet the
        // routine still reaches its end and sets finished.
        if (request->IsSuccessful()) {
            auto launch = StoreReviewClient::Instance().LaunchReviewFlow(request->GetResult());
            auto launchDone = [launch] { return launch->IsDone(); };
            co_await WaitUntil{launchDone};
            rated = launch->IsSuccessful();
        }
        finished = true;
    }
};

TEST_F(StoreReviewClientTest, RoutineWaitsThroughTheWholeFlow) {
    struct FlowCase {
        const char* name;
        ReviewAnswer request;
        ReviewAnswer launch;
        bool rated;
    };
    const std::vector<FlowCase> cases = {
        {"both succeed", ReviewAnswer::Succeed(2), ReviewAnswer::Succeed(3), true},
        {"request fails", ReviewAnswer::Fail(ReviewErrorCode::StoreNotFound), ReviewAnswer::Succeed(), false},
        {"launch fails", ReviewAnswer::Succeed(), ReviewAnswer::Fail(ReviewErrorCode::InternalError), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Defaults are used instead of queued answers because a failed request never launches. A
        // queued launch answer would be left over from the second case and turn the third into a
        // success.
        client_.SetDefaultRequestAnswer(c.request);
        client_.SetDefaultLaunchAnswer(c.launch);
        // Every case gets a new runner, so both flags start out false.
        auto* runner = GameObject::Create("Runner")->AddComponent<ReviewRunner>();
        runner->StartCoroutine(runner->Run());
        // The slowest case needs 2 frames for the request and 3 for the launch, so 20 leaves ample
        // room while still ending a stuck routine.
        for (int frame = 0; frame < 20 && !runner->finished; ++frame) {
            runtime_.Step();
        }
        EXPECT_TRUE(runner->finished);
        EXPECT_EQ(runner->rated, c.rated);
    }
}

}  // namespace
}  // namespace Engine
