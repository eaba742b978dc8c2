#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/core/InitializationResult.h"
#include "framework/core/SetResult.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/modules/Module.h"
#include "modules/remoteconfig/IRemoteSettingsService.h"
#include "modules/remoteconfig/QuellinConfig.h"
#include "modules/remoteconfig/QuellinDebugger.h"
#include "modules/remoteconfig/RemoteSettingTable.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"
#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule {

// The remote-configuration module. Configurations register their marked fields (RemoteSettingTable) and
// providers register under a name before the module starts. At start-up every marked field is restored from
// the cache "Quellin" (or seeds it), the defaults the providers fall back on are filled, every provider is
// started, and once each has answered (success or failure alike) every field is read from the provider the
// configuration's provider map names, the cache is saved and Initialized is reported.
//
// A start while offline fails (the waiters see the assets' values) and repeats by itself once the device is
// back online; that late start restores the previous launch's values into the fields and writes the
// providers' fresh values only to the cache, where they reach the fields at the next launch.
//
// Registrations and the cache are kept for the session (FrameworkScope). Main thread only.
class Quellin : public Pellmark::Module<Quellin, QuellinConfig, QuellinDebugger> {
public:
    using Module::Initialize;

    static constexpr const char* kCacheId = "Quellin";

    // A registered configuration: the asset, the object its table addresses, and its table.
    struct RegisteredConfig {
        Engine::Asset* asset = nullptr;
        void* object = nullptr;
        const RemoteSettingTable* table = nullptr;
        std::shared_ptr<Engine::Asset> keepAlive;  // set when registered through a shared pointer
    };
    using ServiceEntry = std::pair<std::string, IRemoteSettingsService*>;

    Quellin() = default;

    // Appends the configuration unless it is already registered (null is refused with an error). Only the
    // configurations registered when the start-up body begins are processed. The pointer form does not own
    // the asset: it must live for the session (a module's configuration does).
    template <class T>
    requires std::is_base_of_v<Engine::Asset, T>
    static void RegisterConfig(T* config) {
        RegisterConfig(RegisteredConfig{config, config, &RemoteSettingTable::Of<T>(), nullptr});
    }
    template <class T>
    requires std::is_base_of_v<Engine::Asset, T>
    static void RegisterConfig(const std::shared_ptr<T>& config) {
        RegisterConfig(RegisteredConfig{config.get(), config.get(), &RemoteSettingTable::Of<T>(), config});
    }

    // Adds the provider under the name; a name already taken keeps its first provider (warning
    // "<name> is already added to Quellin"). The provider must live for the session.
    static void RegisterService(const std::string& name, IRemoteSettingsService& service);

    static const std::vector<RegisteredConfig>& ConfigList();
    static bool IsRegistered(const Engine::Asset* config);
    // In registration order.
    static const std::vector<ServiceEntry>& Services();
    static IRemoteSettingsService* FindService(std::string_view name);

    // Cache id -> the default the providers fall back on: the value restored from the cache, or the
    // asset's value when the cache has none. Complete before any provider is started.
    RemoteValueMap& DefaultRemoteVariables() { return defaultRemoteVariables_; }
    // The cache store's values (the store opens on first use).
    static RemoteValueMap& CachedValues();
    // Saves the cache store (only the start-up does).
    static void SaveCache();

    // The load-time entry (after the first scene): with AutoInitialize, "Auto Initializing" and Initialize.
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    struct StaticState;
    static StaticState& Statics();
    static Pellmark::Kelmo& CacheStore();
    static void RegisterConfig(RegisteredConfig config);

    void InitializeConfig(const RegisteredConfig& config, RemoteValueMap& defaults, RemoteValueMap& cache);
    std::string LoadOrCreateCache(const RegisteredConfig& config, const RemoteSettingInfo& field,
                                  RemoteValueMap& cache);
    void OnServiceAnswered(size_t index, Pellmark::InitializationResult result);
    void AllServicesInitialized();
    // The provider that serves the field's key, or null after the error line.
    IRemoteSettingsService* ProviderFor(const RemoteSettingInfo& field, std::string* providerName);
    void Sync(const RegisteredConfig& config, const RemoteSettingInfo& field);
    void LateSync(const RegisteredConfig& config, const RemoteSettingInfo& field);
    void UpdateCache(IRemoteSettingsService& service, const RegisteredConfig& config,
                     const RemoteSettingInfo& field, RemoteValueMap& cache);
    void SyncValue(const RegisteredConfig& config, const RemoteSettingInfo& field, const RemoteValue& value,
                   Parser parser);

    RemoteValueMap defaultRemoteVariables_;
};

}  // namespace CorvaneGames::QuellinModule
