/*
 * Binds the adapter configuration's members to names in two tables, one for the asset's fields and
 * one for the remote settings that can override them.
 */
#include "modules/analytics/adjust/AdjustAnalyticsServiceConfig.h"

namespace CorvaneGames::BriskoModule::Services::Adjust {

void AdjustAnalyticsServiceConfig::DescribeFields(
    Engine::FieldTableBuilder<AdjustAnalyticsServiceConfig>& t) {
    t.Field("androidAppToken", &AdjustAnalyticsServiceConfig::androidAppToken);
    t.Field("iosAppToken", &AdjustAnalyticsServiceConfig::iosAppToken);
    t.Field("deeplink", &AdjustAnalyticsServiceConfig::deeplink);
    t.Field("AdjustLogLevel", &AdjustAnalyticsServiceConfig::AdjustLogLevel);
    // Environment has no entry in the remote table below, so a remote value cannot switch between
    // sandbox and production.
    t.Field("Environment", &AdjustAnalyticsServiceConfig::Environment);
}

void AdjustAnalyticsServiceConfig::DescribeRemoteSettings(
    QuellinModule::RemoteSettingTableBuilder<AdjustAnalyticsServiceConfig>& t) {
    // Each entry pairs a remote key with the field name used in DescribeFields; a renamed field
    // has to change in both tables.
    t.Setting({"adjustAndroidToken", true}, "androidAppToken",
              &AdjustAnalyticsServiceConfig::androidAppToken);
    t.Setting({"adjustIosToken", true}, "iosAppToken", &AdjustAnalyticsServiceConfig::iosAppToken);
    t.Setting({"adjustDeeplink", true}, "deeplink", &AdjustAnalyticsServiceConfig::deeplink);
    t.Setting({"adjustLogLevel", true}, "AdjustLogLevel", &AdjustAnalyticsServiceConfig::AdjustLogLevel);
}

}  // namespace CorvaneGames::BriskoModule::Services::Adjust
