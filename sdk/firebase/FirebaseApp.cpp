/*
 * Plays the dependency check in two steps. The request is counted and journaled at once and its
 * outcome fixed; the fault board then delivers the answer later, or drops it. The answer journals
 * the outcome, makes the default app available on success and calls the caller's completion last.
 */
#include "sdk/firebase/FirebaseApp.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "sdk/firebase/ReplyScheduler.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"

namespace Sdk::Firebase {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "UnavailableOther";
}

FirebaseApp::FirebaseApp(Engine::Runtime& runtime) : runtime_(runtime) {}

FirebaseApp& FirebaseApp::Instance() {
    return Engine::Runtime::Current().GetService<FirebaseApp>();
}

void FirebaseApp::CheckAndFixDependenciesAsync(CheckCompletion completion) {
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    faults.ThrowIfTold(kJournalSource, "CheckAndFixDependencies");
    ++checkCalls_;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CheckAndFixDependencies");
    const bool failsToStart = faults.Has(kJournalSource, SdkFault::FailsToStart);
    // Status and error are copied at the request, so scripting changed while an answer is pending
    // affects only the next check.
    const DependencyStatus status = failsToStart ? DependencyStatus::UnavailableOther : status_;
    const std::string error = error_;
    faults.Answer(kJournalSource, delaySec_, [this, status, error, completion] {
        nlohmann::ordered_json fields;
        // An error outranks the status: even with Available scripted, the app is not made
        // available.
        if (!error.empty()) {
            fields["error"] = error;
        } else {
            fields["status"] = std::string(DependencyStatusName(status));
            // Set before the completion runs, so the callback already gets the app from
            // DefaultInstance(). Nothing sets it back, so a later failing check leaves the app
            // available.
            if (status == DependencyStatus::Available)
                available_ = true;
        }
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "DependencyStatus",
                                              std::move(fields));
        if (completion)
            completion(status, error);
    });
}

}  // namespace Sdk::Firebase
