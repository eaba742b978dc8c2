#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's log channels. Lines go to every installed sink; the default sink writes to stderr.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3, None = 4 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Receives every line at or above the level filter. Sinks are called on the thread that logs.
using LogSinkFn = std::function<void(const LogLine&)>;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are dropped before they reach any sink (default: Info).
    static void SetLevel(LogLevel level);
    static LogLevel Level();

    // Turns the stderr sink on or off (tests usually capture instead).
    static void SetStderrEnabled(bool enabled);

    // Adds a sink; returns a token for RemoveSink.
    static int AddSink(LogSinkFn sink);
    static void RemoveSink(int token);

    static std::string_view LevelName(LogLevel level);
    // Parses "info", "warning", "error", "exception", "none" (case-insensitive).
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

// Records every line while alive; used by tests to assert exact log output.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    // True when some line's text equals `text` exactly (optionally of one level).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // True when some line's text contains `fragment`.
    bool ContainsFragment(std::string_view fragment) const;
    size_t Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int token_ = 0;
};

}  // namespace Engine
