/*
 * Decides whether a line may be written, then frames it with the logger's prefix and the
 * application's identifier and hands it to the engine's log. WritePlain asks Enabled itself, while
 * WriteFormatted writes without checking the level.
 */
#include "framework/logging/Logger.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/logging/Logging.h"

namespace CorvaneGames::Utilities {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string UpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change, whatever the locale; bytes of multi-byte characters pass
        // through.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string ApplicationId() {
    // Without a current runtime the id is empty and lines end in "[]".
    return Engine::Runtime::HasCurrent() ? std::string(Engine::Application::Identifier()) : std::string();
}

void WriteToChannel(LogFlags level, const std::string& text) {
    if (level == LogFlags::Warning) {
        Engine::Log::Warning(text);
    } else if (level == LogFlags::Error) {
        Engine::Log::Error(text);
    } else {
        // Debug lines share the Info channel.
        Engine::Log::Info(text);
    }
}

}  // namespace

bool Logger::Enabled(LogFlags level) {
    // With a getter set, a value assigned to Flags lasts only until the next check.
    if (FlagsGetter) Flags = FlagsGetter();
    return HasFlag(Flags & Logging::GlobalFlags(), level);
}

std::string Logger::PrefixPart() const {
    if (Prefix.empty() || IsBlank(Prefix)) return {};
    return "[" + UpperInvariant(Prefix) + "] ";
}

void Logger::WritePlain(LogFlags level, std::string_view message) {
    if (!Enabled(level)) return;
    std::string text = PrefixPart();
    text += message;
    text += "\n[" + ApplicationId() + "]";
    WriteToChannel(level, text);
}

void Logger::WriteFormatted(LogFlags level, const std::string& formatted) {
    std::string text = PrefixPart();
    text += formatted;
    // No line break here, unlike WritePlain: prefix "net" and text "ready" give "[NET] ready[id]
    // ".
    text += "[" + ApplicationId() + "] ";
    WriteToChannel(level, text);
}

}  // namespace CorvaneGames::Utilities
