#pragma once

#include "engine/assets/FieldKind.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldReadContext;
class FieldTable;
class IObjectRemap;

// Identity of a C++ value type without typeid: one address per type.
template <class V>
const void* ValueTypeKey() {
    static const char key = 0;
    return &key;
}

// Type-erased operations on one value type (made once per type by FieldCodec). Every pointer points at a value
// of that type.
struct FieldOps {
    FieldKind kind;
    const void* typeKey;
    const FieldOps* element;                // List, Map: the element's (value's) operations
    const FieldTable& (*record)();          // Record: the record's table
    // Reads JSON into the value; on failure the value is left as it was and `context` holds the errors.
    bool (*read)(void* value, const nlohmann::json& json, FieldReadContext& context);
    // Validates JSON for this type without an object (reads into a default value), e.g. while a template
    // is loaded and none of its objects exist yet.
    bool (*check)(const nlohmann::json& json, FieldReadContext& context);
    nlohmann::json (*write)(const void* value);
    // Copies a value; references into a copied tree are redirected through `remap`.
    void (*copy)(void* destination, const void* source, const IObjectRemap& remap);
    std::string (*toText)(const void* value);
    bool (*fromText)(void* value, std::string_view text, FieldReadContext& context);
    // Enum: the enumerator names, in declaration order (empty for other kinds or unnamed enums).
    std::vector<std::string_view> (*enumNames)();
};

}  // namespace Engine
