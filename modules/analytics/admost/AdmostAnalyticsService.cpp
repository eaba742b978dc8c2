/*
 * Ties the adapter's start-up result to the Admost bridge, which starts the SDK elsewhere.
 * Initialize keeps the result callback, then waits for the bridge to report success or for the
 * shared initialization time-out to report failure. Custom events are not forwarded; they end in a
 * warning.
 */
#include "modules/analytics/admost/AdmostAnalyticsService.h"

#include <utility>

#include "engine/core/Application.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/analytics/admost/IAdmostSdkBridge.h"

namespace CorvaneGames::BriskoModule::Services::Admost {

using Pellmark::InitializationResult;
using Pellmark::TimeoutManager;

void AdmostAnalyticsService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "AdmostAnalyticsService",
                                        &AdmostAnalyticsService::Inject, Pellmark::LoadOrder::kModules);
}

void AdmostAnalyticsService::RegisterToModule() {
    Brisko::RegisterService(*this);
}

void AdmostAnalyticsService::Initialize(Pellmark::SetResult setResult) {
    // Stored before anything is subscribed, because both OnBridgeInitialized and OnTimeout answer
    // through it.
    resultCallback_ = std::move(setResult);
    if (::Engine::Application::Platform() == ::Engine::RuntimePlatform::LinuxEditor) {
        resultCallback_(InitializationResult::FailedToInitialize);
        Logger().Error("Admost is not available in editor");
        return;
    }
    // The time-out manager is gone only once the application quits; the bridge alone decides then.
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        // Listening starts before the bridge is asked, so OnBridgeInitialized has a listener to
        // remove even if the bridge answers at once.
        timeouts->StartListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                           {this, &AdmostAnalyticsService::OnTimeout});
    }
    // With no bridge installed nothing can report success, and the time-out ends the start-up with
    // a failure.
    if (IAdmostSdkBridge* bridge = IAdmostSdkBridge::Installed()) {
        bridge->WhenInitialized([this] { OnBridgeInitialized(); });
    }
}

void AdmostAnalyticsService::OnBridgeInitialized() {
    // The listener is removed before success is reported, so the time-out cannot follow with a
    // failure.
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StopListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                          {this, &AdmostAnalyticsService::OnTimeout});
    }
    resultCallback_(InitializationResult::Initialized);
}

void AdmostAnalyticsService::OnTimeout() {
    Logger().Info("Initialized with failure. Reason: Timeout");
    resultCallback_(InitializationResult::FailedToInitialize);
}

void AdmostAnalyticsService::SendCustom(std::string, std::optional<AnalyticsParameters>) {
    // Both arguments are ignored, and the warning itself waits for the start-up like a real send.
    WhenInitialized([this] { Logger().Warning("Sending custom events is not available"); }, "SendCustom");
}

}  // namespace CorvaneGames::BriskoModule::Services::Admost
