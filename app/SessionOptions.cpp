/*
 * Turns the arguments of a headless run into a SessionOptions value, or into one error text for
 * the first problem met. ParseCommandLine walks the arguments once, splits each into a name and a
 * value, and passes the value to small parsers that accept it only if the whole text fits. Options
 * read before an error stay filled in, so a caller must check Ok() before using them. The
 * --sdk-faults file is loaded during this walk, so a bad file is reported like a bad argument. The
 * one rule between two options is checked after the walk, because options may come in any order.
 */
#include "app/SessionOptions.h"

#include <charconv>
#include <cmath>

namespace App {
namespace {

// from_chars stops at the first character that does not fit, so the end pointer is compared too:
// "600" passes, while "600f" stops early and fails. The out value may already be written when the
// result is false, so it must be used only on success.
bool ParseInt64(std::string_view text, int64_t& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// from_chars takes no minus sign for an unsigned type, so "-1" fails here instead of wrapping
// round to a huge seed.
bool ParseUint64(std::string_view text, uint64_t& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// A plain finite number, used for --skill as well as --seconds. from_chars also reads "inf" and
// "nan"; isfinite has to stop them, because NaN makes comparisons like skill < 0.0 false and would
// slip past the callers' range checks.
bool ParseSeconds(std::string_view text, double& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size() &&
           std::isfinite(out);
}

bool ParseLogLevel(std::string_view text, Engine::LogLevel& out) {
    // Only the four levels the command line offers ("exception" is not one of them).
    if (text == "info" || text == "warning" || text == "error" || text == "none") {
        return Engine::Log::ParseLevel(text, out);
    }
    return false;
}

// Takes exactly `width` digits, with no sign or space, so "2026-3-01" is refused rather than read
// loosely. "08" becomes 0, then 0 * 10 + 8 = 8. The widths used here are 2 and 4, far from
// overflowing an int.
bool ParseFixed(std::string_view text, size_t at, size_t width, int& out) {
    if (at + width > text.size()) {
        return false;
    }
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

constexpr int kLastStartYear = 2199;

}  // namespace

// The length decides which form is read, so the "Z" must come off first: 10 characters are a date,
// 16 add hours and minutes, 19 add seconds. The out value is written only on success.
bool ParseIsoDate(std::string_view text, std::chrono::system_clock::time_point& out) {
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // This check comes before the fixed positions below are read; with at least 10 characters,
    // text[4] and text[7] exist.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) {
        return false;
    }
    if (!ParseFixed(text, 0, 4, year) || text[4] != '-' || !ParseFixed(text, 5, 2, month) || text[7] != '-' ||
        !ParseFixed(text, 8, 2, day)) {
        return false;
    }
    if (text.size() >= 16 && (text[10] != 'T' || !ParseFixed(text, 11, 2, hour) || text[13] != ':' ||
                              !ParseFixed(text, 14, 2, minute))) {
        return false;
    }
    if (text.size() == 19 && (text[16] != ':' || !ParseFixed(text, 17, 2, second))) {
        return false;
    }
    // year_month_day can hold a date that does not exist, such as 2026-02-30; ok() below is what
    // turns it down.
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The clock counts nanoseconds in 64 bits, which ends in 2262: a start after kLastStartYear leaves a
    // session decades of virtual time before it.
    if (!date.ok() || year < 1970 || year > kLastStartYear || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    // sys_days is midnight UTC, so "2026-03-01T08:30" is that midnight plus 8 hours and 30
    // minutes, with no local time zone involved.
    out = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
          std::chrono::seconds(second);
    return true;
}

// The defaults quoted here are plain text. The 0.8 for --skill and info for --log-level repeat the
// initial values in SessionOptions, so a change there needs one here.
std::string UsageText() {
    return "usage: quiver [options]\n"
           "Runs the game headless: boots the engine, loads the start scene and steps frames.\n"
           "  --assets DIR         assets folder (default: the one the build was made from)\n"
           "  --data-dir DIR       persistent data folder (default: $XDG_DATA_HOME/quiver or ~/.local/share/quiver)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of frame time (virtual unless --realtime)\n"
           "  --realtime           pace frames to the wall clock\n"
           "  --offline            start with the network unreachable\n"
           "  --seed N             seed of the engine's random numbers\n"
           "  --log-level LEVEL    info, warning, error or none (default: info)\n"
           "  --debug-page NAME    print that page of the debug options panel when the session ends (repeatable)\n"
           "  --journal FILE       write every call the outside-service stand-ins receive to FILE (JSON lines)\n"
           "  --sdk-faults FILE    tell the outside-service stand-ins to fail as FILE says (JSON, see the README)\n"
           "  --no-bot             no session player (by default a seeded player plays the game through its screens)\n"
           "  --levels N           stop after N finished levels (1 or more)\n"
           "  --skill P            chance from 0 to 1 that the player aims a shot well (default: 0.8)\n"
           "  --start-date DATE    start the virtual clock at DATE (ISO 8601, UTC, e.g. 2026-03-01T08:00:00Z;\n"
           "                       default: the real date and time now)\n"
           "  --help               show this text\n"
           "Without --frames or --seconds the session runs until the game quits (or SIGINT/SIGTERM).\n";
}

// The list must not contain the program's own name, because an argument without leading dashes is
// an error.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args, std::string defaultAssetsPath) {
    ParsedCommandLine parsed;
    SessionOptions& options = parsed.options;
    options.assetsPath = std::move(defaultAssetsPath);

    // The value branches further down set the error without a break; the Ok() test in this
    // condition is what ends the loop for them.
    for (size_t i = 0; i < args.size() && parsed.Ok(); ++i) {
        std::string_view arg = args[i];
        if (arg.substr(0, 2) != "--") {
            parsed.error = "unexpected argument \"" + std::string(arg) + "\"";
            break;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--journal=a=b.txt" gives the value "a=b.txt".
        if (size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        // Switches are handled before a value is looked for, so in "--offline --frames 10" the
        // first does not swallow the second.
        const bool isSwitch = name == "--realtime" || name == "--offline" || name == "--help" || name == "--no-bot";
        if (isSwitch) {
            if (inlineValue) {
                parsed.error = std::string(name) + " takes no value";
                break;
            }
            if (name == "--realtime") {
                options.realtime = true;
            } else if (name == "--offline") {
                options.offline = true;
            } else if (name == "--no-bot") {
                options.bot = false;
            } else {
                options.help = true;
            }
            continue;
        }
        // A new option that takes a value must be added here and to the chain below. The last else
        // of that chain relies on this list to mean --log-level.
        const bool known = name == "--assets" || name == "--data-dir" || name == "--frames" || name == "--seconds" ||
                           name == "--seed" || name == "--log-level" || name == "--debug-page" ||
                           name == "--journal" || name == "--sdk-faults" || name == "--levels" ||
                           name == "--skill" || name == "--start-date";
        if (!known) {
            parsed.error = "unknown option \"" + std::string(name) + "\"";
            break;
        }
        std::string_view value;
        // An empty inline value still counts as a value: "--frames=" reaches the number parser and
        // is refused there with the fuller message.
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it begins with, so "--frames -5" gets as far as
            // the range check. Moving i on keeps the loop from reading the value as an option.
            value = args[++i];
        } else {
            parsed.error = std::string(name) + " needs a value";
            break;
        }
        if (name == "--assets" || name == "--data-dir") {
            if (value.empty()) {
                parsed.error = std::string(name) + " needs a folder";
            } else if (name == "--assets") {
                options.assetsPath = std::string(value);
            } else {
                options.dataDir = std::string(value);
            }
        } else if (name == "--frames") {
            int64_t frames = 0;
            if (!ParseInt64(value, frames) || frames < 0) {
                parsed.error = "--frames needs a whole number of frames (0 or more), got \"" + std::string(value) + "\"";
            } else {
                options.frames = frames;
            }
        } else if (name == "--seconds") {
            double seconds = 0.0;
            if (!ParseSeconds(value, seconds) || seconds < 0.0) {
                parsed.error = "--seconds needs a number of seconds (0 or more), got \"" + std::string(value) + "\"";
            } else {
                options.seconds = seconds;
            }
        } else if (name == "--sdk-faults") {
            std::string failure;
            if (value.empty()) {
                parsed.error = "--sdk-faults needs a file";
            } else if (!SdkFaultPlan::Load(std::string(value), options.sdkFaults, failure)) {
                parsed.error = "--sdk-faults " + failure;
            }
        } else if (name == "--levels") {
            int64_t levels = 0;
            if (!ParseInt64(value, levels) || levels < 1) {
                parsed.error = "--levels needs a whole number of levels (1 or more), got \"" + std::string(value) + "\"";
            } else {
                options.levels = levels;
            }
        } else if (name == "--skill") {
            double skill = 0.0;
            if (!ParseSeconds(value, skill) || skill < 0.0 || skill > 1.0) {
                parsed.error = "--skill needs a number from 0 to 1, got \"" + std::string(value) + "\"";
            } else {
                options.skill = skill;
            }
        } else if (name == "--start-date") {
            std::chrono::system_clock::time_point date;
            if (!ParseIsoDate(value, date)) {
                parsed.error = "--start-date needs an ISO 8601 date in UTC (2026-03-01 or 2026-03-01T08:00:00Z), got \"" +
                               std::string(value) + "\"";
            } else {
                options.startDate = date;
            }
        } else if (name == "--journal") {
            if (value.empty()) {
                parsed.error = "--journal needs a file";
            } else {
                options.journalPath = std::string(value);
            }
        } else if (name == "--debug-page") {
            if (value.empty()) {
                parsed.error = "--debug-page needs a page name";
            } else {
                // Each use adds a page in command line order; for the other options a repeated use
                // replaces the earlier value.
                options.debugPages.emplace_back(value);
            }
        } else if (name == "--seed") {
            uint64_t seed = 0;
            if (!ParseUint64(value, seed)) {
                parsed.error = "--seed needs a whole number, got \"" + std::string(value) + "\"";
            } else {
                options.seed = seed;
            }
        } else {
            if (!ParseLogLevel(value, options.logLevel)) {
                parsed.error = "--log-level needs info, warning, error or none, got \"" + std::string(value) + "\"";
            }
        }
    }
    // Tested only when nothing failed before, so the first error is kept.
    if (parsed.Ok() && options.frames && options.seconds) {
        parsed.error = "use either --frames or --seconds, not both";
    }
    return parsed;
}

}  // namespace App
