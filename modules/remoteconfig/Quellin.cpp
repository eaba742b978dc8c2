/*
 * Brings registered configuration fields in line with remote values, falling back on a stored
 * cache. Initialize first walks each configuration's table: LoadOrCreateCache restores the field
 * or seeds the cache, the default is recorded, and a Sync and a LateSync action are queued. It
 * then starts the providers, and OnServiceAnswered counts their answers. The last answer runs one
 * of the two queues, saves the cache and reports the result. Registrations, queues, counters and
 * the cache sit in StaticState, so configurations and providers can be registered through static
 * calls, which has to happen before Initialize runs.
 */
#include "modules/remoteconfig/Quellin.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/remoteconfig/QuellinUtility.h"

namespace CorvaneGames::QuellinModule {

using Pellmark::InitializationResult;

struct Quellin::StaticState {
    std::vector<RegisteredConfig> configList;
    std::vector<ServiceEntry> services;
    Pellmark::SetResult initEvent;
    // Both queues receive one action per marked field during InitializeConfig; which of them runs
    // is decided only when the last provider has answered.
    std::vector<std::function<void()>> syncEvent;
    std::vector<std::function<void()>> lateSyncEvent;
    std::shared_ptr<Pellmark::Kelmo> cache;
    // The providers started by the body, and which of them have answered.
    size_t startedServices = 0;
    size_t answerCount = 0;
    // Indexed like the service list as it stood when the providers were started.
    std::vector<bool> answered;
};

Quellin::StaticState& Quellin::Statics() {
    return Pellmark::FrameworkScope::Get<StaticState>();
}

void Quellin::RegisterConfig(RegisteredConfig config) {
    if (config.asset == nullptr) {
        Instance().Logger().Error("A missing configuration cannot be registered");
        return;
    }
    // Identity is the asset's address. A repeat is dropped without a log line, which keeps its
    // fields from being restored and queued twice.
    if (IsRegistered(config.asset))
        return;
    Statics().configList.push_back(std::move(config));
}

bool Quellin::IsRegistered(const Engine::Asset* config) {
    for (const RegisteredConfig& registered : Statics().configList) {
        if (registered.asset == config)
            return true;
    }
    return false;
}

const std::vector<Quellin::RegisteredConfig>& Quellin::ConfigList() {
    return Statics().configList;
}

void Quellin::RegisterService(const std::string& name, IRemoteSettingsService& service) {
    if (FindService(name) != nullptr) {
        Instance().Logger().Warning(name + " is already added to Quellin");
        return;
    }
    Statics().services.emplace_back(name, &service);
    Instance().Logger().Debug(name + " is registered to Quellin");
}

const std::vector<Quellin::ServiceEntry>& Quellin::Services() {
    return Statics().services;
}

IRemoteSettingsService* Quellin::FindService(std::string_view name) {
    for (const ServiceEntry& entry : Statics().services) {
        if (entry.first == name)
            return entry.second;
    }
    return nullptr;
}

Pellmark::Kelmo& Quellin::CacheStore() {
    StaticState& statics = Statics();
    if (statics.cache == nullptr)
        statics.cache = Pellmark::Kelmo::Preferences(kCacheId, {}, false);
    return *statics.cache;
}

// Returns the store's live map, not a copy, so a change made through the reference changes the
// store itself.
RemoteValueMap& Quellin::CachedValues() {
    return CacheStore().storedValues;
}

void Quellin::SaveCache() {
    CacheStore().Save();
}

void Quellin::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::AfterFirstScene, "Quellin", &Quellin::Inject,
                                        Pellmark::LoadOrder::kModulesAfterScene);
}

void Quellin::Initialize(Pellmark::SetResult setResult) {
    StaticState& statics = Statics();
    // Kept in the shared state because providers may answer after this method has returned;
    // AllServicesInitialized calls it then.
    statics.initEvent = std::move(setResult);
    if (statics.services.empty()) {
        Logger().Error("There is no service registered!");
        statics.initEvent(InitializationResult::FailedToInitialize);
        return;
    }

    // Configurations registered from here on stay in the list unprocessed.
    const size_t configCount = statics.configList.size();
    for (size_t i = 0; i < configCount; ++i) {
        // Taken as a copy, since a registration made while the loop runs may reallocate the list
        // and would leave a reference dangling.
        const RegisteredConfig config = statics.configList[i];
        Logger().Info("Starting configuration: {0}", config.asset->TypeName());
        InitializeConfig(config, DefaultRemoteVariables(), CachedValues());
    }

    // Iterated as a copy because a provider's Initialize could register another one. Such a
    // newcomer is appended to the shared list but is neither started nor waited for in this run.
    const std::vector<ServiceEntry> services = statics.services;
    // The full count is set before the first provider starts, since one may answer inside
    // WhenReady. With three providers, an immediate first answer gives 1 of 3 and does not end the
    // start-up early.
    statics.startedServices = services.size();
    statics.answerCount = 0;
    statics.answered.assign(services.size(), false);
    for (size_t i = 0; i < services.size(); ++i) {
        IRemoteSettingsService& service = *services[i].second;
        service.Initialize();
        service.WhenReady([this, i](InitializationResult result) { OnServiceAnswered(i, result); });
    }
}

void Quellin::InitializeConfig(const RegisteredConfig& config, RemoteValueMap& defaults,
                               RemoteValueMap& cache) {
    StaticState& statics = Statics();
    for (const RemoteSettingInfo& field : config.table->Settings()) {
        // This has to come before the default is extracted, because it may overwrite the field. If
        // the asset holds 5 and the cache holds 8, the field becomes 8 and so does the default;
        // with no cache entry both stay 5.
        const std::string cacheId = LoadOrCreateCache(config, field, cache);
        // Fields with the same key share one id, so an entry may already exist. The earlier
        // default then stands unless this field is marked UseAsDefault.
        auto entry = defaults.find(cacheId);
        if (entry == defaults.end()) {
            entry =
                defaults
                    .emplace(cacheId, QuellinUtility::ExtractValue(config.object, field, field.ParserType()))
                    .first;
        } else if (field.UseAsDefault()) {
            entry->second = QuellinUtility::ExtractValue(config.object, field, field.ParserType());
        }
        Logger().Debug(
            "Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for configuration with default "
            "value: {3}",
            field.Key(), field.FieldName(), cacheId, QuellinUtility::ToText(entry->second));
        // The actions copy config, so its keepAlive pointer holds a shared asset for as long as
        // they are queued. The field is captured by reference, so the table's settings must not
        // move or be destroyed before the actions run.
        statics.lateSyncEvent.push_back([this, config, &field] { LateSync(config, field); });
        statics.syncEvent.push_back([this, config, &field] { Sync(config, field); });
    }
}

// Restores the field from its cache entry and returns the id. Without an entry, the field's
// current value seeds the cache and the field is left alone. A plain value that SetValue rejects
// is logged and its entry overwritten with the field's value, so the next restore finds one of the
// field's own form.
std::string Quellin::LoadOrCreateCache(const RegisteredConfig& config, const RemoteSettingInfo& field,
                                       RemoteValueMap& cache) {
    const std::string cacheId = QuellinUtility::GetCacheId(field.Key(), *config.asset, field);
    auto entry = cache.find(cacheId);
    if (entry == cache.end()) {
        cache.emplace(cacheId, QuellinUtility::ExtractValue(config.object, field, field.ParserType()));
        return cacheId;
    }
    const RemoteValue& cached = entry->second;
    std::string failure;
    if (field.ParserType() == Parser::JSON) {
        if (cached.IsNone())
            return cacheId;
        const std::string* text = cached.Find<std::string>();
        if (text != nullptr) {
            // Empty text leaves the field as it is. Text that fails to parse is logged, and its
            // cache entry stays unchanged.
            if (!text->empty() && !field.SetJsonText(config.object, *text)) {
                Logger().Error("Couldn't parse " + field.FieldName());
            }
            return cacheId;
        }
        failure = "a " + std::string(Pellmark::KindName(cached.Kind())) + " value is not JSON text";
    } else if (field.IsEnum()) {
        // Any whole number within the enumeration's range is taken (providers serve enumerations as 32-bit or
        // 64-bit integers); anything else is replaced by the field's own value, which the field keeps.
        if (!field.SetValue(config.object, cached)) {
            entry->second = QuellinUtility::ExtractValue(config.object, field, field.ParserType());
            field.SetValue(config.object, entry->second);
        }
        return cacheId;
    } else if (field.SetValue(config.object, cached, &failure)) {
        return cacheId;
    }
    // Reached by a JSON field whose entry is neither none nor text, and by a plain value that
    // SetValue rejected; failure holds the reason in the JSON case and is passed to SetValue to
    // fill in the other.
    Engine::Log::Exception("RemoteSettingTypeError: the cached value \"" + cacheId +
                           "\" cannot be restored into " + std::string(config.asset->TypeName()) + "." +
                           field.FieldName() + ": " + failure);
    Logger().Error("Re-adding " + field.Key() + " to cache");
    entry->second = QuellinUtility::ExtractValue(config.object, field, field.ParserType());
    return cacheId;
}

void Quellin::OnServiceAnswered(size_t index, InitializationResult result) {
    StaticState& statics = Statics();
    // Without this test a repeated answer would be counted again: with two providers, the first
    // answering twice would reach 2 of 2 and run the actions before the second had its values.
    if (index >= statics.answered.size() || statics.answered[index])
        return;  // one answer per provider
    statics.answered[index] = true;
    ++statics.answerCount;
    Logger().Info("{0}Initialized service {1}/{2}: {3}; Status: {4}", LateInitialized() ? "Late" : "",
                  statics.answerCount, statics.startedServices, statics.services[index].first,
                  ToString(result));
    if (statics.answerCount == statics.startedServices)
        AllServicesInitialized();
}

void Quellin::AllServicesInitialized() {
    StaticState& statics = Statics();
    const std::vector<std::function<void()>>& actions =
        LateInitialized() ? statics.lateSyncEvent : statics.syncEvent;
    for (const std::function<void()>& action : actions)
        action();
    // Saved after the actions so that the values they fetched are included. Initialized is
    // reported even if every provider failed, because the individual results are only logged.
    SaveCache();
    statics.initEvent(InitializationResult::Initialized);
}

// Looks the provider up by the field's raw key, not by its cache id. providerName is written only
// on success.
IRemoteSettingsService* Quellin::ProviderFor(const RemoteSettingInfo& field, std::string* providerName) {
    const std::string* name = Config()->ProviderFor(field.Key());
    if (name == nullptr) {
        Logger().Error("Remote setting field \"{0}\" doesn't have a provider", field.Key());
        return nullptr;
    }
    IRemoteSettingsService* service = FindService(*name);
    if (service == nullptr) {
        Logger().Error("Remote setting field \"{0}\" has an invalid provider! (provider: {1})", field.Key(),
                       *name);
        return nullptr;
    }
    *providerName = *name;
    return service;
}

void Quellin::Sync(const RegisteredConfig& config, const RemoteSettingInfo& field) {
    std::string providerName;
    IRemoteSettingsService* service = ProviderFor(field, &providerName);
    if (service == nullptr)
        return;
    Logger().Debug("Remote setting field \"{0}\" is provided by {1}", field.Key(), providerName);
    RemoteValueMap& cache = CachedValues();
    // If the provider throws, the entry made or restored during start-up is still in the cache, so
    // the lookup below finds that older value and applies it.
    UpdateCache(*service, config, field, cache);
    auto entry = cache.find(QuellinUtility::GetCacheId(field.Key(), *config.asset, field));
    if (entry != cache.end())
        SyncValue(config, field, entry->second, field.ParserType());
}

void Quellin::LateSync(const RegisteredConfig& config, const RemoteSettingInfo& field) {
    std::string providerName;
    IRemoteSettingsService* service = ProviderFor(field, &providerName);
    if (service == nullptr)
        return;
    Logger().Debug("Remote setting field \"{0}\" is provided by {1} [LATE INITIALIZE - CACHE UPDATE ONLY]",
                   field.Key(), providerName);
    UpdateCache(*service, config, field, CachedValues());
}

void Quellin::UpdateCache(IRemoteSettingsService& service, const RegisteredConfig& config,
                          const RemoteSettingInfo& field, RemoteValueMap& cache) {
    try {
        RemoteValue value = service.GetValue(field.Kind(), field.Key());
        // The answer is stored before its type is checked against the field, replacing the old
        // entry whatever its kind. A value that does not fit is dealt with when LoadOrCreateCache
        // next restores the field.
        cache.insert_or_assign(QuellinUtility::GetCacheId(field.Key(), *config.asset, field),
                               std::move(value));
    } catch (const std::exception& error) {
        Engine::Log::Exception(error.what());
    }
}

// Applies a value to the field and never touches the cache. For JSON fields, none and empty text
// leave the field as it is; a parse failure or a value of the wrong kind is only logged, so the
// remaining fields are still processed.
void Quellin::SyncValue(const RegisteredConfig& config, const RemoteSettingInfo& field,
                        const RemoteValue& value, Parser parser) {
    std::string failure;
    if (parser == Parser::JSON) {
        if (value.IsNone())
            return;
        const std::string* text = value.Find<std::string>();
        if (text != nullptr) {
            if (!text->empty() && !field.SetJsonText(config.object, *text)) {
                Logger().Error("Couldn't parse " + field.FieldName());
            }
            return;
        }
        failure = "a " + std::string(Pellmark::KindName(value.Kind())) + " value is not JSON text";
    } else if (field.SetValue(config.object, value, &failure)) {
        return;
    }
    Engine::Log::Exception("RemoteSettingTypeError: the remote value of \"" + field.Key() +
                           "\" cannot be applied to " + std::string(config.asset->TypeName()) + "." +
                           field.FieldName() + ": " + failure);
}

}  // namespace CorvaneGames::QuellinModule
