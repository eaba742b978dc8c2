#include "modules/analytics/BriskoConfig.h"

namespace CorvaneGames::BriskoModule {

void BriskoConfig::DescribeFields(Engine::FieldTableBuilder<BriskoConfig>& t) {
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &BriskoConfig::enabled);
    t.Field("LogFlags", &BriskoConfig::logFlags);
    t.Field("events", &BriskoConfig::events);
}

void BriskoConfig::DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<BriskoConfig>& t) {
    t.Setting({"analyticsEnabled"}, "Enabled", &BriskoConfig::enabled);
    t.Setting({"analyticsLogFlags"}, "LogFlags", &BriskoConfig::logFlags);
}

}  // namespace CorvaneGames::BriskoModule
