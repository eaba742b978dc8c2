#include "sdk/facebook/FacebookSdk.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/util/MainThreadQueue.h"

namespace Sdk {

FacebookSdk::FacebookSdk(Engine::Runtime& runtime) : runtime_(runtime) {}

FacebookSdk& FacebookSdk::Instance() {
    return Engine::Runtime::Current().GetService<FacebookSdk>();
}

void FacebookSdk::Init(InitDelegate onInitComplete) {
    calls_.push_back("Init");
    runtime_.MainQueue().Enqueue([this, onInitComplete = std::move(onInitComplete)] {
        if (initSucceeds_)
            initialized_ = true;
        if (onInitComplete)
            onInitComplete();
    });
}

void FacebookSdk::ActivateApp() {
    calls_.push_back("ActivateApp");
}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    advertiserTrackingEnabled_ = enabled;
    calls_.push_back(std::string("SetAdvertiserTrackingEnabled(") + (enabled ? "true" : "false") + ")");
}

}  // namespace Sdk
