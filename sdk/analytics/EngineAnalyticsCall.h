#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/EventParameters.h"

namespace Sdk {

// One event that reached the engine's analytics service, as the stand-in records it.
struct EngineAnalyticsCall {
    std::string event;                                                    // "LevelStart", "CustomEvent", ...
    nlohmann::ordered_json arguments = nlohmann::ordered_json::object();  // the typed arguments, in order
    bool hasParameters = false;                                           // false: no parameter map given
    EventParameters parameters;                                           // a copy of the map
    int64_t frame = 0;

    // The parameter map as JSON (null without one), values as the journal writes them.
    nlohmann::ordered_json ParametersJson() const;
    // `event` and the arguments, then the parameters when a map was given:
    // LevelStart {"levelIndex":3}   CustomEvent {"eventName":"x"} {"a":1}
    std::string Text() const;
};

}  // namespace Sdk
