#pragma once

#include "engine/log/Log.h"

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
    std::vector<std::string> debugPages;  // --debug-page NAME (repeatable): printed when the session ends
};

struct ParsedCommandLine {
    SessionOptions options;
    std::string error;  // empty when the command line is good
    bool Ok() const { return error.empty(); }
};

// Flags take their value as the next argument or after '=' ("--frames 600", "--frames=600").
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args, std::string defaultAssetsPath);
std::string UsageText();

}  // namespace App
