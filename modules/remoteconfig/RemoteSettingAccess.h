#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule {

namespace RemoteSettingAccessDetail {

// The value as a whole number within [min, max] (from an int32, int64 or uint64); false for any other kind
// or a number out of range.
bool ToInteger(const RemoteValue& value, int64_t min, int64_t max, int64_t& out);
// The value as a floating number when it converts to the field's precision exactly: doubles and floats for
// a double field, floats (and doubles that are floats) for a float field, integers up to 2^53 (double) or
// 2^24 (float). False otherwise.
bool ToDouble(const RemoteValue& value, bool toFloat, double& out);
// "a <kind> value does not fit a field of type <type>"
std::string Mismatch(const RemoteValue& value, std::string_view fieldType);

template <class M>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<M, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<M, int32_t>) {
        return "int32";
    } else if constexpr (std::is_same_v<M, int64_t>) {
        return "int64";
    } else if constexpr (std::is_same_v<M, float>) {
        return "float";
    } else if constexpr (std::is_same_v<M, double>) {
        return "double";
    } else if constexpr (std::is_same_v<M, std::string>) {
        return "text";
    } else {
        return "enumeration";
    }
}

}  // namespace RemoteSettingAccessDetail

// Field types whose value is kept as a plain value: bool, int32, int64, float, double, text, and
// enumerations (kept as their 32-bit integer). Any other described type is kept as JSON.
template <class M>
concept PlainRemoteType = std::is_same_v<M, bool> || std::is_same_v<M, int32_t> ||
    std::is_same_v<M, int64_t> || std::is_same_v<M, float> || std::is_same_v<M, double> ||
    std::is_same_v<M, std::string> || std::is_enum_v<M>;

// Typed access to one plain field value (the pointers point at the field itself).
struct RemoteSettingAccess {
    // The value as kept: bool, int32, int64, float, double or text as it is; an enumeration as its int32.
    RemoteValue (*read)(const void* field);
    // Writes a value of the field's own type, or a number that converts to it exactly (an enumeration takes
    // any whole number within its 32-bit range). Anything else leaves the field as it is and returns false
    // with the reason in `error` (when given).
    bool (*write)(void* field, const RemoteValue& value, std::string* error);

    template <class M>
    requires PlainRemoteType<M>
    static const RemoteSettingAccess& Of();
};

namespace RemoteSettingAccessDetail {

template <class M>
RemoteValue Read(const void* field) {
    const M& value = *static_cast<const M*>(field);
    if constexpr (std::is_enum_v<M>) {
        return static_cast<int32_t>(static_cast<std::underlying_type_t<M>>(value));
    } else {
        return value;
    }
}

template <class M>
bool Fail(const RemoteValue& value, std::string* error) {
    if (error != nullptr)
        *error = Mismatch(value, TypeName<M>());
    return false;
}

template <class M>
bool Write(void* field, const RemoteValue& value, std::string* error) {
    M& target = *static_cast<M*>(field);
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string>) {
        const M* typed = value.Find<M>();
        if (typed == nullptr)
            return Fail<M>(value, error);
        target = *typed;
        return true;
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
        using Number = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>,
                                                   std::type_identity<M>>::type;
        static_assert(sizeof(Number) <= 8);
        int64_t number = 0;
        if (!ToInteger(value, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max(),
                       number)) {
            return Fail<M>(value, error);
        }
        target = static_cast<M>(static_cast<Number>(number));
        return true;
    } else {
        double number = 0;
        if (!ToDouble(value, std::is_same_v<M, float>, number))
            return Fail<M>(value, error);
        target = static_cast<M>(number);
        return true;
    }
}

}  // namespace RemoteSettingAccessDetail

template <class M>
requires PlainRemoteType<M>
const RemoteSettingAccess& RemoteSettingAccess::Of() {
    if constexpr (std::is_enum_v<M>) {
        static_assert(sizeof(std::underlying_type_t<M>) <= 4,
                      "enumeration settings have a 32-bit (or smaller) underlying type");
    }
    static const RemoteSettingAccess access{&RemoteSettingAccessDetail::Read<M>,
                                            &RemoteSettingAccessDetail::Write<M>};
    return access;
}

}  // namespace CorvaneGames::QuellinModule
