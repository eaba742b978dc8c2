/*
 * Lists the two switches twice under the same names, once as asset fields and once as remote
 * settings, so a new switch needs a line in both tables.
 */
#include "game/flow/services/ManualRemoteConfigSettings.h"

void ManualRemoteConfigSettings::DescribeFields(Engine::FieldTableBuilder<ManualRemoteConfigSettings>& t) {
    t.Field("showStartMenu", &ManualRemoteConfigSettings::showStartMenu);
    t.Field("showMap", &ManualRemoteConfigSettings::showMap);
}

void ManualRemoteConfigSettings::DescribeRemoteSettings(
    CorvaneGames::QuellinModule::RemoteSettingTableBuilder<ManualRemoteConfigSettings>& t) {
    t.Setting({"showStartMenu"}, "showStartMenu", &ManualRemoteConfigSettings::showStartMenu);
    t.Setting({"showMap"}, "showMap", &ManualRemoteConfigSettings::showMap);
}
