/*
 * Lists the configuration's fields twice, once for the asset reader and once for the remote
 * settings, over the same four members.
 */
#include "modules/notifications/NulvarConfig.h"

namespace CorvaneGames::NulvarModule {

void NulvarConfig::DescribeFields(Engine::FieldTableBuilder<NulvarConfig>& t) {
    // Adds the fields of the base configuration to the same table.
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &NulvarConfig::enabled);
    t.Field("LogFlags", &NulvarConfig::logFlags);
    t.Field("timeRangeStart", &NulvarConfig::timeRangeStart);
    t.Field("timeRangeEnd", &NulvarConfig::timeRangeEnd);
}

void NulvarConfig::DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<NulvarConfig>& t) {
    // The name after the remote key repeats the one in DescribeFields, so rename a field in both
    // tables.
    t.Setting({"notificationsEnabled", true}, "Enabled", &NulvarConfig::enabled);
    t.Setting({"notificationsLogFlags", true}, "LogFlags", &NulvarConfig::logFlags);
    t.Setting({"notificationTimeRangeStart", true}, "timeRangeStart", &NulvarConfig::timeRangeStart);
    t.Setting({"notificationTimeRangeEnd", true}, "timeRangeEnd", &NulvarConfig::timeRangeEnd);
}

}  // namespace CorvaneGames::NulvarModule
