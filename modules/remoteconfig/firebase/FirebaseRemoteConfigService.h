#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/FieldKind.h"
#include "framework/core/SetResult.h"
#include "framework/modules/Service.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/QuellinConfig.h"
#include "modules/remoteconfig/QuellinDebugger.h"
#include "modules/remoteconfig/RemoteSettingsServiceAdapter.h"
#include "modules/remoteconfig/RemoteValue.h"
#include "modules/remoteconfig/firebase/FirebaseRemoteConfigServiceConfig.h"

namespace CorvaneGames::QuellinModule::Services::Firebase {

// Serves remote settings from Firebase Remote Config, registered with Quellin as
// "FirebaseRemoteConfigService". Its start-up waits for the Firebase bridge, then sets the SDK's settings,
// hands it Quellin's defaults, fetches and activates; a failed bridge, a failing step or the shared
// "InitializationContext" time-out aborts it (FailedToInitialize, activation skipped), after which every
// read answers with Quellin's default for the key.
class FirebaseRemoteConfigService
    : public Pellmark::Service<FirebaseRemoteConfigService, Quellin, QuellinConfig, QuellinDebugger> {
public:
    using Service::Initialize;

    static constexpr const char* kServiceName = "FirebaseRemoteConfigService";
    static constexpr int64_t kMinimumFetchIntervalMs = 42;

    FirebaseRemoteConfigService() = default;

    // The load-time entry (before the first scene): registers the provider with Quellin.
    static void Inject() { Instance().RegisterToModule(); }
    static void RegisterLoadTimeEntries();

    // "Config/FirebaseRemoteConfigServiceConfig", loaded on first use and kept; null while missing.
    static FirebaseRemoteConfigServiceConfig* Config();

    // The value of the key as the field type wants it: the SDK's active value after a completed start-up,
    // else Quellin's default (none, with an error line, when there is no default). Throws
    // std::out_of_range for a 32-bit field whose value does not fit.
    RemoteValue GetValue(Engine::FieldKind type, const std::string& key);

    bool AbortActivation() const { return abortActivation_; }
    bool FirebaseDefaultConfigReady() const { return firebaseDefaultConfigReady_; }

    // The time-out listener: aborts with "Timeout".
    void OnTimeout();

    // What this provider registered with Quellin.
    IRemoteSettingsService& Adapter() { return adapter_; }

    const char* TypeName() const { return "FirebaseRemoteConfigService"; }

protected:
    void RegisterToModule() override;
    void Initialize(Pellmark::SetResult setResult) override;

private:
    using Next = std::function<void()>;

    void ConfigureFirebase(Pellmark::InitializationResult result);
    void SetConfigSettings(Next next);
    void SetDefaults(Next next);
    void Fetch(Next next);
    void ActivateFirebase(Next next);
    void Complete();
    // Runs one step; a throw or an answer with an error aborts with "Error occured while <step>" and the
    // sequence goes on.
    void RunStep(const char* step, const std::function<void(std::function<void(const std::string&)>)>& body,
                 Next next);
    // Runs the next step; an error that escapes it aborts with "Error occured while ConfigureFirebase".
    void Continue(const Next& next);
    void AbortInitialization(const std::string& message);
    void StopListening();

    bool abortActivation_ = false;
    bool firebaseDefaultConfigReady_ = false;
    Pellmark::SetResult initResult_;
    RemoteSettingsServiceAdapter<FirebaseRemoteConfigService> adapter_{*this};
};

}  // namespace CorvaneGames::QuellinModule::Services::Firebase
