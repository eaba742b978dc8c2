#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/logging/LogFlags.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// Where the player-data store keeps its values: under a preferences key, or in a file of the persistent
// data folder.
enum class DataType { Preferences = 0, PersistentData = 1 };

// The framework's game configuration, "Config/GameConfig". Its remote settings take effect only once the
// start-up sequencer has registered it with the remote-configuration module.
class GameConfig : public Engine::Asset {
    ENGINE_ASSET(GameConfig)

public:
    Utilities::LogFlags _logFlags = Utilities::LogFlags::Error;
    bool OverrideLogFlagsToAllOnDebugMode = true;
    GameUtilities::DataType DataType = GameUtilities::DataType::Preferences;  // the player-data store's kind
    bool AutoSave = false;                         // the player-data store writes on every change
    bool DisableAutoLoadNextSceneOnDebug = false;  // read by no code
    int32_t sceneId = 1;                           // build index of the game scene
    bool OpenDebugMenuOnTestDevices = false;
    std::vector<std::string> TestDeviceIds;  // advertising ids of test devices
    // The scenes in build order: a build index names the scene at that position.
    std::vector<std::string> scenesInBuild{"Boot", "MainGame"};

    Utilities::LogFlags LogFlags() const { return _logFlags; }

    // The shared asset, loaded on first use ("Config/GameConfig"); nullptr when it is missing.
    static GameConfig* Load();

    // The scene name of a build index; empty when the index names no scene.
    std::string SceneNameAt(int32_t buildIndex) const;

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

template <>
struct Engine::EnumTraits<CorvaneGames::Pellmark::GameUtilities::DataType> {
    using E = CorvaneGames::Pellmark::GameUtilities::DataType;
    static constexpr EnumEntry<E> kEntries[] = {{E::Preferences, "Preferences"},
                                                {E::PersistentData, "PersistentData"}};
};
