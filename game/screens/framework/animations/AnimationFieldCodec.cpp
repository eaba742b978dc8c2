/*
 * Converts a view's animation pointer to and from JSON and copies it between views. Read picks the
 * kind from "type" and leaves the remaining keys to ScaleAnimation's field table; Write uses the
 * same table and adds "type" back, so its output can be read again.
 */
#include "game/screens/framework/animations/AnimationFieldCodec.h"

#include "engine/assets/FieldTableBuilder.h"
#include "game/screens/framework/animations/ScaleAnimation.h"

namespace Engine {

using Velden::Animations::ScaleAnimation;

bool FieldCodec<std::shared_ptr<Velden::Animations::IAnimation>>::Read(Value& out, const nlohmann::json& json,
                                                                       FieldReadContext& context) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_object()) {
        context.Error("expected an animation object or null");
        return false;
    }
    // Worked on as a copy because the input is const and "type" has to be removed: the field table
    // should see only the animation's own fields.
    nlohmann::json fields = json;
    std::string type(kDefaultType);
    if (auto it = fields.find("type"); it != fields.end()) {
        if (!it->is_string()) {
            context.Error("expected the animation's \"type\" as text");
            return false;
        }
        type = it->get<std::string>();
        fields.erase(it);
    }
    if (type != ScaleAnimation::kTypeName) {
        context.Error("unknown animation type \"" + type + "\"");
        return false;
    }
    // Always a new object: the field may share its old animation with another view.
    auto animation = std::make_shared<ScaleAnimation>();
    // The output is assigned only after this succeeds, so a failed read leaves the field's
    // previous animation in place.
    if (!FieldTable::Of<ScaleAnimation>().ReadObject(animation.get(), fields, context)) {
        return false;
    }
    out = std::move(animation);
    return true;
}

nlohmann::json FieldCodec<std::shared_ptr<Velden::Animations::IAnimation>>::Write(const Value& value) {
    // The cast gives null both for an empty pointer and for another kind of animation.
    const auto* scale = dynamic_cast<const ScaleAnimation*>(value.get());
    if (scale == nullptr) {
        // None, or a kind only code can set up: assets cannot name it.
        return nullptr;
    }
    nlohmann::json json = FieldTable::Of<ScaleAnimation>().WriteObject(scale);
    json["type"] = std::string(ScaleAnimation::kTypeName);
    return json;
}

void FieldCodec<std::shared_ptr<Velden::Animations::IAnimation>>::Copy(Value& destination,
                                                                       const Value& source,
                                                                       const IObjectRemap& remap) {
    (void)remap;
    // A ScaleAnimation is cloned, so changing the copy's duration leaves the source alone. Another
    // kind is shared by pointer, and an empty source empties the destination.
    if (const auto* scale = dynamic_cast<const ScaleAnimation*>(source.get())) {
        destination = std::make_shared<ScaleAnimation>(*scale);
        return;
    }
    destination = source;
}

}  // namespace Engine
