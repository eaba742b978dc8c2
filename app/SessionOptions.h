#pragma once

#include "app/SdkFaults.h"
#include "engine/log/Log.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// What the command line asks of one headless session.
struct SessionOptions {
    std::string assetsPath;            // --assets (default: the compiled-in assets folder)
    std::string dataDir;               // --data-dir (empty: the engine's default under the user's data dir)
    std::optional<int64_t> frames;     // --frames N
    std::optional<double> seconds;     // --seconds S (virtual seconds; real ones with --realtime)
    bool realtime = false;             // --realtime
    bool offline = false;              // --offline: reachability NotReachable
    uint64_t seed = 0;                 // --seed
    Engine::LogLevel logLevel = Engine::LogLevel::Info;  // --log-level info|warning|error|none
    bool help = false;                 // --help
    std::string journalPath;           // --journal FILE: the outside-service stand-ins' calls as JSON lines
    bool bot = true;                   // --no-bot turns the session's player off
    std::optional<int64_t> levels;     // --levels N: stop after N finished levels
    double skill = 0.8;                // --skill P (0 to 1): the chance that a shot is aimed well
    // --start-date (ISO 8601, UTC): where the virtual clock's calendar starts (default: the real time now)
    std::optional<std::chrono::system_clock::time_point> startDate;
    std::vector<std::string> debugPages;  // --debug-page NAME (repeatable): printed when the session ends
    SdkFaultPlan sdkFaults;            // --sdk-faults FILE: how the outside-service stand-ins fail
};

struct ParsedCommandLine {
    SessionOptions options;
    std::string error;  // empty when the command line is good
    bool Ok() const { return error.empty(); }
};

// Flags take their value as the next argument or after '=' ("--frames 600", "--frames=600").
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args, std::string defaultAssetsPath);
std::string UsageText();

// "2026-03-01", "2026-03-01T08:30", "2026-03-01T08:30:15" or the same with a trailing "Z"; always UTC;
// years 1970 to 2199.
bool ParseIsoDate(std::string_view text, std::chrono::system_clock::time_point& out);

}  // namespace App
