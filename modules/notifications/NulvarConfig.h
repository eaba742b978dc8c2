#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::NulvarModule {

// The local-notification module's configuration, "Config/NulvarConfig". Its four remote settings use the
// asset's values as the providers' defaults. The module does not need the network.
class NulvarConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(NulvarConfig)

public:
    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    float timeRangeStart = 7.0f;  // hour of day
    float timeRangeEnd = 21.0f;   // hour of day

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return false; }

    static void DescribeFields(Engine::FieldTableBuilder<NulvarConfig>& t);
    static void DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<NulvarConfig>& t);
};

}  // namespace CorvaneGames::NulvarModule
