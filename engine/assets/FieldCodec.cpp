/*
 * Converts field values between JSON or plain text and C++ values. The JSON readers check the kind
 * of value first and then its range, while the text parsers trim, convert and insist that the
 * whole text was used. Failures are reported to the context and returned as false, so a caller
 * learns of a bad value without an exception. The float and double codecs at the end are thin
 * entry points over these shared helpers.
 */
#include "engine/assets/FieldCodec.h"

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceCache.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace FieldCodecDetail {
namespace {

std::string_view Trim(std::string_view text) {
    // The cast to unsigned char matters: isspace is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Without a precision argument, to_chars writes the shortest text that reads back as the same
// value, well within 64 characters. It adds no terminator, so the string is cut at result.ptr.
template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FloatText(float value) { return ShortestText(value); }
std::string DoubleText(double value) { return ShortestText(value); }

nlohmann::json FloatJson(float value) {
    // JSON has no number for infinity or NaN, so these become null.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    // Going through the text keeps the output short: 0.1f yields "0.1" and then the double 0.1,
    // whereas a direct cast would give 0.10000000149011612.
    return std::strtod(FloatText(value).c_str(), nullptr);
}

bool ReadInteger(const nlohmann::json& json, int64_t min, int64_t max, std::string_view typeName, int64_t& out,
                 FieldReadContext& context) {
    std::string expected = "expected " + std::string(typeName);
    // Tested first because is_number_integer is also true for unsigned values. A number above the
    // int64_t range is thus compared as uint64_t and cannot wrap to a negative one. With a max of
    // 255, 300 is refused here, while -1 takes the signed branch below.
    if (json.is_number_unsigned()) {
        uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) {
            context.Error("value " + std::to_string(value) + " is out of range for " + std::string(typeName));
            return false;
        }
        out = static_cast<int64_t>(value);
        return true;
    }
    if (json.is_number_integer()) {
        int64_t value = json.get<int64_t>();
        if (value < min || value > max) {
            context.Error("value " + std::to_string(value) + " is out of range for " + std::string(typeName));
            return false;
        }
        out = value;
        return true;
    }
    if (json.is_number_float()) {
        // 3.0 is accepted as 3; 3.5 is not an integer.
        double value = json.get<double>();
        // NaN fails here too, since it is unequal to itself; infinity passes and is caught by the
        // range test.
        if (std::trunc(value) != value) {
            context.Error(expected + ", got " + DoubleText(value));
            return false;
        }
        if (value < static_cast<double>(min) || value > static_cast<double>(max)) {
            context.Error("value " + DoubleText(value) + " is out of range for " + std::string(typeName));
            return false;
        }
        out = static_cast<int64_t>(value);
        return true;
    }
    context.Error(expected);
    return false;
}

bool ParseInteger(std::string_view text, int64_t min, int64_t max, std::string_view typeName, int64_t& out,
                  FieldReadContext& context) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Conversion stops at the first character that does not fit, so "12abc" and "3.0" end early
    // and are refused. Too many digits still consume the whole text, which leaves
    // "99999999999999999999" to the range error below.
    if (text.empty() || result.ptr != text.data() + text.size() || result.ec == std::errc::invalid_argument) {
        context.Error("expected " + std::string(typeName) + ", got \"" + std::string(text) + "\"");
        return false;
    }
    if (result.ec == std::errc::result_out_of_range || value < min || value > max) {
        context.Error("value " + std::string(text) + " is out of range for " + std::string(typeName));
        return false;
    }
    out = value;
    return true;
}

// Shared by float and double; F decides the range, so "1e39" is out of range as a float but fine
// as a double. The output is written only on success.
template <class F>
bool ParseReal(std::string_view text, F& out, std::string_view typeName, FieldReadContext& context) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    F value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        context.Error("value " + std::string(text) + " is out of range for " + std::string(typeName));
        return false;
    }
    // from_chars also understands "inf" and "nan", hence the separate finite test.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        context.Error("expected a finite number, got \"" + std::string(text) + "\"");
        return false;
    }
    out = value;
    return true;
}

bool ParseDouble(std::string_view text, double& out, FieldReadContext& context) {
    return ParseReal(text, out, "double", context);
}

// Ignores case and outer spaces: " TRUE " and "1" read as true, while "yes" or "2" is an error.
bool ParseBool(std::string_view text, bool& out, FieldReadContext& context) {
    text = Trim(text);
    std::string lower;
    for (char c : text) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "true" || lower == "1") {
        out = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        out = false;
        return true;
    }
    context.Error("expected true or false, got \"" + std::string(text) + "\"");
    return false;
}

// The caller's array must have room for maxCount floats. A shorter list leaves the slots past
// count as they were. On failure count is unchanged, but numbers ahead of a bad element have
// already been stored, so use the array only after true.
bool ReadNumbers(const nlohmann::json& json, size_t minCount, size_t maxCount, float* out, size_t& count,
                 FieldReadContext& context) {
    std::string expected = minCount == maxCount
                               ? "expected array of " + std::to_string(minCount) + " numbers"
                               : "expected array of " + std::to_string(minCount) + " to " +
                                     std::to_string(maxCount) + " numbers";
    if (!json.is_array() || json.size() < minCount || json.size() > maxCount) {
        context.Error(expected);
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) {
            context.Error(expected);
            return false;
        }
        out[i] = static_cast<float>(json[i].get<double>());
    }
    count = json.size();
    return true;
}

// For the names If and IfNot this gives "expected one of If, IfNot or an integer"; an enum without
// a name table accepts integers only.
std::string EnumExpectation(const std::vector<std::string_view>& names) {
    if (names.empty()) {
        return "expected integer";
    }
    std::string text = "expected one of ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += names[i];
    }
    return text + " or an integer";
}

// A null result alone is ambiguous, so ok tells the cases apart: it stays true for null, an empty
// path or an asset that was not found, and turns false for a wrong JSON kind or when there is no
// loader.
std::shared_ptr<Asset> ReadAssetReference(const nlohmann::json& json, FieldReadContext& context, bool& ok) {
    ok = true;
    if (json.is_null()) {
        return nullptr;
    }
    if (!json.is_string()) {
        context.Error("expected resource path (string) or null");
        ok = false;
        return nullptr;
    }
    std::string path = json.get<std::string>();
    if (path.empty()) {
        return nullptr;
    }
    // Checked after the empty cases, so a reference to nothing can be read without a loader.
    if (context.Resources() == nullptr) {
        context.Error("asset references cannot be read here (no resource loader)");
        ok = false;
        return nullptr;
    }
    std::shared_ptr<Asset> asset = context.Resources()->Load(path);
    if (asset == nullptr) {
        context.Warning("asset \"" + path + "\" not found; the reference reads as none");
    }
    return asset;
}

const std::string& AssetPath(const Asset& asset) { return asset.ResourcePath(); }
const std::string& AssetName(const Asset& asset) { return asset.Name(); }

void ReportAssetTypeMismatch(const Asset& asset, FieldReadContext& context) {
    context.Error("asset \"" + asset.ResourcePath() + "\" is a " + std::string(asset.TypeName()) +
                  ", which this field cannot hold");
}

bool ParseJsonText(std::string_view text, nlohmann::json& out, FieldReadContext& context) {
    // The last argument turns parse exceptions off; bad text then yields a discarded value, which
    // replaces what out held.
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        context.Error("expected JSON text");
        return false;
    }
    return true;
}

}  // namespace FieldCodecDetail

bool FieldCodec<float>::Read(float& out, const nlohmann::json& json, FieldReadContext& context) {
    if (!json.is_number()) {
        context.Error("expected float");
        return false;
    }
    double value = json.get<double>();
    // Checked before narrowing, because converting a double beyond float's range is undefined;
    // 1e39 is refused here.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        context.Error("value " + FieldCodecDetail::DoubleText(value) + " is out of range for float");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool FieldCodec<float>::FromText(float& out, std::string_view text, FieldReadContext& context) {
    return FieldCodecDetail::ParseReal(text, out, "float", context);
}

bool FieldCodec<double>::Read(double& out, const nlohmann::json& json, FieldReadContext& context) {
    if (!json.is_number()) {
        context.Error("expected double");
        return false;
    }
    out = json.get<double>();
    return true;
}

bool FieldCodec<double>::FromText(double& out, std::string_view text, FieldReadContext& context) {
    return FieldCodecDetail::ParseDouble(text, out, context);
}

}  // namespace Engine
