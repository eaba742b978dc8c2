/*
 * Delivers replies later, by one of two paths. A reply without a positive delay goes to the
 * runtime's main queue; a delayed one waits in pending_ until the frame-begin hook finds it due by
 * real time.
 */
#include "sdk/firebase/ReplyScheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/util/MainThreadQueue.h"

namespace Sdk {

ReplyScheduler::ReplyScheduler(Engine::Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.Loop().AddHook(Engine::FramePhase::FrameBegin, [this] { RunDue(); });
}

ReplyScheduler::~ReplyScheduler() {
    runtime_.Loop().RemoveHook(hook_);
}

ReplyScheduler& ReplyScheduler::Instance() {
    return Engine::Runtime::Current().GetService<ReplyScheduler>();
}

void ReplyScheduler::After(double delaySec, std::function<void()> reply) {
    if (!reply)
        return;
    // The negated comparison also sends NaN down this path.
    if (!(delaySec > 0.0)) {
        ++queued_;
        // The queue is the runtime's, so the answer never outlives this scheduler.
        runtime_.MainQueue().Enqueue([this, reply = std::move(reply)] {
            // Lowered first, so a reply that reads PendingCount() does not count itself.
            --queued_;
            reply();
        });
        return;
    }
    pending_.push_back({runtime_.Clock().RealSeconds() + delaySec, nextSequence_++, std::move(reply)});
}

void ReplyScheduler::RunDue() {
    if (pending_.empty())
        return;
    const double now = runtime_.Clock().RealSeconds();
    // Due replies are moved out before any runs, because a reply may call After and grow pending_
    // during the loop.
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.dueSec > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    // Earlier due times go first; equal ones keep the order they were asked in.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.dueSec != b.dueSec ? a.dueSec < b.dueSec : a.sequence < b.sequence;
    });
    for (Pending& p : due)
        p.reply();
}

}  // namespace Sdk
