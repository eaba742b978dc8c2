/*
 * Maps each supported C++ value type to rules for reading and writing JSON, converting to and from
 * text, and copying. The rules are FieldCodec specialisations picked at compile time; OpsOf<V>
 * then packs them into one FieldOps of function pointers, so callers can work through void
 * pointers. Lists, maps and records recurse: their Read and Write reach the nested type's codec or
 * table, and Copy passes the same IObjectRemap down to every level. A failed read reports to the
 * FieldReadContext and returns false, and the erased wrappers store a new value after the whole
 * read has succeeded.
 */
#pragma once

// Per-type JSON, text and copy rules behind described fields. Included through FieldTableBuilder.h.

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/FieldTable.h"
#include "engine/assets/ReferenceCodec.h"
#include "engine/util/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Asset;
template <class T>
class FieldTableBuilder;

// Specialised (below) for every value type a field may hold.
template <class V, class Enable = void>
struct FieldCodec;

// The primary FieldCodec template has no definition, so naming kKind for an unsupported type makes
// this false instead of stopping the build. Containers test it on their element, so a vector of an
// unsupported type is not describable either.
template <class V>
concept Describable = requires { FieldCodec<V>::kKind; };

namespace FieldCodecDetail {

// Used inside a requires expression, so it is never called. Deducing B from the function's
// parameter lets a T that inherits DescribeFields match, although the builder is then for the base
// type.
template <class B>
B* DescribeOwner(void (*)(FieldTableBuilder<B>&));

}  // namespace FieldCodecDetail

// True when T (or a base of T) has `static void DescribeFields(FieldTableBuilder<Owner>&)`.
template <class T>
concept HasDescribeFields = requires { FieldCodecDetail::DescribeOwner(&T::DescribeFields); };

namespace FieldCodecDetail {

std::string FloatText(float value);
std::string DoubleText(double value);
// JSON number of a float, written from its shortest decimal form so 0.1f stays 0.1 in files.
nlohmann::json FloatJson(float value);
// Results come back as int64_t whatever the field's width. Callers pass the limits of the real
// type and rely on them when they narrow the result with a cast.
bool ReadInteger(const nlohmann::json& json, int64_t min, int64_t max, std::string_view typeName, int64_t& out,
                 FieldReadContext& context);
bool ParseInteger(std::string_view text, int64_t min, int64_t max, std::string_view typeName, int64_t& out,
                  FieldReadContext& context);
bool ParseDouble(std::string_view text, double& out, FieldReadContext& context);
bool ParseBool(std::string_view text, bool& out, FieldReadContext& context);
// `out` needs room for maxCount floats. Color presets the fourth slot and relies on it staying as
// it was when the JSON has three numbers.
bool ReadNumbers(const nlohmann::json& json, size_t minCount, size_t maxCount, float* out, size_t& count,
                 FieldReadContext& context);
std::string EnumExpectation(const std::vector<std::string_view>& names);
// A reference to another asset by resource path (null: none). Missing assets warn and read as none.
std::shared_ptr<Asset> ReadAssetReference(const nlohmann::json& json, FieldReadContext& context, bool& ok);
const std::string& AssetPath(const Asset& asset);
const std::string& AssetName(const Asset& asset);
// "asset \"<path>\" is a <type>, which this field cannot hold"
void ReportAssetTypeMismatch(const Asset& asset, FieldReadContext& context);

}  // namespace FieldCodecDetail

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kKind = FieldKind::Bool;
    // Strict about the JSON type: 0, 1 and "true" are all refused, and `out` is then left alone.
    static bool Read(bool& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_boolean()) {
            context.Error("expected bool");
            return false;
        }
        out = json.get<bool>();
        return true;
    }
    static nlohmann::json Write(bool value) { return value; }
    static std::string ToText(bool value) { return value ? "true" : "false"; }
    static bool FromText(bool& out, std::string_view text, FieldReadContext& context) {
        return FieldCodecDetail::ParseBool(text, out, context);
    }
};

// Shared by both integer widths. It has no kKind of its own, so a type becomes describable through
// the FieldCodec that derives from it and adds one.
template <class I>
struct IntegerCodec {
    static constexpr std::string_view kName = sizeof(I) == 4 ? "int32" : "int64";
    static bool Read(I& out, const nlohmann::json& json, FieldReadContext& context) {
        int64_t value = 0;
        if (!FieldCodecDetail::ReadInteger(json, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(),
                                           kName, value, context)) {
            return false;
        }
        out = static_cast<I>(value);
        return true;
    }
    static nlohmann::json Write(I value) { return value; }
    static std::string ToText(I value) { return std::to_string(value); }
    static bool FromText(I& out, std::string_view text, FieldReadContext& context) {
        int64_t value = 0;
        if (!FieldCodecDetail::ParseInteger(text, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(),
                                            kName, value, context)) {
            return false;
        }
        out = static_cast<I>(value);
        return true;
    }
};

template <>
struct FieldCodec<int32_t> : IntegerCodec<int32_t> {
    static constexpr FieldKind kKind = FieldKind::Int32;
};
template <>
struct FieldCodec<int64_t> : IntegerCodec<int64_t> {
    static constexpr FieldKind kKind = FieldKind::Int64;
};

template <>
struct FieldCodec<float> {
    static constexpr FieldKind kKind = FieldKind::Float;
    static bool Read(float& out, const nlohmann::json& json, FieldReadContext& context);
    static nlohmann::json Write(float value) { return FieldCodecDetail::FloatJson(value); }
    static std::string ToText(float value) { return FieldCodecDetail::FloatText(value); }
    static bool FromText(float& out, std::string_view text, FieldReadContext& context);
};

template <>
struct FieldCodec<double> {
    static constexpr FieldKind kKind = FieldKind::Double;
    static bool Read(double& out, const nlohmann::json& json, FieldReadContext& context);
    // nlohmann::json holds floating-point numbers as double by default, so no detour through
    // shortest decimal text is needed here as it is for float.
    static nlohmann::json Write(double value) { return value; }
    static std::string ToText(double value) { return FieldCodecDetail::DoubleText(value); }
    static bool FromText(double& out, std::string_view text, FieldReadContext& context);
};

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kKind = FieldKind::String;
    static bool Read(std::string& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_string()) {
            context.Error("expected string");
            return false;
        }
        out = json.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& value) { return value; }
    // Returns the bare characters. Without this overload ToTextErased would fall back to a JSON
    // dump and add quotes and escapes; FromText likewise takes the text as it is and cannot fail.
    static std::string ToText(const std::string& value) { return value; }
    static bool FromText(std::string& out, std::string_view text, FieldReadContext&) {
        out = std::string(text);
        return true;
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Underlying = std::underlying_type_t<E>;
    // Keeps every underlying value inside int64_t, including unsigned ones: the uint32_t maximum
    // 4294967295 still fits, so both limits can be passed to ReadInteger and ParseInteger
    // unchanged.
    static_assert(sizeof(Underlying) <= 4, "enum fields have a 32-bit (or smaller) underlying type");
    static constexpr FieldKind kKind = FieldKind::Enum;

    // The views borrow the names held by the enum's entries, so they are valid as long as those
    // entries are.
    static std::vector<std::string_view> Names() {
        std::vector<std::string_view> names;
        for (const EnumEntry<E>& entry : EnumEntries<E>()) {
            names.push_back(entry.name);
        }
        return names;
    }
    static bool FromName(E& out, std::string_view name, FieldReadContext& context) {
        if (std::optional<E> value = EnumFromName<E>(name)) {
            out = *value;
            return true;
        }
        context.Error("unknown enumerator \"" + std::string(name) + "\" (" +
                      FieldCodecDetail::EnumExpectation(Names()) + ")");
        return false;
    }
    // A string must name an enumerator, but a number is checked against the range of the
    // underlying type alone. Values without a name are therefore accepted, which is what lets the
    // integers produced by Write be read back.
    static bool Read(E& out, const nlohmann::json& json, FieldReadContext& context) {
        if (json.is_string()) {
            return FromName(out, json.get<std::string>(), context);
        }
        if (!json.is_number()) {
            context.Error(FieldCodecDetail::EnumExpectation(Names()));
            return false;
        }
        int64_t value = 0;
        if (!FieldCodecDetail::ReadInteger(json, std::numeric_limits<Underlying>::min(),
                                           std::numeric_limits<Underlying>::max(), "enum", value, context)) {
            return false;
        }
        out = static_cast<E>(static_cast<Underlying>(value));
        return true;
    }
    // Prefers the name and falls back to the integer. With enumerators for 0 and 1, a value of 7
    // has an empty name, is written as the number 7 and returns through the numeric branch of
    // Read.
    static nlohmann::json Write(E value) {
        std::string_view name = EnumName(value);
        if (!name.empty()) {
            return std::string(name);
        }
        return static_cast<int64_t>(static_cast<Underlying>(value));
    }
    static std::string ToText(E value) {
        std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<int64_t>(static_cast<Underlying>(value))) : std::string(name);
    }
    static bool FromText(E& out, std::string_view text, FieldReadContext& context) {
        // The first character picks the route: "-3" and "12" are parsed as integers, anything else
        // is looked up as a name. C++ identifiers cannot start with a digit or a minus, so the two
        // do not clash. The empty check must come first, since front() on an empty view is
        // undefined; empty text goes on to the name lookup.
        if (!text.empty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9'))) {
            int64_t value = 0;
            if (!FieldCodecDetail::ParseInteger(text, std::numeric_limits<Underlying>::min(),
                                                std::numeric_limits<Underlying>::max(), "enum", value, context)) {
                return false;
            }
            out = static_cast<E>(static_cast<Underlying>(value));
            return true;
        }
        return FromName(out, text, context);
    }
};

// glm vectors: JSON arrays of exactly N numbers.
template <int N>
struct VectorCodec {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static bool Read(Vec& out, const nlohmann::json& json, FieldReadContext& context) {
        // Sized for the largest vector, so N may not exceed 4. The numbers are gathered here
        // first, which leaves `out` whole if the array is refused.
        float values[4] = {};
        size_t count = 0;
        if (!FieldCodecDetail::ReadNumbers(json, N, N, values, count, context)) {
            return false;
        }
        for (int i = 0; i < N; ++i) {
            out[i] = values[i];
        }
        return true;
    }
    static nlohmann::json Write(const Vec& value) {
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < N; ++i) {
            array.push_back(FieldCodecDetail::FloatJson(value[i]));
        }
        return array;
    }
};

template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {
    static constexpr FieldKind kKind = FieldKind::Vec2;
};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {
    static constexpr FieldKind kKind = FieldKind::Vec3;
};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {
    static constexpr FieldKind kKind = FieldKind::Vec4;
};

template <>
struct FieldCodec<glm::quat> {
    static constexpr FieldKind kKind = FieldKind::Quat;
    static bool Read(glm::quat& out, const nlohmann::json& json, FieldReadContext& context) {
        float v[4] = {};
        size_t count = 0;
        if (!FieldCodecDetail::ReadNumbers(json, 4, 4, v, count, context)) {
            return false;
        }
        // The glm constructor takes w first while the file keeps it last. JSON [0, 0, 0, 1] gives
        // v[3] = 1 and so quat(1, 0, 0, 0), the identity rotation.
        out = glm::quat(v[3], v[0], v[1], v[2]);
        return true;
    }
    // Goes by member name rather than by index, so the file order stays x, y, z, w whichever way
    // glm is configured to lay the components out in memory.
    static nlohmann::json Write(const glm::quat& q) {
        return nlohmann::json::array({FieldCodecDetail::FloatJson(q.x), FieldCodecDetail::FloatJson(q.y),
                                      FieldCodecDetail::FloatJson(q.z), FieldCodecDetail::FloatJson(q.w)});
    }
};

template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kKind = FieldKind::Color;
    static bool Read(Color& out, const nlohmann::json& json, FieldReadContext& context) {
        // The preset alpha serves three-number input: [1, 0, 0] fills the first three slots and
        // yields opaque red (1, 0, 0, 1). Write emits all four components, so a short form comes
        // back out as a long one.
        float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        size_t count = 0;
        if (!FieldCodecDetail::ReadNumbers(json, 3, 4, v, count, context)) {
            return false;
        }
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    static nlohmann::json Write(const Color& c) {
        return nlohmann::json::array({FieldCodecDetail::FloatJson(c.r), FieldCodecDetail::FloatJson(c.g),
                                      FieldCodecDetail::FloatJson(c.b), FieldCodecDetail::FloatJson(c.a)});
    }
};

// Declared ahead of its definition because the container Copy functions below call it for their
// elements, while OpsOf itself refers to those functions through CopyErased.
template <class V>
const FieldOps& OpsOf();

template <class E>
struct FieldCodec<std::vector<E>, std::enable_if_t<Describable<E>>> {
    // std::vector<bool> packs its elements into bits, so there is no bool to point at, and Copy
    // needs the address of each element.
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> is not a field type; use std::vector<int32_t>");
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(std::vector<E>& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_array()) {
            context.Error("expected array");
            return false;
        }
        // Elements are read into a fresh list from default values, so nothing is merged with what
        // `out` held before.
        std::vector<E> values;
        values.reserve(json.size());
        bool ok = true;
        for (size_t i = 0; i < json.size(); ++i) {
            auto scope = context.Index(i);
            E value{};
            // Read stands left of && so that it runs even after an earlier failure and one pass
            // reports every bad element. For a list of strings, [1, "b", 2] gives errors at [0]
            // and [2], and `out` keeps its old contents.
            ok = FieldCodec<E>::Read(value, json[i], context) && ok;
            values.push_back(std::move(value));
        }
        if (ok) {
            out = std::move(values);
        }
        return ok;
    }
    static nlohmann::json Write(const std::vector<E>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const E& value : values) {
            array.push_back(FieldCodec<E>::Write(value));
        }
        return array;
    }
    // Copies element by element instead of assigning the vector, so that handles nested at any
    // depth pass through `remap`. Elements already in the destination are copied into, and surplus
    // ones are dropped by the resize.
    static void Copy(std::vector<E>& destination, const std::vector<E>& source, const IObjectRemap& remap) {
        destination.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            OpsOf<E>().copy(&destination[i], &source[i], remap);
        }
    }
};

// Tables keyed by text (an item table by item id): JSON objects, in key order.
template <class V>
struct FieldCodec<std::map<std::string, V>, std::enable_if_t<Describable<V>>> {
    static constexpr FieldKind kKind = FieldKind::Map;
    static bool Read(std::map<std::string, V>& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_object()) {
            context.Error("expected object");
            return false;
        }
        // Built apart from `out` and swapped in on success. The new map replaces the old one
        // entirely: keys absent from the JSON disappear, and each value starts from its default
        // rather than from the entry previously stored under that key.
        std::map<std::string, V> values;
        bool ok = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            // Has to live until the value has been read, because errors take their path from the
            // scopes open at that moment.
            auto scope = context.Key(it.key());
            V value{};
            ok = FieldCodec<V>::Read(value, it.value(), context) && ok;
            values.emplace(it.key(), std::move(value));
        }
        if (ok) {
            out = std::move(values);
        }
        return ok;
    }
    static nlohmann::json Write(const std::map<std::string, V>& values) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            object[key] = FieldCodec<V>::Write(value);
        }
        return object;
    }
    static void Copy(std::map<std::string, V>& destination, const std::map<std::string, V>& source,
                     const IObjectRemap& remap) {
        // Needed because destination[key] below creates or finds entries but never removes one;
        // without the clear, keys missing from the source would survive the copy.
        destination.clear();
        for (const auto& [key, value] : source) {
            OpsOf<V>().copy(&destination[key], &value, remap);
        }
    }
};

// Tables keyed by an enumeration (a figure's parts by body part): JSON objects keyed by the enumerators'
// names, in enumerator order. A key that names no enumerator fails the read with the names it may take.
template <class K, class V>
struct FieldCodec<std::map<K, V>, std::enable_if_t<std::is_enum_v<K> && Describable<V>>> {
    static constexpr FieldKind kKind = FieldKind::Map;
    static bool Read(std::map<K, V>& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_object()) {
            context.Error("expected object keyed by " + FieldCodecDetail::EnumExpectation(FieldCodec<K>::Names()));
            return false;
        }
        std::map<K, V> values;
        bool ok = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto scope = context.Key(it.key());
            K key{};
            // An unknown key fails the read, but the loop goes on to collect further errors. Its
            // value is skipped, so mistakes inside that value are not reported until the key is
            // right.
            if (!FieldCodec<K>::FromName(key, it.key(), context)) {
                ok = false;
                continue;
            }
            V value{};
            ok = FieldCodec<V>::Read(value, it.value(), context) && ok;
            // If two names stand for the same enumerator value, emplace keeps the entry read first
            // and ignores the later one.
            values.emplace(key, std::move(value));
        }
        if (ok) {
            out = std::move(values);
        }
        return ok;
    }
    static nlohmann::json Write(const std::map<K, V>& values) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            object[FieldCodec<K>::ToText(key)] = FieldCodec<V>::Write(value);
        }
        return object;
    }
    static void Copy(std::map<K, V>& destination, const std::map<K, V>& source, const IObjectRemap& remap) {
        destination.clear();
        for (const auto& [key, value] : source) {
            OpsOf<V>().copy(&destination[key], &value, remap);
        }
    }
};

// References to other assets by resource path: "Config/FendrelConfig", "LevelPrefabs/Level_1"; null is none.
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr FieldKind kKind = FieldKind::AssetRef;
    static bool Read(std::shared_ptr<A>& out, const nlohmann::json& json, FieldReadContext& context) {
        // Types that cannot be default-constructed, such as abstract bases, are left out of the
        // registration and can still be used as the field's type.
        if constexpr (std::is_default_constructible_v<A>) {
            AssetRegistry::Register<A>();  // files may name A before anyone loads one by type
        }
        // Tells the two null results apart: null with ok still true means no asset and clears the
        // field, while ok set to false is a failure that leaves `out` untouched.
        bool ok = true;
        std::shared_ptr<Asset> asset = FieldCodecDetail::ReadAssetReference(json, context, ok);
        if (!ok) {
            return false;
        }
        if (asset == nullptr) {
            out.reset();
            return true;
        }
        // Yields null when the asset is not an A or derived from it. `asset` keeps its own
        // reference, so it can still be named in the mismatch message.
        std::shared_ptr<A> typed = std::dynamic_pointer_cast<A>(asset);
        if (typed == nullptr) {
            FieldCodecDetail::ReportAssetTypeMismatch(*asset, context);
            return false;
        }
        out = std::move(typed);
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<A>& asset) {
        // An asset without a path cannot be found again from a file, so it is written as null,
        // just like an empty reference.
        if (asset == nullptr || FieldCodecDetail::AssetPath(*asset).empty()) {
            return nullptr;
        }
        return FieldCodecDetail::AssetPath(*asset);
    }
    static std::string ToText(const std::shared_ptr<A>& asset) {
        if (asset == nullptr) {
            return "";
        }
        const std::string& path = FieldCodecDetail::AssetPath(*asset);
        return path.empty() ? FieldCodecDetail::AssetName(*asset) : path;
    }
    // Empty text means no asset, matching what ToText gives for null. Other text is wrapped as a
    // JSON string so that lookup, type check and errors are the same as in Read.
    static bool FromText(std::shared_ptr<A>& out, std::string_view text, FieldReadContext& context) {
        if (text.empty()) {
            out.reset();
            return true;
        }
        return Read(out, nlohmann::json(std::string(text)), context);
    }
};

// Handle<GameObject> and Handle<SomeComponent>: references inside the same object tree.
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> : ReferenceCodec<T> {
    // The base constraint admits Object and its subclasses; each of them except GameObject is
    // classed as a component reference.
    static constexpr FieldKind kKind =
        std::is_same_v<T, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
};

// Plain records with their own field table: JSON objects.
template <class R>
struct FieldCodec<R, std::enable_if_t<HasDescribeFields<R> && !std::is_base_of_v<Asset, R> && !std::is_enum_v<R>>> {
    static constexpr FieldKind kKind = FieldKind::Record;
    // Fills `out` in place through the record's table. When reached through ReadErased, `out` is a
    // temporary, so fields set before a failure do not show up in the real object.
    static bool Read(R& out, const nlohmann::json& json, FieldReadContext& context) {
        return FieldTable::Of<R>().ReadObject(&out, json, context);
    }
    static nlohmann::json Write(const R& value) { return FieldTable::Of<R>().WriteObject(&value); }
    static void Copy(R& destination, const R& source, const IObjectRemap& remap) {
        FieldTable::Of<R>().CopyObject(&destination, &source, remap);
    }
};

namespace FieldCodecDetail {

// `value` must point at a live V. The temporary starts as a copy of the current value, not a
// default, so whatever the codec leaves unset keeps its present content; on failure the copy is
// thrown away and the target is unchanged.
template <class V>
bool ReadErased(void* value, const nlohmann::json& json, FieldReadContext& context) {
    V& target = *static_cast<V*>(value);
    V temporary = target;
    if (!FieldCodec<V>::Read(temporary, json, context)) {
        return false;
    }
    target = std::move(temporary);
    return true;
}

// Runs the full read on a default value and drops the result. Errors and side effects remain, such
// as the asset type registration done by reference fields.
template <class V>
bool CheckErased(const nlohmann::json& json, FieldReadContext& context) {
    V temporary{};
    return FieldCodec<V>::Read(temporary, json, context);
}

template <class V>
nlohmann::json WriteErased(const void* value) {
    return FieldCodec<V>::Write(*static_cast<const V*>(value));
}

// Codecs with a Copy, such as lists, maps and records, get to use `remap`; the rest are plainly
// assigned. An asset reference therefore ends up sharing the same asset as its source.
template <class V>
void CopyErased(void* destination, const void* source, const IObjectRemap& remap) {
    if constexpr (requires(V& d, const V& s, const IObjectRemap& r) { FieldCodec<V>::Copy(d, s, r); }) {
        FieldCodec<V>::Copy(*static_cast<V*>(destination), *static_cast<const V*>(source), remap);
    } else {
        *static_cast<V*>(destination) = *static_cast<const V*>(source);
    }
}

// Codecs without a ToText, such as vectors, colours and containers, become compact JSON: a list of
// the strings a and b gives ["a","b"]. FromTextErased makes the matching choice, parsing such text
// as JSON.
template <class V>
std::string ToTextErased(const void* value) {
    const V& typed = *static_cast<const V*>(value);
    if constexpr (requires(const V& v) { FieldCodec<V>::ToText(v); }) {
        return FieldCodec<V>::ToText(typed);
    } else {
        return FieldCodec<V>::Write(typed).dump();
    }
}

bool ParseJsonText(std::string_view text, nlohmann::json& out, FieldReadContext& context);

template <class V>
bool FromTextErased(void* value, std::string_view text, FieldReadContext& context) {
    if constexpr (requires(V& v, std::string_view t, FieldReadContext& c) { FieldCodec<V>::FromText(v, t, c); }) {
        V& target = *static_cast<V*>(value);
        V temporary = target;
        if (!FieldCodec<V>::FromText(temporary, text, context)) {
            return false;
        }
        target = std::move(temporary);
        return true;
    } else {
        nlohmann::json json;
        // The read is skipped if the text does not parse. ReadErased brings its own temporary, so
        // this branch needs none.
        return ParseJsonText(text, json, context) && ReadErased<V>(value, json, context);
    }
}

template <class V>
std::vector<std::string_view> EnumNamesErased() {
    if constexpr (std::is_enum_v<V>) {
        return FieldCodec<V>::Names();
    } else {
        return {};
    }
}

// The constexpr branches keep value_type and mapped_type from being looked up on types that lack
// them. A map reports its value type, not its key. Nested containers build their chain here: a
// list of lists of int32_t leads to the inner list's ops, then to those of int32_t, whose element
// is null.
template <class V>
const FieldOps* ElementOps() {
    if constexpr (FieldCodec<V>::kKind == FieldKind::List) {
        return &OpsOf<typename V::value_type>();
    } else if constexpr (FieldCodec<V>::kKind == FieldKind::Map) {
        return &OpsOf<typename V::mapped_type>();
    } else {
        return nullptr;
    }
}

// Returns the address of FieldTable::Of<V> without calling it, so making a record's ops does not
// require its table yet.
template <class V>
constexpr auto RecordTable() -> const FieldTable& (*)() {
    if constexpr (FieldCodec<V>::kKind == FieldKind::Record) {
        return &FieldTable::Of<V>;
    } else {
        return nullptr;
    }
}

}  // namespace FieldCodecDetail

template <class V>
const FieldOps& OpsOf() {
    static_assert(Describable<V>, "this type cannot be a described field (see FieldKind for the kinds)");
    // Made on the first call and shared afterwards, so the returned reference and the element
    // pointers stay valid for the rest of the program. The initialisers are positional and must
    // follow the member order of FieldOps.
    static const FieldOps ops{
        FieldCodec<V>::kKind,
        ValueTypeKey<V>(),
        FieldCodecDetail::ElementOps<V>(),
        FieldCodecDetail::RecordTable<V>(),
        &FieldCodecDetail::ReadErased<V>,
        &FieldCodecDetail::CheckErased<V>,
        &FieldCodecDetail::WriteErased<V>,
        &FieldCodecDetail::CopyErased<V>,
        &FieldCodecDetail::ToTextErased<V>,
        &FieldCodecDetail::FromTextErased<V>,
        &FieldCodecDetail::EnumNamesErased<V>,
    };
    return ops;
}

}  // namespace Engine
