/*
 * Filters log lines by level and passes them to stderr and to the installed sinks. The convenience
 * methods all end in Write, which reads one process-wide state: the level and the stderr switch
 * are atomics, while the sink list is guarded by a mutex. LogCapture is itself a sink that stores
 * lines under a mutex of its own, from construction to destruction.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogSinkFn> sinks;
    int nextToken = 1;
    std::atomic<LogLevel> level{LogLevel::Info};
    std::atomic<bool> stderrEnabled{true};
};

// A function-local static is built on first use, so logging works even during the static
// initialization of other source files.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(std::string_view text) { Write(LogLevel::Exception, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Levels compare by number: with the filter at Warning (1), Info (0) is dropped and Error (2)
    // passes. A filter of None (4) silences everything, and None is not accepted as the level of a
    // line.
    if (level == LogLevel::None || static_cast<int>(level) < static_cast<int>(state.level.load())) {
        return;
    }
    LogLine line{level, std::string(text)};
    if (state.stderrEnabled.load()) {
        std::fprintf(stderr, "[%s] %s\n", std::string(LevelName(level)).c_str(), line.text.c_str());
    }
    std::vector<LogSinkFn> sinks;
    {
        // Sinks are copied under the lock and called after it is released, so a sink may log or
        // add and remove sinks without deadlocking.
        std::lock_guard<std::mutex> lock(state.mutex);
        sinks.reserve(state.sinks.size());
        for (auto& [token, sink] : state.sinks) {
            sinks.push_back(sink);
        }
    }
    for (auto& sink : sinks) {
        sink(line);
    }
}

void Log::SetLevel(LogLevel level) { State().level.store(level); }
LogLevel Log::Level() { return State().level.load(); }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled.store(enabled); }

// Sinks are called in the order they were added, since tokens rise and the map is sorted by token.
int Log::AddSink(LogSinkFn sink) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    int token = state.nextToken++;
    state.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.sinks.erase(token);
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        case LogLevel::None: return "none";
    }
    // Reached only for a number cast from outside the enum.
    return "none";
}

// On failure `out` keeps its former value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception, LogLevel::None}) {
        if (lower == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture() {
    token_ = Log::AddSink([this](const LogLine& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

// The sink holds `this`, so it has to be unregistered before the members go away.
LogCapture::~LogCapture() { Log::RemoveSink(token_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_) {
        if (l.level == level) out.push_back(l.text);
    }
    return out;
}

// Takes no lock here because Count does; locking the non-recursive mutex twice would deadlock.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace Engine
