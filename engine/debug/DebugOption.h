#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/assets/EnumTraits.h"
#include "engine/util/WholeNumber.h"

namespace Engine {

// Text conversion of the values a debug row shows and edits. Specialise for further types; enumerations
// use `ToString(e)` and `TryParse(text, e)` found next to the enumeration.
template <class T, class = void>
struct DebugValueTraits;

template <>
struct DebugValueTraits<bool> {
    static constexpr std::string_view kKind = "bool";
    static std::string ToText(bool v) { return v ? "True" : "False"; }
    static bool FromText(std::string_view text, bool& out) {
        if (text == "True" || text == "true" || text == "1") {
            out = true;
            return true;
        }
        if (text == "False" || text == "false" || text == "0") {
            out = false;
            return true;
        }
        return false;
    }
};

template <class T>
struct DebugValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr std::string_view kKind = "int";
    static std::string ToText(T v) { return std::to_string(v); }
    static bool FromText(std::string_view text, T& out) {
        const std::optional<T> value = WholeNumber::Parse<T>(text);
        if (!value) return false;
        out = *value;
        return true;
    }
};

template <class T>
struct DebugValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr std::string_view kKind = "float";
    static std::string ToText(T v) {
        char buffer[64];
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
        return ec == std::errc() ? std::string(buffer, ptr) : std::string("NaN");
    }
    static bool FromText(std::string_view text, T& out) {
        T value{};
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
        out = value;
        return true;
    }
};

template <>
struct DebugValueTraits<std::string> {
    static constexpr std::string_view kKind = "text";
    static std::string ToText(const std::string& v) { return v; }
    static bool FromText(std::string_view text, std::string& out) {
        out = std::string(text);
        return true;
    }
};

namespace Detail {
template <class E>
concept HasTextConversions = requires(E value, std::string_view text, E& out) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
    { TryParse(text, out) } -> std::convertible_to<bool>;
};
}  // namespace Detail

// Enumerations print by name: through `ToString(e)` / `TryParse(text, e)` next to the enumeration when it
// has them (flag sets), else through its EnumTraits table, else as the plain number.
template <class T>
struct DebugValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr std::string_view kKind = "enum";
    using Underlying = std::underlying_type_t<T>;
    static std::string ToText(T v) {
        if constexpr (Detail::HasTextConversions<T>) {
            return std::string(ToString(v));
        } else {
            std::string_view name = EnumName(v);
            return name.empty() ? std::to_string(static_cast<Underlying>(v)) : std::string(name);
        }
    }
    static bool FromText(std::string_view text, T& out) {
        if constexpr (Detail::HasTextConversions<T>) {
            return TryParse(text, out);
        } else {
            if (auto named = EnumFromName<T>(text)) {
                out = *named;
                return true;
            }
            Underlying number{};
            if (!DebugValueTraits<Underlying>::FromText(text, number)) return false;
            out = static_cast<T>(number);
            return true;
        }
    }
};

enum class DebugOptionKind { Value, Button };

// One row of the debug options panel: a value (read only without a setter) or a button.
class DebugOption {
public:
    using TextGetter = std::function<std::string()>;
    // Parses the text and stores the value; false when the text is not a valid value.
    using TextSetter = std::function<bool(std::string_view)>;

    // A value row over any type with DebugValueTraits; no setter makes it read only.
    template <class T>
    static std::shared_ptr<DebugOption> Value(std::string name, std::function<T()> getter,
                                              std::function<void(T)> setter, std::string category,
                                              int sortPriority) {
        using Traits = DebugValueTraits<std::decay_t<T>>;
        TextGetter textGetter = [getter = std::move(getter)]() { return getter ? Traits::ToText(getter()) : ""; };
        TextSetter textSetter;
        if (setter) {
            textSetter = [setter = std::move(setter)](std::string_view text) {
                std::decay_t<T> value{};
                if (!Traits::FromText(text, value)) return false;
                setter(value);
                return true;
            };
        }
        return MakeValue(std::move(name), std::string(Traits::kKind), std::move(textGetter), std::move(textSetter),
                         std::move(category), sortPriority);
    }

    static std::shared_ptr<DebugOption> MakeValue(std::string name, std::string valueKind, TextGetter getter,
                                                  TextSetter setter, std::string category, int sortPriority);
    static std::shared_ptr<DebugOption> Button(std::string name, std::function<void()> action,
                                               std::string category, int sortPriority);

    const std::string& Name() const { return name_; }
    const std::string& Category() const { return category_; }
    int SortPriority() const { return sortPriority_; }
    DebugOptionKind Kind() const { return kind_; }
    // "bool", "int", "float", "text", "enum" for values; empty for buttons.
    const std::string& ValueKind() const { return valueKind_; }
    bool IsReadOnly() const { return kind_ == DebugOptionKind::Value && !setter_; }

    // The value's current text (empty for buttons).
    std::string ValueText() const;
    // Sets an editable value from text; false for read-only rows, buttons and invalid text.
    bool SetValueText(std::string_view text);
    // Runs a button's action; false for value rows.
    bool Press();

private:
    DebugOption() = default;

    std::string name_;
    std::string category_;
    int sortPriority_ = 0;
    DebugOptionKind kind_ = DebugOptionKind::Value;
    std::string valueKind_;
    TextGetter getter_;
    TextSetter setter_;
    std::function<void()> action_;
};

}  // namespace Engine
