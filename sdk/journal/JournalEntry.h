#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Sdk {

// One call that a stand-in service received, as the journal keeps it.
struct JournalEntry {
    int64_t frame = 0;         // the engine frame the call came in
    double realTimeSec = 0.0;  // real time since start-up at the call
    std::string source;        // the stand-in: "EngineAnalytics", "OnlineServices", ...
    std::string call;          // what it received: "LevelStart", "CustomEvent", ...
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();  // the call's arguments, in order

    // One JSON line (no line break):
    // {"frame":3,"time":0.025,"source":"EngineAnalytics","call":"LevelStart","fields":{"levelIndex":3}}
    std::string ToJsonLine() const;
};

}  // namespace Sdk
