#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/SetResult.h"
#include "framework/modules/SDKBridge.h"
#include "modules/admost/AdmostConfig.h"
#include "modules/analytics/admost/IAdmostSdkBridge.h"
#include "modules/consent/UserResponse.h"
#include "sdk/admost/Admost.h"

namespace CorvaneGames::AdmostBridge {

// Starts the Admost SDK once, with the application id of "Config/AdmostConfig" and the privacy flags of the
// stored data-usage consent, and tells its waiters the result. The start waits for the consent module
// (either result); offline it fails and starts again by itself once the device is back online. A failure
// that the SDK or the configuration causes is final.
//
// It is also the Admost analytics adapter's view of the SDK's start-up (IAdmostSdkBridge), installed by the
// load-time entries together with the Adjust adapter's hand-over of its device id to the SDK.
//
// Main thread only.
class QZAdmostBridge : public Pellmark::SDKBridge<QZAdmostBridge>,
                       public BriskoModule::Services::Admost::IAdmostSdkBridge {
public:
    using SDKBridge::Initialize;

    QZAdmostBridge() = default;

    // Passed to the SDK as its child-user flag (false unless set).
    static bool IsChildApp();
    static void SetIsChildApp(bool value);

    // The configuration the load-time entry loaded (loaded here on first use when it has not run); null
    // while the asset is missing.
    static const AdmostConfig* Config();

    // What the SDK is started with for these settings: "1" or "0" for the child user, the user's consent
    // (only an answer of Yes consents), GDPR and CCPA.
    static Sdk::Admost::AdmostInitConfig BuildSdkConfig(const AdmostConfig& config, bool isChildApp,
                                                       DataUsageConsent::UserResponse consent, bool gdprRequired,
                                                       bool ccpaRequired);

    // IAdmostSdkBridge: the framework's WhenInitialized.
    void WhenInitialized(std::function<void()> action) override { SDKBridge::WhenInitialized(std::move(action)); }

    // Before the first scene: installs the bridge for the analytics adapters (the Admost adapter's wait and
    // the Adjust adapter's device-id hand-over).
    static void Install();
    // After the first scene: loads the configuration ("Admost Config is corrupt!" without it) and, with
    // AutoInitialize, starts the bridge.
    static void Inject();
    // Registers both entries with the framework's load-time entries.
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    void OnConsentReady();
    void OnSdkInitialized(bool success, const std::string& message);

    Pellmark::SetResult initResult_;
};

}  // namespace CorvaneGames::AdmostBridge
