#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/spline/SplineFollower.h"

// One path event as a described field: the level data lists one entry per waypoint, each an empty object
// (listeners are bound by code, never by data):
//   "events": [ {}, {}, {} ]
// Every copy gets events of its own, so two spawned paths never share listeners.
namespace Engine {

template <>
struct FieldCodec<std::shared_ptr<SplineFollower::WaypointEvent>> {
    using Value = std::shared_ptr<SplineFollower::WaypointEvent>;
    static constexpr FieldKind kKind = FieldKind::Record;

    static bool Read(Value& out, const nlohmann::json& json, FieldReadContext& context) {
        if (!json.is_object() || !json.empty()) {
            context.Error("expected an empty object (a path event)");
            return false;
        }
        out = std::make_shared<SplineFollower::WaypointEvent>();
        return true;
    }
    static nlohmann::json Write(const Value&) { return nlohmann::json::object(); }
    static void Copy(Value& destination, const Value&, const IObjectRemap&) {
        destination = std::make_shared<SplineFollower::WaypointEvent>();
    }
};

}  // namespace Engine
