#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::GriskModule {

// The forced-update gate's configuration, "Config/GriskConfig". Its four remote settings use the asset's
// values as the providers' defaults. The gate needs the network.
class GriskConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(GriskConfig)

public:
    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    bool forceUpdate = false;
    std::string minimumVersion;
    // Its root carries an UpdateRequiredPopup.
    std::shared_ptr<Engine::ObjectTemplate> griskPopupPrefab;
    // The game's page in the other platform's store, and in this platform's store.
    std::string appStoreLink;
    std::string playStoreLink;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return true; }

    static void DescribeFields(Engine::FieldTableBuilder<GriskConfig>& t);
    static void DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<GriskConfig>& t);
};

}  // namespace CorvaneGames::GriskModule
