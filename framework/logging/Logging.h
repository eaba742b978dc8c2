#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/logging/LogFlags.h"
#include "framework/logging/Logger.h"

namespace CorvaneGames::Utilities {

// The process-wide logger registry and the global level mask. Both belong to the running session: they are
// kept with the framework's other session state and start afresh with the next engine runtime.
class Logging {
public:
    // The logger registered under `prefix` (exact, case-sensitive). A registered logger is returned
    // unchanged (a getter passed now is ignored); otherwise a logger with this prefix, the getter and Flags
    // All is made and registered. Registered loggers live as long as the session.
    static Logger& GetLogger(const std::string& prefix, std::function<LogFlags()> flagsGetter = {});
    static bool HasLogger(const std::string& prefix);

    // Process-wide mask, All from load; nothing in the system changes it (tests do, and restore it).
    static LogFlags GlobalFlags();
    static void SetGlobalFlags(LogFlags flags);
};

}  // namespace CorvaneGames::Utilities

namespace CorvaneGames::Pellmark::Utilities {
using CorvaneGames::Utilities::Logging;
}  // namespace CorvaneGames::Pellmark::Utilities
