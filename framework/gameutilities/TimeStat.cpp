/*
 * Converts the list of level timings to compact JSON and back. Reading is strict about types but
 * lenient about gaps: an absent or null field takes zero or false, while a wrong type or range
 * throws std::runtime_error. One unreadable entry rejects the whole text, so a caller gets either
 * the full list or an exception.
 */
#include "framework/gameutilities/TimeStat.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

// Reads an integral field of an entry; a value the type cannot hold (out of range, a fraction, a
// negative number for an unsigned field, not a number) makes the entry unreadable.
template <class T>
T ReadInteger(const nlohmann::json& item, std::string_view key) {
    const auto field = item.find(key);
    if (field == item.end() || field->is_null())
        return T{0};
    const auto refuse = [key]() {
        return std::runtime_error("\"" + std::string(key) + "\" of an entry is not a whole number in range");
    };
    // The parser stores non-negative integers as unsigned, so the signed branch below sees the
    // negative ones. For int64_t, 9223372036854775808 is refused here.
    if (field->is_number_unsigned()) {
        const uint64_t value = field->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            throw refuse();
        return static_cast<T>(value);
    }
    if (field->is_number_integer()) {
        const int64_t value = field->get<int64_t>();
        if (value < 0 && !std::numeric_limits<T>::is_signed)
            throw refuse();
        return static_cast<T>(value);
    }
    if (field->is_number_float()) {
        // Whole numbers written with a fraction part ("3.0") still read; the bounds are exclusive at the
        // top because max() + 1 is the first double that does not fit.
        const double value = field->get<double>();
        // These bounds are 2^63 and 2^64, so T must be a 64-bit type, as in both uses below. An
        // integer too big for 64 bits is parsed as a double: 18446744073709551616 arrives here and
        // is refused.
        constexpr double kUpper = std::numeric_limits<T>::is_signed ? 9223372036854775808.0 : 18446744073709551616.0;
        constexpr double kLower = std::numeric_limits<T>::is_signed ? -9223372036854775808.0 : 0.0;
        // 3.0 passes and gives 3; 3.5 differs from its truncation, 3, and is refused.
        if (!std::isfinite(value) || value != std::trunc(value) || value < kLower || value >= kUpper)
            throw refuse();
        return static_cast<T>(value);
    }
    throw refuse();
}

bool ReadBool(const nlohmann::json& item, std::string_view key) {
    const auto field = item.find(key);
    if (field == item.end() || field->is_null())
        return false;
    // Numbers and strings do not count as booleans: 1 and "true" are both refused.
    if (!field->is_boolean())
        throw std::runtime_error("\"" + std::string(key) + "\" of an entry is not true or false");
    return field->get<bool>();
}

double ReadSeconds(const nlohmann::json& item) {
    const auto field = item.find("seconds");
    if (field == item.end() || field->is_null())
        return 0.0;
    // Whole numbers are accepted too, so 41 reads as 41.0.
    if (!field->is_number())
        throw std::runtime_error("\"seconds\" of an entry is not a number");
    const double value = field->get<double>();
    if (!std::isfinite(value))
        throw std::runtime_error("\"seconds\" of an entry is not a finite number");
    return value;
}

}  // namespace

std::string TimeStatsPayload::ToJson() const {
    // Each entry keeps the field order of TimeStat.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const TimeStat& stat : list) {
        items.push_back({{"level", stat.level},
                         {"tracking", stat.tracking},
                         {"finished", stat.finished},
                         {"start", stat.start},
                         {"finish", stat.finish},
                         {"seconds", stat.seconds}});
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["list"] = std::move(items);
    // A seconds value that is NaN or infinite is written as null, which ReadSeconds turns into
    // 0.0.
    return document.dump();
}

TimeStatsPayload TimeStatsPayload::FromJson(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // turns into the same error as a non-object.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error("not a JSON object");
    TimeStatsPayload payload;
    const auto items = document.find("list");
    if (items == document.end() || items->is_null())
        return payload;
    if (!items->is_array())
        throw std::runtime_error("\"list\" is not an array");
    try {
        for (const nlohmann::json& item : *items) {
            if (!item.is_object())
                throw std::runtime_error("an entry of \"list\" is not an object");
            TimeStat stat;
            stat.level = ReadInteger<uint64_t>(item, "level");
            stat.tracking = ReadBool(item, "tracking");
            stat.finished = ReadBool(item, "finished");
            // Date-times of the local kind have bit 63 set and so are negative as int64_t; a
            // negative number here is normal.
            stat.start = ReadInteger<int64_t>(item, "start");
            stat.finish = ReadInteger<int64_t>(item, "finish");
            stat.seconds = ReadSeconds(item);
            payload.list.push_back(stat);
        }
    } catch (const nlohmann::json::exception& error) {
        // Library exceptions do not derive from std::runtime_error, so they are rethrown as the
        // one type callers are promised.
        throw std::runtime_error(error.what());
    }
    return payload;
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
