#pragma once

#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::QuellinModule::Services::Firebase {

// The Firebase remote-setting provider's configuration, "Config/FirebaseRemoteConfigServiceConfig". Times
// in milliseconds.
class FirebaseRemoteConfigServiceConfig : public Engine::Asset {
    ENGINE_ASSET(FirebaseRemoteConfigServiceConfig)

public:
    uint64_t fetchTimeout = 5000;        // the SDK's fetch time-out
    uint64_t fetchCacheDuration = 5000;  // the cache expiration passed with each fetch
    // Not consulted: the start-up wait is bounded by the shared initialisation time-out.
    uint64_t initializeTimeout = 5000;

    static void DescribeFields(Engine::FieldTableBuilder<FirebaseRemoteConfigServiceConfig>& t);
    // The three times are unsigned: a negative or non-integral value is reported and the default kept.
    bool ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) override;
};

}  // namespace CorvaneGames::QuellinModule::Services::Firebase
