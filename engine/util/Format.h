#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/util/FormatError.h"

namespace Engine {

// Customisation point: specialise for a type (an enum above all) to give it a text form.
//   template <> struct Engine::FormatValue<ArrowType> {
//       static std::string Format(ArrowType value, std::string_view specifier) {
//           return Engine::FormatEnumName(value, ArrowTypeName(value), specifier);
//       }
//   };
// Without a specialisation an enum formats as its underlying integer (what C# prints for a value that
// has no name).
template <class T>
struct FormatValue {};

template <class T>
concept HasFormatValue = requires(const T& value, std::string_view specifier) {
    { FormatValue<T>::Format(value, specifier) } -> std::convertible_to<std::string>;
};

// One argument of a composite format, referring to (not copying) the value: it must outlive the call.
class FormatArg {
public:
    template <class T>
    static FormatArg Of(const T& value);

    // The value's text for one format item's specifier (the part after ':'; empty for the default).
    std::string ToString(std::string_view specifier) const;

private:
    enum class Kind : uint8_t { Signed, Unsigned, Float, Double, Bool, Char, Text, Custom };
    using CustomFn = std::string (*)(const void*, std::string_view);

    Kind kind_ = Kind::Text;
    uint8_t bits_ = 64;
    union {
        int64_t signed_ = 0;
        uint64_t unsigned_;
        double double_;
        float float_;
        bool bool_;
        char char_;
        const void* object_;
    };
    std::string_view text_;
    CustomFn custom_ = nullptr;

    template <class T>
    static std::string CallFormatValue(const void* object, std::string_view specifier) {
        return std::string(FormatValue<T>::Format(*static_cast<const T*>(object), specifier));
    }
};

// C#-style composite formatting with the invariant culture:
//   "{index[,alignment][:specifier]}" items, indices repeated and in any order; alignment pads with blanks
//   (positive: right-aligned, negative: left-aligned); "{{" and "}}" are literal braces.
// Numbers take the specifiers of NumberFormat.h ("D2", "N0", "F1", "0.00", "#,0", "X", "P0", ...);
// floating numbers default to the shortest round-trip text (0.1f -> "0.1", 1.0 -> "1", 1e20 -> "1E+20");
// bools print "True" / "False"; strings, chars and bools ignore the specifier.
// Throws FormatError for an unbalanced brace, a malformed item, an index beyond the arguments, or a
// specifier the argument's type rejects.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg::Of(args)...};
        return FormatArgs(format, list);
    }
}

// The text of one value with a specifier, as inside a format item: ToString(1234567, "N0") == "1,234,567".
template <class T>
std::string ToString(const T& value, std::string_view specifier = {}) {
    return FormatArg::Of(value).ToString(specifier);
}

// Enum text as C# gives it once the value's name is known: "D" / "d" the decimal number, "X" / "x" the
// hexadecimal number (two digits per byte of the underlying type), any other specifier the name.
std::string FormatEnumText(int64_t value, int bytes, std::string_view name, std::string_view specifier);

template <class E>
std::string FormatEnumName(E value, std::string_view name, std::string_view specifier) {
    static_assert(std::is_enum_v<E>, "FormatEnumName formats enums");
    using U = std::underlying_type_t<E>;
    return FormatEnumText(static_cast<int64_t>(static_cast<U>(value)), static_cast<int>(sizeof(U)), name,
                          specifier);
}

template <class T>
FormatArg FormatArg::Of(const T& value) {
    using U = std::remove_cvref_t<T>;
    FormatArg arg;
    if constexpr (HasFormatValue<U>) {
        arg.kind_ = Kind::Custom;
        arg.object_ = &value;
        arg.custom_ = &CallFormatValue<U>;
    } else if constexpr (std::is_same_v<U, bool>) {
        arg.kind_ = Kind::Bool;
        arg.bool_ = value;
    } else if constexpr (std::is_same_v<U, char>) {
        arg.kind_ = Kind::Char;
        arg.char_ = value;
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        arg.kind_ = Kind::Signed;
        arg.signed_ = static_cast<int64_t>(value);
        arg.bits_ = static_cast<uint8_t>(sizeof(U) * 8);
    } else if constexpr (std::is_integral_v<U>) {
        arg.kind_ = Kind::Unsigned;
        arg.unsigned_ = static_cast<uint64_t>(value);
        arg.bits_ = static_cast<uint8_t>(sizeof(U) * 8);
    } else if constexpr (std::is_same_v<U, float>) {
        arg.kind_ = Kind::Float;
        arg.float_ = value;
    } else if constexpr (std::is_floating_point_v<U>) {
        arg.kind_ = Kind::Double;
        arg.double_ = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<U>) {
        return Of(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        arg.kind_ = Kind::Text;
    } else if constexpr (std::is_pointer_v<U> &&
                         std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
        arg.kind_ = Kind::Text;
        arg.text_ = value == nullptr ? std::string_view() : std::string_view(value);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        arg.kind_ = Kind::Text;
        arg.text_ = std::string_view(value);
    } else {
        static_assert(HasFormatValue<U>, "no text form for this type: specialise Engine::FormatValue");
    }
    return arg;
}

}  // namespace Engine
