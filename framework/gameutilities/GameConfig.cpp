/*
 * Loads the shared configuration once and keeps it in a scope-held slot, maps a build index to a
 * scene name, and ties each serialised field name to its member.
 */
#include "framework/gameutilities/GameConfig.h"

#include <memory>

#include "framework/core/FrameworkScope.h"
#include "framework/modules/QZUtility.h"

namespace CorvaneGames::Pellmark::GameUtilities {

namespace {

struct LoadedConfig {
    std::shared_ptr<GameConfig> config;
};

}  // namespace

GameConfig* GameConfig::Load() {
    LoadedConfig& loaded = FrameworkScope::Get<LoadedConfig>();
    // A failed load leaves the slot empty, so the next call tries again instead of remembering the
    // failure.
    if (!loaded.config)
        loaded.config = QZUtility::LoadConfig<GameConfig>();
    // The slot keeps ownership; callers must not delete the pointer.
    return loaded.config.get();
}

std::string GameConfig::SceneNameAt(int32_t buildIndex) const {
    // With the default two scenes, 1 gives "MainGame", while -1 and 2 give an empty string.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenesInBuild.size())
        return {};
    return scenesInBuild[static_cast<size_t>(buildIndex)];
}

void GameConfig::DescribeFields(Engine::FieldTableBuilder<GameConfig>& t) {
    t.Field("_logFlags", &GameConfig::_logFlags);
    t.Field("OverrideLogFlagsToAllOnDebugMode", &GameConfig::OverrideLogFlagsToAllOnDebugMode);
    t.Field("DataType", &GameConfig::DataType);
    t.Field("AutoSave", &GameConfig::AutoSave);
    t.Field("DisableAutoLoadNextSceneOnDebug", &GameConfig::DisableAutoLoadNextSceneOnDebug);
    t.Field("sceneId", &GameConfig::sceneId);
    t.Field("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices);
    t.Field("TestDeviceIds", &GameConfig::TestDeviceIds);
    t.Field("scenesInBuild", &GameConfig::scenesInBuild);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
