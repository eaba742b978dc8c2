#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"

namespace CorvaneGames::QuellinModule {

// The remote-configuration module's configuration, "Config/QuellinConfig". It needs the network: a start
// while offline fails and repeats by itself once the device is back online.
class QuellinConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(QuellinConfig)

public:
    static constexpr const char* kDefaultProvider = "FirebaseRemoteConfigService";

    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    // Remote key -> name of the provider that serves it (editor data).
    std::map<std::string, std::string> settingProviderMap;
    // Editor data; start-up does not consult it (a key without a map entry has no provider).
    std::string defaultProvider = kDefaultProvider;
    // Editor data: the configurations the project knows of. Start-up processes only registered ones.
    std::vector<std::shared_ptr<Engine::Asset>> ConfigLists;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return true; }

    // The provider name for a key; null when the key has no entry or its name is blank.
    const std::string* ProviderFor(std::string_view key) const;

    // Drops the entries of ConfigLists whose asset is missing (what the editor does when it validates).
    void TrimConfigLists();

    static void DescribeFields(Engine::FieldTableBuilder<QuellinConfig>& t) {
        ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
        t.Field("Enabled", &QuellinConfig::enabled);
        t.Field("LogFlags", &QuellinConfig::logFlags);
        t.Field("settingProviderMap", &QuellinConfig::settingProviderMap);
        t.Field("defaultProvider", &QuellinConfig::defaultProvider);
        t.Field("ConfigLists", &QuellinConfig::ConfigLists);
    }
};

}  // namespace CorvaneGames::QuellinModule
