/*
 * Supplies the stateless conversions behind the cache and the log. GetCacheId picks the id a field
 * is stored under, ExtractValue turns a field into its stored form, and ToText and ToJson render a
 * stored value, with ToText handing the kinds it cannot print directly to ToJson.
 */
#include "modules/remoteconfig/QuellinUtility.h"

#include <cctype>
#include <chrono>
#include <type_traits>
#include <variant>

#include "engine/util/Format.h"

namespace CorvaneGames::QuellinModule {

// Empty text counts as blank, since the loop finds nothing to reject.
bool QuellinUtility::IsBlank(std::string_view text) {
    for (char c : text) {
        // The cast is needed because isspace is undefined for negative char values, which bytes
        // above 127 can be.
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string QuellinUtility::GetCacheId(const std::string& key, const Engine::Asset& config,
                                       const RemoteSettingInfo& field) {
    if (!IsBlank(key))
        return key;
    // A field without a key still needs an id: a config named "Shop" with a field "price" gives
    // "Shop_price". Renaming either one changes the id, and the old entry is no longer found.
    return config.Name() + "_" + field.FieldName();
}

RemoteValue QuellinUtility::ExtractValue(const void* object, const RemoteSettingInfo& field, Parser parser) {
    // Tested before the parser, so an enumeration is stored as a number even if its parser is
    // JSON.
    if (field.IsEnum())
        return field.GetValue(object);  // the int32 form
    if (parser == Parser::JSON)
        return field.GetJsonText(object);
    return field.GetValue(object);
}

bool QuellinUtility::IsPrimitive(const RemoteValue& value) {
    switch (value.Kind()) {
        case Pellmark::KelmoValueKind::Bool:
        case Pellmark::KelmoValueKind::UInt64:
        case Pellmark::KelmoValueKind::Int32:
        case Pellmark::KelmoValueKind::Int64:
        case Pellmark::KelmoValueKind::Float:
        case Pellmark::KelmoValueKind::Double:
            return true;
        default:
            return false;
    }
}

nlohmann::json QuellinUtility::ToJson(const RemoteValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, Engine::DateTime>) {
                // Counted in nanoseconds from the clock's epoch, so 1.5 seconds after it becomes
                // 1500000000.
                return static_cast<int64_t>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(v.time_since_epoch()).count());
            } else if constexpr (std::is_same_v<V, Pellmark::InventoryPayload>) {
                nlohmann::json items = nlohmann::json::array();
                for (const Pellmark::InventoryEntry& entry : v.items) {
                    // The list of two name and value pairs becomes one JSON object per item; a
                    // payload without items gives an empty array.
                    items.push_back({{"itemId", entry.itemId}, {"quantity", entry.quantity}});
                }
                return items;
            } else {
                return v;
            }
        },
        value.Value());
}

std::string QuellinUtility::ToText(const RemoteValue& value) {
    return std::visit(
        [&value](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                // None becomes empty text here, whereas ToJson turns it into null.
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_arithmetic_v<V>) {
                // Takes bool as well as the numbers, since bool is an arithmetic type in C++.
                return Engine::Format("{0}", v);
            } else {
                return ToJson(value).dump();
            }
        },
        value.Value());
}

}  // namespace CorvaneGames::QuellinModule
