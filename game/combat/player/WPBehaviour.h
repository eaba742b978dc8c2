#pragma once

#include <memory>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineFollower.h"

class Cover;

// The set-up of the level's path (on the object that carries the path): draws a cover template per waypoint,
// binds each waypoint's cover event into the rig's follower and starts the walk.
class WPBehaviour : public Engine::Behaviour {
    ENGINE_COMPONENT(WPBehaviour)

public:
    std::vector<Engine::Handle<Cover>> CoverPrefabList;
    std::vector<Engine::Handle<Cover>> coverIniList;
    std::vector<Engine::Handle<Cover>> coverTempList;
    Engine::Handle<Engine::SplineFollower> wp_event;
    std::vector<std::shared_ptr<Engine::SplineFollower::WaypointEvent>> playerEvents;
    std::vector<Engine::Handle<Engine::Transform>> waypointList;
    Engine::Handle<Engine::SplinePath> wpPathMan;

    static void DescribeFields(Engine::FieldTableBuilder<WPBehaviour>& t);

    // Builds the stops and starts the rig's walk.
    void ManageWaypoint();
    void CreateCover(Engine::Transform* wPparent, int wp_id);
    void EventsAdd(Cover* cover, int id);

protected:
    void Awake() override;
};
