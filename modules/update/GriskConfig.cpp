#include "modules/update/GriskConfig.h"

namespace CorvaneGames::GriskModule {

void GriskConfig::DescribeFields(Engine::FieldTableBuilder<GriskConfig>& t) {
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &GriskConfig::enabled);
    t.Field("LogFlags", &GriskConfig::logFlags);
    t.Field("forceUpdate", &GriskConfig::forceUpdate);
    t.Field("minimumVersion", &GriskConfig::minimumVersion);
}

void GriskConfig::DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<GriskConfig>& t) {
    t.Setting({"griskEnabled", true}, "Enabled", &GriskConfig::enabled);
    t.Setting({"griskLogFlags", true}, "LogFlags", &GriskConfig::logFlags);
    t.Setting({"forceUpdate", true}, "forceUpdate", &GriskConfig::forceUpdate);
    t.Setting({"minimumVersion", true}, "minimumVersion", &GriskConfig::minimumVersion);
}

}  // namespace CorvaneGames::GriskModule
