#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Name <-> value table of an enum, for assets, remote settings and debug pages. Specialise it next to the enum:
//
//   template <> struct EnumTraits<Ease> {
//       static constexpr EnumEntry<Ease> kEntries[] = {{Ease::Linear, "Linear"}, {Ease::OutBack, "OutBack"}};
//   };
//
// An enum without a table is still a field: it reads and writes as its integer value only.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::kEntries; };

template <class E>
std::span<const EnumEntry<E>> EnumEntries() {
    if constexpr (NamedEnum<E>) {
        return std::span<const EnumEntry<E>>(EnumTraits<E>::kEntries);
    } else {
        return {};
    }
}

// The enumerator's name; empty for a value the table does not list (flag combinations, casts).
template <class E>
std::string_view EnumName(E value) {
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// Exact, case-sensitive match of an enumerator name.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
