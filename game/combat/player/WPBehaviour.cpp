/*
 * Prepares the level's path before the player walks it. Awake links this object with the rig and
 * finds the follower and the path; ManageWaypoint then lists the waypoints, gives each a randomly
 * drawn cover template, puts the cover events into the follower and finally hands it the path.
 * Awake's links must exist by then, since the events and the path both go through wp_event.
 */
#include "game/combat/player/WPBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "game/combat/player/Cover.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/WPController.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<WPBehaviour>(), true);
}

void WPBehaviour::DescribeFields(Engine::FieldTableBuilder<WPBehaviour>& t) {
    t.Field("CoverPrefabList", &WPBehaviour::CoverPrefabList);
    t.Field("wp_event", &WPBehaviour::wp_event);
    t.Field("wpPathMan", &WPBehaviour::wpPathMan);
}

void WPBehaviour::Awake() {
    if (PlayerController* rig = PlayerController::Instance()) {
        // The cast gives null when this object is not a WPController.
        rig->playerWaypoint = dynamic_cast<WPController*>(this);
        if (!wp_event)
            wp_event = rig->playerPath;
        // A rig that has not woken yet has not taken its follower: take it from the rig's object.
        if (!wp_event)
            wp_event = rig->gameObject().GetComponent<Engine::SplineFollower>();
    }
    if (!wpPathMan)
        wpPathMan = gameObject().GetComponent<Engine::SplinePath>();
}

void WPBehaviour::ManageWaypoint() {
    // Draws remove entries from this working copy, so the authored list stays whole.
    coverTempList = CoverPrefabList;
    waypointList.clear();
    if (Engine::SplinePath* path = wpPathMan.Get()) {
        for (Engine::Transform* waypoint : path->Waypoints())
            waypointList.emplace_back(waypoint);
    }
    // Events are bound before SetPath, so the follower has them when it receives the path.
    for (size_t i = 0; i < waypointList.size(); ++i)
        CreateCover(waypointList[i].Get(), static_cast<int>(i));
    if (Engine::SplineFollower* follower = wp_event.Get())
        follower->SetPath(wpPathMan.Get());
    else
        Engine::Log::Error("WPBehaviour: the rig has no path follower; the walk cannot start");
}

void WPBehaviour::CreateCover(Engine::Transform* wPparent, int wp_id) {
    if (wp_id < 0 || wp_id >= static_cast<int>(waypointList.size()) || wPparent == nullptr)
        return;
    if (coverTempList.empty()) {
        // One template per waypoint is the authoring rule; a short list leaves the later waypoints bare.
        Engine::Log::Error("WPBehaviour: no cover template left for waypoint " + std::to_string(wp_id));
        return;
    }
    // The result is used as an index, so the upper bound has to be exclusive.
    const int drawn = Engine::Random::Range(0, static_cast<int>(coverTempList.size()));
    if (Cover* coverTemplate = coverTempList[static_cast<size_t>(drawn)].Get())
        coverTemplate->createPos = wPparent;
    if (Cover* cover = wPparent->gameObject().GetComponent<Cover>()) {
        coverIniList.emplace_back(cover);
        EventsAdd(cover, wp_id);
    } else {
        Engine::Log::Error("WPBehaviour: waypoint " + std::to_string(wp_id) + " has no Cover");
    }
    // Removing the drawn entry means that no list entry is used for two waypoints.
    coverTempList.erase(coverTempList.begin() + drawn);
}

void WPBehaviour::EventsAdd(Cover* cover, int id) {
    Engine::SplineFollower* follower = wp_event.Get();
    if (follower == nullptr || cover == nullptr || id < 0)
        return;
    // Appending first makes room: on an empty list, id 0 finds size 1. The slot then shares the
    // cover's own event object.
    follower->events.push_back(std::make_shared<Engine::SplineFollower::WaypointEvent>());
    if (id < static_cast<int>(follower->events.size()))
        follower->events[static_cast<size_t>(id)] = cover->eventCover;
}
