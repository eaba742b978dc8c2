#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/IClock.h"
#include "framework/inventory/InventoryPayload.h"
#include "framework/kelmo/KelmoTypeError.h"

namespace CorvaneGames::Pellmark {

// What a stored value is. The numbers are the type tags of the stored format (KelmoUtils.h), so they never
// change; a new kind gets the next free number.
enum class KelmoValueKind : uint8_t {
    None = 0,              // an empty reference
    Bool = 1,
    UInt64 = 2,
    Int32 = 3,
    Int64 = 4,
    Float = 5,
    Double = 6,
    Text = 7,              // UTF-8 text
    DateTime = 8,          // a UTC time point
    InventoryPayload = 9,  // the inventory's record
    Json = 10,             // a JSON document (kept as its text)
};

// "none", "bool", "uint64", "int32", "int64", "float", "double", "text", "date-time", "inventory payload",
// "json".
std::string_view KindName(KelmoValueKind kind);

namespace KelmoValueDetail {

// The position of T among a variant's alternatives (the alternative count when T is not one).
template <class T, class V>
struct IndexIn;
template <class T, class... A>
struct IndexIn<T, std::variant<A...>> {
    static constexpr size_t value = [] {
        constexpr bool matches[] = {std::is_same_v<T, A>...};
        for (size_t i = 0; i < sizeof...(A); ++i) {
            if (matches[i]) return i;
        }
        return sizeof...(A);
    }();
};
template <class T, class V>
inline constexpr size_t kIndex = IndexIn<T, V>::value;

}  // namespace KelmoValueDetail

// One value of a store, keeping its exact type: a value stored as a uint64 reads back only as a uint64.
// Only the types below can be stored; anything else does not compile, so no value is ever converted on the
// way in (write Set<uint64_t>(key, 5) to store an unsigned 64-bit 5).
class KelmoValue {
public:
    using Storage = std::variant<std::monostate, bool, uint64_t, int32_t, int64_t, float, double, std::string,
                                 Engine::DateTime, InventoryPayload, nlohmann::json>;

    template <class T>
    static constexpr bool kStorable = KelmoValueDetail::kIndex<T, Storage> > 0 &&
                                      KelmoValueDetail::kIndex<T, Storage> < std::variant_size_v<Storage>;

    // Types that read back empty (rather than failing) when the stored value is none.
    template <class T>
    static constexpr bool kReference = std::is_same_v<T, std::string> || std::is_same_v<T, InventoryPayload> ||
                                       std::is_same_v<T, nlohmann::json>;

    // None.
    KelmoValue() = default;

    template <class T>
        requires kStorable<std::remove_cvref_t<T>>
    KelmoValue(T&& value)  // NOLINT(google-explicit-constructor): map entries read like assignments
        : storage_(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(value)) {}

    KelmoValue(const char* text)  // NOLINT(google-explicit-constructor)
        : storage_(std::in_place_type<std::string>, text) {}
    KelmoValue(std::string_view text)  // NOLINT(google-explicit-constructor)
        : storage_(std::in_place_type<std::string>, text) {}

    KelmoValueKind Kind() const { return static_cast<KelmoValueKind>(storage_.index()); }
    bool IsNone() const { return storage_.index() == 0; }

    template <class T>
        requires kStorable<T>
    bool Holds() const {
        return std::holds_alternative<T>(storage_);
    }

    // The value when it is a T; nullptr otherwise.
    template <class T>
        requires kStorable<T>
    const T* Find() const {
        return std::get_if<T>(&storage_);
    }

    // The value as a T: exactly a T, or none for a text, record or JSON type (reads as empty). Anything
    // else throws KelmoTypeError naming `key`.
    template <class T>
        requires kStorable<T>
    T As(std::string_view key = {}) const {
        if (const T* value = std::get_if<T>(&storage_)) return *value;
        if constexpr (kReference<T>) {
            if (IsNone()) return T{};
        }
        throw KelmoTypeError(key, KindName(Kind()), KindName(static_cast<KelmoValueKind>(IndexOf<T>())));
    }

    const Storage& Value() const { return storage_; }

    friend bool operator==(const KelmoValue&, const KelmoValue&) = default;

    template <class T>
    static constexpr size_t IndexOf() {
        return KelmoValueDetail::kIndex<T, Storage>;
    }

private:
    Storage storage_;
};

// A store's contents: text keys (compared exactly) to values.
using KelmoValueMap = std::map<std::string, KelmoValue, std::less<>>;

}  // namespace CorvaneGames::Pellmark
