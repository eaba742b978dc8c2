#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::AdmostBridge {

// The Admost SDK's start-up settings, "Config/AdmostConfig" (a plain configuration asset, not a module's).
class AdmostConfig : public Engine::Asset {
    ENGINE_ASSET(AdmostConfig)

public:
    // Start the bridge from its load-time entry.
    bool AutoInitialize = true;
    // Used by the other mobile platform's builds only.
    std::string IosAppId;
    std::string AndroidAppId;
    // Passed to the SDK as its Huawei-store flag.
    bool IsHuaweiApp = false;

    static void DescribeFields(Engine::FieldTableBuilder<AdmostConfig>& t);
};

}  // namespace CorvaneGames::AdmostBridge
