#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/review/ReviewOperation.h"

namespace Engine {

class Runtime;

// The answer the headless store gives to one call: success or an error, after `delayFrames` frames
// (at least 1: an answer never arrives in the frame of its call).
struct ReviewAnswer {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    int delayFrames = 1;

    static ReviewAnswer Succeed(int delayFrames = 1) { return {ReviewErrorCode::NoError, delayFrames}; }
    static ReviewAnswer Fail(ReviewErrorCode error, int delayFrames = 1) { return {error, delayFrames}; }
};

// One call made to the client, as recorded for tests and the session.
struct ReviewCall {
    enum class Kind { RequestReviewFlow, LaunchReviewFlow };
    Kind kind = Kind::RequestReviewFlow;
    std::int64_t frame = 0;        // the runtime's frame count at the call
    std::uint64_t infoId = 0;      // the ticket launched (launch calls)
    ReviewErrorCode answer = ReviewErrorCode::NoError;
};

// The store's in-app review flow, as a scriptable stand-in. RequestReviewFlow yields a review ticket;
// LaunchReviewFlow(ticket) shows the review. Each call takes the next queued answer of its kind, else the
// default answer (success after one frame). A launch with a ticket this client did not hand out, or one
// already launched, fails with InvalidRequest whatever the script says. Answers arrive in the FrameBegin
// phase of a later frame.
class StoreReviewClient {
public:
    explicit StoreReviewClient(Runtime& runtime);
    ~StoreReviewClient();
    StoreReviewClient(const StoreReviewClient&) = delete;
    StoreReviewClient& operator=(const StoreReviewClient&) = delete;

    // The current runtime's client (made on first use).
    static StoreReviewClient& Instance();

    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    std::shared_ptr<ReviewOperation<ReviewVoidResult>> LaunchReviewFlow(const ReviewInfo& info);

    void QueueRequestAnswer(ReviewAnswer answer) { requestAnswers_.push_back(answer); }
    void QueueLaunchAnswer(ReviewAnswer answer) { launchAnswers_.push_back(answer); }
    void SetDefaultRequestAnswer(ReviewAnswer answer) { defaultRequest_ = answer; }
    void SetDefaultLaunchAnswer(ReviewAnswer answer) { defaultLaunch_ = answer; }

    const std::vector<ReviewCall>& Calls() const { return calls_; }
    int CountCalls(ReviewCall::Kind kind) const;
    // Operations not answered yet.
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        int framesLeft = 1;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        std::shared_ptr<ReviewOperation<ReviewInfo>> request;
        std::shared_ptr<ReviewOperation<ReviewVoidResult>> launch;
        std::uint64_t infoId = 0;
    };

    void Step();
    ReviewAnswer NextAnswer(std::deque<ReviewAnswer>& queue, const ReviewAnswer& fallback);

    Runtime& runtime_;
    int hookToken_ = 0;
    std::deque<ReviewAnswer> requestAnswers_;
    std::deque<ReviewAnswer> launchAnswers_;
    ReviewAnswer defaultRequest_;
    ReviewAnswer defaultLaunch_;
    std::vector<ReviewCall> calls_;
    std::vector<Pending> pending_;
    std::set<std::uint64_t> issuedTickets_;  // handed out and not launched yet
    std::uint64_t nextTicket_ = 1;
};

}  // namespace Engine
