#pragma once

#include "framework/core/SetResult.h"
#include "framework/modules/SDKBridge.h"
#include "sdk/firebase/FirebaseApp.h"

namespace CorvaneGames::FirebaseModule {

// Starts the Firebase SDK once per process: runs the SDK's dependency check and reports whether the SDK can
// be used. The remote-setting provider takes the result through WhenReady; the analytics adapter waits for a
// successful start through WhenInitialized. Started offline it fails at once and starts again by itself,
// late, when the device is back online (the bridge base).
class QZFirebaseBridge : public Pellmark::SDKBridge<QZFirebaseBridge> {
public:
    using SDKBridge::Initialize;

    QZFirebaseBridge() = default;

    // The load-time entry (after the first scene, always): Instance().Initialize().
    static void Init();
    static void RegisterLoadTimeEntries();

    // The SDK's default application after a successful check; null before. Nothing reads it.
    const Sdk::Firebase::AppHandle* FirebaseApp() const { return firebaseApp_; }

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    void OnDependencyStatus(Sdk::Firebase::DependencyStatus status, const std::string& error);

    Pellmark::SetResult setResult_;
    const Sdk::Firebase::AppHandle* firebaseApp_ = nullptr;
};

}  // namespace CorvaneGames::FirebaseModule
