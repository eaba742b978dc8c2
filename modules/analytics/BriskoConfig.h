#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"
#include "modules/analytics/models/AnalyticsEvent.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::BriskoModule {

// The analytics registry's configuration, "Config/BriskoConfig". Enabled and LogFlags are remote settings
// (no parser, not used as defaults). The registry needs the network.
class BriskoConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(BriskoConfig)

public:
    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    // The event table: event key -> the names and tokens the services send it under (editor data).
    std::map<std::string, Models::AnalyticsEvent> events;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return true; }

    static void DescribeFields(Engine::FieldTableBuilder<BriskoConfig>& t);
    static void DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<BriskoConfig>& t);
};

}  // namespace CorvaneGames::BriskoModule
