#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

// The game's remotely set switches, "Config/ManualRemoteConfigSettings". Both are remote settings (no parser,
// not used as defaults); the remote-configuration module overwrites them at start-up when the asset was
// registered with it before it started (the game initializer's load-time entry does). A new asset holds false; the shipped values are the asset's.
class ManualRemoteConfigSettings : public Engine::Asset {
    ENGINE_ASSET(ManualRemoteConfigSettings)

public:
    static constexpr const char* kResourcePath = "Config/ManualRemoteConfigSettings";

    // Offer the start menu before the first level of a run.
    bool showStartMenu = false;
    // False: the level map follows every won level. True: it is skipped except every fifth level and when
    // the player asks for it.
    bool showMap = false;

    static void DescribeFields(Engine::FieldTableBuilder<ManualRemoteConfigSettings>& t);
    static void DescribeRemoteSettings(
        CorvaneGames::QuellinModule::RemoteSettingTableBuilder<ManualRemoteConfigSettings>& t);
};
