#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/logging/LogFlags.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// The framework's game configuration, "Config/GameConfig". Its remote settings take effect only once the
// start-up sequencer has registered it with the remote-configuration module.
class GameConfig : public Engine::Asset {
    ENGINE_ASSET(GameConfig)

public:
    Utilities::LogFlags _logFlags = Utilities::LogFlags::Error;
    bool OverrideLogFlagsToAllOnDebugMode = true;
    int32_t sceneId = 1;  // build index of the game scene
    bool OpenDebugMenuOnTestDevices = false;
    std::vector<std::string> TestDeviceIds;  // advertising ids of test devices

    static void DescribeFields(Engine::FieldTableBuilder<GameConfig>& t);

    // The remote settings, declared for the remote-configuration module's table builder (a layer above this
    // one, hence the template).
    template <class Builder>
    static void DescribeRemoteSettings(Builder& t) {
        t.Setting({"gameLogFlags"}, "_logFlags", &GameConfig::_logFlags);
        t.Setting({"gameSceneId"}, "sceneId", &GameConfig::sceneId);
        t.Setting({"openDebugMenuOnTestDevices"}, "OpenDebugMenuOnTestDevices",
                  &GameConfig::OpenDebugMenuOnTestDevices);
        t.Setting({"gameTestDeviceIds", false, Builder::Parser::JSON}, "TestDeviceIds",
                  &GameConfig::TestDeviceIds);
    }
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
