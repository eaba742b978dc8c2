#pragma once

#include <string_view>

namespace Engine {

// What a described field holds; debug pages and remote settings pick their editors by it.
enum class FieldKind {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Enum,          // 32-bit underlying; JSON holds the enumerator name or the integer
    Vec2,
    Vec3,
    Vec4,
    Quat,          // JSON [x, y, z, w]
    Color,         // rgba floats; JSON [r, g, b] or [r, g, b, a]
    List,          // std::vector of any describable element
    Map,           // std::map from text keys to any describable value; JSON object
    Record,        // a plain struct with its own field table; JSON object
    ObjectRef,     // Handle<GameObject> to an object of the same tree
    ComponentRef,  // Handle<T> to a component of the same tree
    AssetRef,      // std::shared_ptr<T> to another asset, by resource path
};

std::string_view FieldKindName(FieldKind kind);

}  // namespace Engine
