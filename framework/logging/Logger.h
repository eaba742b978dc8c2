#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/util/Format.h"
#include "framework/logging/LogFlags.h"

namespace CorvaneGames::Utilities {

// A small levelled logger with a prefix. A line is written only when its level's bit is set both in the
// effective flags (FlagsGetter's answer when there is a getter, else Flags) and in Logging::GlobalFlags().
//
// Plain line:     "[PREFIX] " + message + "\n[" + application id + "]"
// Formatted line: "[PREFIX] " + formatted message + "[" + application id + "] "   (no line break)
// The prefix part is left out when the prefix is empty or blank. Debug and Info go to the engine's log
// channel, Warning to its warning channel and Error to its error channel.
class Logger {
public:
    Logger() = default;  // no prefix, Flags None
    Logger(std::string prefix, LogFlags flags) : Flags(flags), Prefix(std::move(prefix)) {}

    // When present it is asked before every line, and its answer replaces Flags.
    std::function<LogFlags()> FlagsGetter;
    LogFlags Flags = LogFlags::None;
    std::string Prefix;

    void Debug(std::string_view message) { WritePlain(LogFlags::Debug, message); }
    void Info(std::string_view message) { WritePlain(LogFlags::Info, message); }
    void Warning(std::string_view message) { WritePlain(LogFlags::Warning, message); }
    void Error(std::string_view message) { WritePlain(LogFlags::Error, message); }

    // Composite-formatted overloads ("{0}", "{1}"...). There is deliberately no formatted Warning.
    template <class V0, class... V>
    void Debug(std::string_view format, const V0& value0, const V&... values) {
        if (Enabled(LogFlags::Debug)) WriteFormatted(LogFlags::Debug, Engine::Format(format, value0, values...));
    }
    template <class V0, class... V>
    void Info(std::string_view format, const V0& value0, const V&... values) {
        if (Enabled(LogFlags::Info)) WriteFormatted(LogFlags::Info, Engine::Format(format, value0, values...));
    }
    template <class V0, class... V>
    void Error(std::string_view format, const V0& value0, const V&... values) {
        if (Enabled(LogFlags::Error)) WriteFormatted(LogFlags::Error, Engine::Format(format, value0, values...));
    }

    // Reads the effective flags (asking FlagsGetter and storing its answer) and tests `level` against them
    // and the global mask.
    bool Enabled(LogFlags level);

private:
    void WritePlain(LogFlags level, std::string_view message);
    void WriteFormatted(LogFlags level, const std::string& formatted);
    std::string PrefixPart() const;
};

}  // namespace CorvaneGames::Utilities

namespace CorvaneGames::Pellmark::Utilities {
using CorvaneGames::Utilities::Logger;
}  // namespace CorvaneGames::Pellmark::Utilities
