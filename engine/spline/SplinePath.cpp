/*
 * Gathers a path's positions from listed objects, stored points or child objects; Points asks
 * Waypoints first and falls back to the stored points when no object comes back.
 */
#include "engine/spline/SplinePath.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<SplinePath>(), true);
}  // namespace

void SplinePath::DescribeFields(FieldTableBuilder<SplinePath>& t) {
    t.Field("waypoints", &SplinePath::waypoints);
    t.Field("points", &SplinePath::points);
}

std::vector<Transform*> SplinePath::Waypoints() const {
    std::vector<Transform*> result;
    if (!waypoints.empty()) {
        for (const Handle<Transform>& waypoint : waypoints) {
            if (Transform* t = waypoint.Get(); t != nullptr) {
                result.push_back(t);
            }
        }
        // Returns even when each listed object is gone; the children are not used then, and Points
        // turns to the stored positions.
        return result;
    }
    if (!points.empty()) {
        // The empty result tells Points to use the stored positions.
        return result;
    }
    return transform().Children();
}

std::vector<glm::vec3> SplinePath::Points() const {
    const std::vector<Transform*> objects = Waypoints();
    if (objects.empty()) {
        return points;
    }
    std::vector<glm::vec3> result;
    result.reserve(objects.size());
    for (const Transform* t : objects) {
        result.push_back(t->position());
    }
    return result;
}

}  // namespace Engine
