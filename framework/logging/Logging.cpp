/*
 * Keeps the loggers, keyed by prefix, and the global mask in one LoggingState obtained through
 * FrameworkScope, so every function here works on the same state.
 */
#include "framework/logging/Logging.h"

#include <map>
#include <memory>

#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Utilities {
namespace {

struct LoggingState {
    // Owns the loggers: GetLogger hands out plain references to them, so erasing an entry would
    // leave its callers with a dangling reference.
    std::map<std::string, std::unique_ptr<Logger>> loggers;
    LogFlags globalFlags = LogFlags::All;
};

LoggingState& State() { return Pellmark::FrameworkScope::Get<LoggingState>(); }

}  // namespace

Logger& Logging::GetLogger(const std::string& prefix, std::function<LogFlags()> flagsGetter) {
    auto& loggers = State().loggers;
    auto it = loggers.find(prefix);
    if (it != loggers.end()) return *it->second;
    auto logger = std::make_unique<Logger>(prefix, LogFlags::All);
    logger->FlagsGetter = std::move(flagsGetter);
    // Taken before the move, which leaves `logger` null while the object keeps its address.
    Logger& ref = *logger;
    loggers.emplace(prefix, std::move(logger));
    return ref;
}

bool Logging::HasLogger(const std::string& prefix) { return State().loggers.count(prefix) > 0; }

LogFlags Logging::GlobalFlags() { return State().globalFlags; }
void Logging::SetGlobalFlags(LogFlags flags) { State().globalFlags = flags; }

}  // namespace CorvaneGames::Utilities
