/*
 * Each call is noted in calls_ and put to the fault board, which may make it throw; only Init has
 * an answer, and that goes through the board's Answer, so initialized_ changes when the reply
 * runs.
 */
#include "sdk/facebook/FacebookSdk.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/util/MainThreadQueue.h"
#include "sdk/faults/SdkFaults.h"

namespace Sdk {

FacebookSdk::FacebookSdk(Engine::Runtime& runtime) : runtime_(runtime) {}

FacebookSdk& FacebookSdk::Instance() {
    return Engine::Runtime::Current().GetService<FacebookSdk>();
}

void FacebookSdk::Init(InitDelegate onInitComplete) {
    // Noted before the throw check, so an Init told to throw still shows in Calls().
    calls_.push_back("Init");
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    faults.ThrowIfTold(kStandInName, "Init");
    // Decided now and captured by value: a later SetInitSucceeds does not change an answer already
    // on its way.
    const bool succeeds = initSucceeds_ && !faults.Has(kStandInName, SdkFault::FailsToStart);
    // The answer is queued for the next frame's drain (a delay of 0 lands there) or comes as the faults say.
    faults.Answer(kStandInName, 0.0, [this, succeeds, onInitComplete = std::move(onInitComplete)] {
        // The state is set first, so the callback already sees IsInitialized() true; after a
        // failed start the callback still runs.
        if (succeeds)
            initialized_ = true;
        if (onInitComplete)
            onInitComplete();
    });
}

void FacebookSdk::ActivateApp() {
    calls_.push_back("ActivateApp");
    runtime_.GetService<SdkFaultBoard>().ThrowIfTold(kStandInName, "ActivateApp");
}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    runtime_.GetService<SdkFaultBoard>().ThrowIfTold(kStandInName, "SetAdvertiserTrackingEnabled");
    advertiserTrackingEnabled_ = enabled;
    calls_.push_back(std::string("SetAdvertiserTrackingEnabled(") + (enabled ? "true" : "false") + ")");
}

}  // namespace Sdk
