#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

class StoreReviewClient;

// Why a review step failed.
enum class ReviewErrorCode { NoError, StoreNotFound, InvalidRequest, InternalError };

std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// The ticket a successful review request hands out; it launches one review flow.
struct ReviewInfo {
    std::uint64_t id = 0;
};

// What a launch yields on success: nothing.
struct ReviewVoidResult {};

// An asynchronous answer of the store review client. It completes in a later frame, inside the frame's
// FrameBegin phase; wait on IsDone() from a routine or attach a completion callback.
template <class TResult>
class ReviewOperation {
public:
    using CompletedFn = std::function<void(ReviewOperation& operation)>;

    bool IsDone() const { return done_; }
    bool IsSuccessful() const { return done_ && error_ == ReviewErrorCode::NoError; }
    ReviewErrorCode Error() const { return error_; }
    // Meaningful once successful.
    const TResult& GetResult() const { return result_; }

    // Runs `callback` when the operation completes, or at once when it already has.
    void OnCompleted(CompletedFn callback) {
        if (done_) {
            callback(*this);
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

private:
    friend class StoreReviewClient;

    void Complete(TResult result, ReviewErrorCode error) {
        result_ = std::move(result);
        error_ = error;
        done_ = true;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        // Answers arrive inside the frame loop: one failing callback is logged and does not stop the others.
        for (auto& callback : callbacks) {
            try {
                callback(*this);
            } catch (const std::exception& e) {
                Log::Exception(std::string("Store review callback threw: ") + e.what());
            }
        }
    }

    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    TResult result_{};
    std::vector<CompletedFn> callbacks_;
};

}  // namespace Engine
