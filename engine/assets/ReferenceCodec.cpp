/*
 * Turns a JSON reference into object or component pointers and gives the field codec the helpers
 * that need the full GameObject type. ResolveReferenceJson reports problems through the read
 * context; the caller then picks the owner with OwnerOf or searches with FindComponent.
 */
#include "engine/assets/ReferenceCodec.h"

#include "engine/core/GameObject.h"

namespace Engine {
namespace FieldCodecDetail {

bool ResolveReferenceJson(const nlohmann::json& json, FieldReadContext& context, ResolvedReference& out,
                          bool& isNull) {
    isNull = false;
    // Null is accepted before the resolver is looked at, so it also reads where no object tree
    // exists.
    if (json.is_null()) {
        isNull = true;
        return true;
    }
    if (!json.is_string()) {
        context.Error("expected reference (object or component id, or path) or null");
        return false;
    }
    if (context.References() == nullptr) {
        context.Error("object references can only be read inside an object template or scene");
        return false;
    }
    const std::string reference = json.get<std::string>();
    // A found result may still carry null pointers while a template is only being checked.
    out = context.References()->Resolve(reference);
    if (!out.found) {
        context.Error("unknown reference \"" + reference + "\"");
        return false;
    }
    return true;
}

Component* FindComponent(GameObject* object, ComponentMatch match) {
    if (object == nullptr) {
        return nullptr;
    }
    for (Component* component : object->Components()) {
        // Components that are no longer alive are passed over, even when their type matches.
        if (component->IsAlive() && match(component)) {
            return component;
        }
    }
    return nullptr;
}

GameObject* OwnerOf(Component* component) { return component ? &component->gameObject() : nullptr; }

const std::string& ObjectName(const Object* object) { return object->Name(); }

Object* MapObject(const IObjectRemap& remap, Object* original) { return remap.Map(original); }

}  // namespace FieldCodecDetail
}  // namespace Engine
