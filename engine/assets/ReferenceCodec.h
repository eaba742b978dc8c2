#pragma once

// Field rules for references to objects and components inside the same object tree. Included through
// FieldCodec.h.

#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ObjectRemap.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class GameObject;

namespace FieldCodecDetail {

using ComponentMatch = bool (*)(const Component*);

// Reads "id" or "Root/Child" (null: none) through the context's resolver; unknown references and readers
// without a tree are errors.
bool ResolveReferenceJson(const nlohmann::json& json, FieldReadContext& context, ResolvedReference& out,
                          bool& isNull);
// The first live component of the object that matches.
Component* FindComponent(GameObject* object, ComponentMatch match);
GameObject* OwnerOf(Component* component);
const std::string& ObjectName(const Object* object);
Object* MapObject(const IObjectRemap& remap, Object* original);

}  // namespace FieldCodecDetail

template <class T>
struct ReferenceCodec {
    static constexpr bool kIsObject = std::is_same_v<T, GameObject>;

    static bool Matches(const Component* component) { return dynamic_cast<const T*>(component) != nullptr; }

    static bool Read(Handle<T>& out, const nlohmann::json& json, FieldReadContext& context) {
        ResolvedReference reference;
        bool isNull = false;
        if (!FieldCodecDetail::ResolveReferenceJson(json, context, reference, isNull)) {
            return false;
        }
        if (isNull || context.CheckOnly()) {
            out.Reset();
            return true;
        }
        if constexpr (kIsObject) {
            GameObject* object = reference.object;
            if (object == nullptr && reference.component != nullptr) {
                object = FieldCodecDetail::OwnerOf(reference.component);
            }
            out = Handle<T>(object);
        } else {
            T* target = nullptr;
            if (reference.component != nullptr) {
                target = dynamic_cast<T*>(reference.component);
                if (target == nullptr) {
                    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on literal + string.
                    std::string text = "\"";
                    text.append(json.get<std::string>()).append("\" is a ");
                    text.append(reference.component->TypeName()).append(", not a ");
                    text.append(TypeNameOf<T>()).append("; the reference reads as none");
                    context.Warning(text);
                }
            } else {
                target = static_cast<T*>(FieldCodecDetail::FindComponent(reference.object, &Matches));
                if (target == nullptr) {
                    std::string text = "\"";
                    text.append(json.get<std::string>()).append("\" has no ");
                    text.append(TypeNameOf<T>()).append("; the reference reads as none");
                    context.Warning(text);
                }
            }
            out = Handle<T>(target);
        }
        return true;
    }
    // Informational only: the referenced object's name (references are not meant to round-trip as text).
    static nlohmann::json Write(const Handle<T>& handle) {
        T* target = handle.Get();
        if (target == nullptr) {
            return nullptr;
        }
        return FieldCodecDetail::ObjectName(target);
    }
    static std::string ToText(const Handle<T>& handle) {
        T* target = handle.Get();
        return target == nullptr ? std::string("None") : FieldCodecDetail::ObjectName(target);
    }
    static void Copy(Handle<T>& destination, const Handle<T>& source, const IObjectRemap& remap) {
        T* target = source.Get();
        if (target == nullptr) {
            destination.Reset();
            return;
        }
        destination = Handle<T>(dynamic_cast<T*>(FieldCodecDetail::MapObject(remap, target)));
    }
};

}  // namespace Engine
