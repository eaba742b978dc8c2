/*
 * Ties the type tags of the stored format to the positions of the variant's alternatives at
 * compile time, and gives each tag a readable name. KelmoValue::Kind casts the variant's index
 * straight to a KelmoValueKind, so moving an alternative without its tag stops the build here
 * instead of changing what stored bytes mean. KelmoValue::As puts the names into its
 * KelmoTypeError messages.
 */
#include "framework/kelmo/KelmoValue.h"

namespace CorvaneGames::Pellmark {

// The stored format's tags are the variant's alternative positions.
static_assert(KelmoValue::IndexOf<bool>() == static_cast<size_t>(KelmoValueKind::Bool));
static_assert(KelmoValue::IndexOf<uint64_t>() == static_cast<size_t>(KelmoValueKind::UInt64));
static_assert(KelmoValue::IndexOf<int32_t>() == static_cast<size_t>(KelmoValueKind::Int32));
static_assert(KelmoValue::IndexOf<int64_t>() == static_cast<size_t>(KelmoValueKind::Int64));
static_assert(KelmoValue::IndexOf<float>() == static_cast<size_t>(KelmoValueKind::Float));
static_assert(KelmoValue::IndexOf<double>() == static_cast<size_t>(KelmoValueKind::Double));
static_assert(KelmoValue::IndexOf<std::string>() == static_cast<size_t>(KelmoValueKind::Text));
static_assert(KelmoValue::IndexOf<Engine::DateTime>() == static_cast<size_t>(KelmoValueKind::DateTime));
static_assert(KelmoValue::IndexOf<InventoryPayload>() == static_cast<size_t>(KelmoValueKind::InventoryPayload));
static_assert(KelmoValue::IndexOf<nlohmann::json>() == static_cast<size_t>(KelmoValueKind::Json));
// monostate is excluded for being at index 0, the other two for not being alternatives at all. A
// const char* still has its own constructor, which stores a std::string.
static_assert(!KelmoValue::kStorable<std::monostate> && !KelmoValue::kStorable<unsigned int> &&
              !KelmoValue::kStorable<const char*>);

std::string_view KindName(KelmoValueKind kind) {
    switch (kind) {
        case KelmoValueKind::None: return "none";
        case KelmoValueKind::Bool: return "bool";
        case KelmoValueKind::UInt64: return "uint64";
        case KelmoValueKind::Int32: return "int32";
        case KelmoValueKind::Int64: return "int64";
        case KelmoValueKind::Float: return "float";
        case KelmoValueKind::Double: return "double";
        case KelmoValueKind::Text: return "text";
        case KelmoValueKind::DateTime: return "date-time";
        case KelmoValueKind::InventoryPayload: return "inventory payload";
        case KelmoValueKind::Json: return "json";
    }
    // Reached only by a number outside the enum, such as 11.
    return "unknown";
}

}  // namespace CorvaneGames::Pellmark
