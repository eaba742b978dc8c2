#pragma once

#include <string>

#include "engine/assets/FieldKind.h"
#include "framework/core/SetResult.h"
#include "framework/modules/Service.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/QuellinConfig.h"
#include "modules/remoteconfig/QuellinDebugger.h"
#include "modules/remoteconfig/RemoteSettingsServiceAdapter.h"
#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule::Services::Admost {

// Serves remote settings from the Admost SDK's remote configuration, registered with Quellin as
// "AdmostRemoteConfigService". Its start-up only waits for the Admost SDK bridge and passes the bridge's
// result on, or fails with "Timeout" when the shared "InitializationContext" window ends first. Every read,
// whatever the start-up's result, asks the SDK for the key with Quellin's default as the fallback.
class AdmostRemoteConfigService
    : public Pellmark::Service<AdmostRemoteConfigService, Quellin, QuellinConfig, QuellinDebugger> {
public:
    using Service::Initialize;

    static constexpr const char* kServiceName = "AdmostRemoteConfigService";

    AdmostRemoteConfigService() = default;

    // The load-time entry (before the first scene): registers the provider with Quellin.
    static void Inject() { Instance().RegisterToModule(); }
    static void RegisterLoadTimeEntries();

    // Quellin's defaults by cache id.
    static RemoteValueMap& DefaultValues();

    // The SDK's value of the key as the field type wants it, with the key's default as the fallback:
    // integral kinds (and enumerations, which Quellin applies from integral numbers) through the SDK's
    // 64-bit integer read, floating kinds through its floating read, yes/no through its yes/no read, every
    // other kind (text and values carried as JSON) through its text read. None, with an error line, when the
    // key has no default. Throws std::invalid_argument when the default cannot be converted and
    // std::out_of_range when a 32-bit field's value does not fit.
    RemoteValue GetValue(Engine::FieldKind type, const std::string& key);

    // The time-out listener: error "Timeout" and FailedToInitialize.
    void OnTimeout();

    // What this provider registered with Quellin.
    IRemoteSettingsService& Adapter() { return adapter_; }

    // How a default is handed to the SDK (none: 0, empty text or false; a text that does not parse throws
    // std::invalid_argument).
    static int64_t ToInt64(const RemoteValue& value);
    static double ToDouble(const RemoteValue& value);
    static std::string ToText(const RemoteValue& value);
    static bool ToBool(const RemoteValue& value);

protected:
    void RegisterToModule() override;
    void Initialize(Pellmark::SetResult setResult) override;

private:
    void StopListening();

    Pellmark::SetResult initResult_;
    RemoteSettingsServiceAdapter<AdmostRemoteConfigService> adapter_{*this};
};

}  // namespace CorvaneGames::QuellinModule::Services::Admost
