#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

// A path of waypoints from the level data. The points come from the first source that has any:
//   1. `waypoints`: the listed waypoint objects, in order (destroyed ones are skipped);
//   2. `points`: world positions;
//   3. the path object's children, in sibling order.
// Followers take a copy of the positions when they are given the path.
class SplinePath final : public Component {
    ENGINE_COMPONENT(SplinePath)

    std::vector<Handle<Transform>> waypoints;
    std::vector<glm::vec3> points;

    static void DescribeFields(FieldTableBuilder<SplinePath>& t);

    // The waypoint objects' transforms in path order; empty when the path is given as world points.
    std::vector<Transform*> Waypoints() const;
    // World positions of the path's points, read now.
    std::vector<glm::vec3> Points() const;
    int PointCount() const { return static_cast<int>(Points().size()); }
};

}  // namespace Engine
