#include "modules/remoteconfig/RemoteSettingAccess.h"

#include <cmath>

namespace CorvaneGames::QuellinModule::RemoteSettingAccessDetail {
namespace {

// A float has a 24-bit significand, so 2^24 + 1 = 16777217 is the first whole number it cannot
// hold; for a double it is 2^53 + 1.
constexpr int64_t kFloatExactInteger = int64_t{1} << 24;
constexpr int64_t kDoubleExactInteger = int64_t{1} << 53;

}  // namespace

bool ToInteger(const RemoteValue& value, int64_t min, int64_t max, int64_t& out) {
    int64_t number = 0;
    if (const int32_t* v32 = value.Find<int32_t>()) {
        number = *v32;
    } else if (const int64_t* v64 = value.Find<int64_t>()) {
        number = *v64;
    } else if (const uint64_t* u64 = value.Find<uint64_t>()) {
        // Tested before the cast, since a larger number would turn negative and could pass the
        // range test below.
        if (*u64 > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        number = static_cast<int64_t>(*u64);
    } else {
        return false;
    }
    if (number < min || number > max)
        return false;
    out = number;
    return true;
}

bool ToDouble(const RemoteValue& value, bool toFloat, double& out) {
    if (const float* f = value.Find<float>()) {
        out = *f;
        return true;
    }
    if (const double* d = value.Find<double>()) {
        // 0.5 survives the trip to float and back, 0.1 does not. NaN never equals itself, so it
        // needs its own test to get through.
        if (toFloat && !std::isnan(*d) && static_cast<double>(static_cast<float>(*d)) != *d)
            return false;
        out = *d;
        return true;
    }
    const int64_t limit = toFloat ? kFloatExactInteger : kDoubleExactInteger;
    int64_t number = 0;
    if (!ToInteger(value, -limit, limit, number))
        return false;
    out = static_cast<double>(number);
    return true;
}

std::string Mismatch(const RemoteValue& value, std::string_view fieldType) {
    return "a " + std::string(Pellmark::KindName(value.Kind())) + " value does not fit a field of type " +
           std::string(fieldType);
}

}  // namespace CorvaneGames::QuellinModule::RemoteSettingAccessDetail
