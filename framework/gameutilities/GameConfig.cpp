#include "framework/gameutilities/GameConfig.h"

namespace CorvaneGames::Pellmark::GameUtilities {

void GameConfig::DescribeFields(Engine::FieldTableBuilder<GameConfig>& t) {
    t.Field("_logFlags", &GameConfig::_logFlags);
    t.Field("OverrideLogFlagsToAllOnDebugMode", &GameConfig::OverrideLogFlagsToAllOnDebugMode);
    t.Field("sceneId", &GameConfig::sceneId);
    t.Field("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices);
    t.Field("TestDeviceIds", &GameConfig::TestDeviceIds);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
