/*
 * Brings up the Firebase SDK and turns its asynchronous dependency check into one module result.
 * The load-time entry reaches Initialize through the shared instance; Initialize keeps the result
 * callback and starts the check, and OnDependencyStatus later answers through that callback. An
 * exception thrown while starting the check is reported as a failed start as well.
 */
#include "modules/firebase/QZFirebaseBridge.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "framework/runtime/LoadTimeEntries.h"

namespace CorvaneGames::FirebaseModule {

using Pellmark::InitializationResult;

void QZFirebaseBridge::Init() {
    Instance().Initialize();
}

void QZFirebaseBridge::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::AfterFirstScene, "QZFirebaseBridge",
                                        &QZFirebaseBridge::Init, Pellmark::LoadOrder::kBridges);
}

void QZFirebaseBridge::Initialize(Pellmark::SetResult setResult) {
    // Kept in a member before the check starts, because the continuation reports through it and
    // may run after this method has returned.
    setResult_ = std::move(setResult);
    try {
        // The SDK answers through the runtime's main-thread hand-over, so the continuation runs on the
        // main thread.
        Sdk::Firebase::FirebaseApp::Instance().CheckAndFixDependenciesAsync(
            [this](Sdk::Firebase::DependencyStatus status, const std::string& error) {
                OnDependencyStatus(status, error);
            });
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what());
        Logger().Error("Couldn't initialized.");
        setResult_(InitializationResult::FailedToInitialize);
    }
}

void QZFirebaseBridge::OnDependencyStatus(Sdk::Firebase::DependencyStatus status, const std::string& error) {
    // Error text wins over the status: with both an error and Available, the start still fails.
    if (!error.empty()) {
        Engine::Log::Exception(error);
        Logger().Error("Couldn't initialized.");
        setResult_(InitializationResult::FailedToInitialize);
        return;
    }
    if (status != Sdk::Firebase::DependencyStatus::Available) {
        Logger().Error("Firebase app init result: " +
                       std::string(Sdk::Firebase::DependencyStatusName(status)));
        setResult_(InitializationResult::FailedToInitialize);
        return;
    }
    // Taken before the result is reported, so whoever reacts to Initialized finds the handle
    // already assigned.
    firebaseApp_ = Sdk::Firebase::FirebaseApp::Instance().DefaultInstance();
    Logger().Info("Firebase app initialization completed.");
    setResult_(InitializationResult::Initialized);
}

}  // namespace CorvaneGames::FirebaseModule
