/*
 * Plays the part of the store by giving scripted answers. A request or launch picks its answer at
 * the call, logs it, parks a countdown in pending_ and returns a shared operation that is not done
 * yet. Step, hooked to FrameBegin, runs the countdowns and completes the operations that fall due.
 * The set of issued tickets links the two calls: a successful request adds an id and a launch uses
 * it up.
 */
#include "engine/review/StoreReviewClient.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"

namespace Engine {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    return "Unknown";
}

StoreReviewClient::StoreReviewClient(Runtime& runtime) : runtime_(runtime) {
    hookToken_ = runtime.Loop().AddHook(FramePhase::FrameBegin, [this] { Step(); });
}

// The hook's lambda captures this, so it has to go before the client does, and the runtime must
// outlive the client.
StoreReviewClient::~StoreReviewClient() { runtime_.Loop().RemoveHook(hookToken_); }

StoreReviewClient& StoreReviewClient::Instance() { return Runtime::Current().GetService<StoreReviewClient>(); }

ReviewAnswer StoreReviewClient::NextAnswer(std::deque<ReviewAnswer>& queue, const ReviewAnswer& fallback) {
    ReviewAnswer answer = fallback;
    if (!queue.empty()) {
        answer = queue.front();
        queue.pop_front();
    }
    answer.delayFrames = std::max(1, answer.delayFrames);
    return answer;
}

std::shared_ptr<ReviewOperation<ReviewInfo>> StoreReviewClient::RequestReviewFlow() {
    const ReviewAnswer answer = NextAnswer(requestAnswers_, defaultRequest_);
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    calls_.push_back(ReviewCall{ReviewCall::Kind::RequestReviewFlow, runtime_.TimeData().frameCount, 0, answer.error});
    Pending pending;
    pending.framesLeft = answer.delayFrames;
    pending.error = answer.error;
    pending.request = operation;
    pending_.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<ReviewOperation<ReviewVoidResult>> StoreReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    // The queued answer is used up even when the ticket is then refused.
    ReviewAnswer answer = NextAnswer(launchAnswers_, defaultLaunch_);
    // A ticket launches once, and only a ticket of this client launches at all.
    if (issuedTickets_.erase(info.id) == 0) {
        answer.error = ReviewErrorCode::InvalidRequest;
    }
    auto operation = std::make_shared<ReviewOperation<ReviewVoidResult>>();
    calls_.push_back(
        ReviewCall{ReviewCall::Kind::LaunchReviewFlow, runtime_.TimeData().frameCount, info.id, answer.error});
    Pending pending;
    pending.framesLeft = answer.delayFrames;
    pending.error = answer.error;
    pending.launch = operation;
    pending.infoId = info.id;
    pending_.push_back(std::move(pending));
    return operation;
}

int StoreReviewClient::CountCalls(ReviewCall::Kind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [kind](const auto& c) { return c.kind == kind; }));
}

void StoreReviewClient::Step() {
    // Calls made by the callbacks below count their frames from the next frame on.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The count drops before the test, so a delay of 1 falls due on the next Step and a delay
        // of 3 on the third.
        if (--it->framesLeft <= 0) {
            // Due entries leave pending_ before any callback runs, because a callback that makes a
            // new call appends to pending_ and could invalidate the iterator.
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& pending : due) {
        if (pending.request) {
            ReviewInfo info;
            if (pending.error == ReviewErrorCode::NoError) {
                // The id is registered before Complete, so a callback can launch its ticket at
                // once. A failed request hands out id 0, which is never issued because ids start
                // at 1.
                info.id = nextTicket_++;
                issuedTickets_.insert(info.id);
            }
            pending.request->Complete(info, pending.error);
        } else if (pending.launch) {
            pending.launch->Complete(ReviewVoidResult{}, pending.error);
        }
    }
}

}  // namespace Engine
