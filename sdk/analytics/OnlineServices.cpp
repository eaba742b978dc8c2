/*
 * Simulates starting the online services: Initialize collects completions and queues Finish on the
 * runtime's main queue, and Finish settles state_ and calls the completions. answerQueued_ allows
 * one queued Finish at a time, so calls made before it runs share its result.
 */
#include "sdk/analytics/OnlineServices.h"

#include "engine/core/Runtime.h"
#include "engine/util/MainThreadQueue.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"

namespace Sdk {

OnlineServices::OnlineServices(Engine::Runtime& runtime) : runtime_(runtime) {}

OnlineServices& OnlineServices::Instance() {
    return Engine::Runtime::Current().GetService<OnlineServices>();
}

std::string_view OnlineServices::StateName(State state) {
    switch (state) {
        case State::Uninitialized:
            return "Uninitialized";
        case State::Initializing:
            return "Initializing";
        case State::Initialized:
            return "Initialized";
        case State::Failed:
            return "Failed";
    }
    return "Uninitialized";
}

void OnlineServices::Initialize(Completion completion) {
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    faults.ThrowIfTold(kJournalSource, "Initialize");
    // An error text scripted beforehand wins over this default one.
    if (faults.Has(kJournalSource, SdkFault::FailsToStart) && scriptedError_.empty())
        scriptedError_ = "the online services cannot start";
    ++initializeCalls_;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Initialize",
                                          {{"state", std::string(StateName(state_))}});
    waiting_.push_back(std::move(completion));
    // A service already started stays Initialized while a repeat call waits for its answer; a
    // failed one goes back to Initializing.
    if (state_ != State::Initialized)
        state_ = State::Initializing;
    // The completion is already in waiting_, so under NeverAnswers it stays there until a later
    // call queues Finish.
    if (answerQueued_ || faults.Has(kJournalSource, SdkFault::NeverAnswers))
        return;
    answerQueued_ = true;
    // The queue is the runtime's: it never runs after the runtime (and this service) are gone.
    runtime_.MainQueue().Enqueue([this] { Finish(); });
}

void OnlineServices::Finish() {
    // Cleared first, so that a completion calling Initialize queues a new Finish.
    answerQueued_ = false;
    // Once the state is Initialized, a scripted error no longer counts.
    const bool success = state_ == State::Initialized || scriptedError_.empty();
    const std::string error = success ? std::string() : scriptedError_;
    state_ = success ? State::Initialized : State::Failed;
    nlohmann::ordered_json fields = {{"success", success}};
    if (!success)
        fields["error"] = error;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Initialized", std::move(fields));
    // Taking the list out before the loop lets a completion call Initialize: its push_back goes to
    // waiting_, not to the vector being walked.
    std::vector<Completion> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Completion& completion : waiting) {
        if (completion)
            completion(success, error);
    }
}

}  // namespace Sdk
