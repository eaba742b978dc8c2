#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "game/screens/framework/animations/IAnimation.h"

// A view's animation held by reference, as a described field. In assets it is an object naming its kind
// and that kind's fields, or null for none:
//   "openAnimation": { "type": "ScaleAnimation", "open": true, "duration": 0.12, "easeMode": "OutBack" }
// "type" may be left out (ScaleAnimation, the only kind assets can name). Copying a view (templates,
// Instantiate) gives the copy its own animation objects.
namespace Engine {

template <>
struct FieldCodec<std::shared_ptr<Velden::Animations::IAnimation>> {
    using Value = std::shared_ptr<Velden::Animations::IAnimation>;
    static constexpr FieldKind kKind = FieldKind::Record;
    static constexpr std::string_view kDefaultType = "ScaleAnimation";

    static bool Read(Value& out, const nlohmann::json& json, FieldReadContext& context);
    static nlohmann::json Write(const Value& value);
    static void Copy(Value& destination, const Value& source, const IObjectRemap& remap);
};

}  // namespace Engine
