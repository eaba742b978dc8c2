#include "modules/update/GriskConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "modules/update/UpdateRequiredPopup.h"

namespace CorvaneGames::GriskModule {
namespace {

// The popup template names the popup component; it loads with this configuration.
[[maybe_unused]] const bool kPopupRegistered =
    (Engine::ComponentRegistry::Register<UpdateRequiredPopup>(), true);
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<GriskConfig>(), true);

}  // namespace

void GriskConfig::DescribeFields(Engine::FieldTableBuilder<GriskConfig>& t) {
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &GriskConfig::enabled);
    t.Field("LogFlags", &GriskConfig::logFlags);
    t.Field("forceUpdate", &GriskConfig::forceUpdate);
    t.Field("minimumVersion", &GriskConfig::minimumVersion);
    t.Field("griskPopupPrefab", &GriskConfig::griskPopupPrefab);
    t.Field("appStoreLink", &GriskConfig::appStoreLink);
    t.Field("playStoreLink", &GriskConfig::playStoreLink);
}

void GriskConfig::DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<GriskConfig>& t) {
    t.Setting({"griskEnabled", true}, "Enabled", &GriskConfig::enabled);
    t.Setting({"griskLogFlags", true}, "LogFlags", &GriskConfig::logFlags);
    t.Setting({"forceUpdate", true}, "forceUpdate", &GriskConfig::forceUpdate);
    t.Setting({"minimumVersion", true}, "minimumVersion", &GriskConfig::minimumVersion);
}

}  // namespace CorvaneGames::GriskModule
