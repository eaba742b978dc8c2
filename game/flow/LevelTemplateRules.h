#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class ObjectTemplate;
}  // namespace Engine

namespace Managers {

// The authoring rules the level flow depends on, checked on a level's copy while it is built but not yet
// awake (nothing of it has run):
// - the player's path (when the level has one) has a Cover on every waypoint, waypoint 0 is a
//   pass-through, and there are at least as many cover templates as waypoints;
// - an enemy controller lists at least one group, and there are as many groups as cover stops (a level
//   with neither stops nor a controller has no combat and passes);
// - every group holds spawn points; each has an enemy template, a path, and one path event per waypoint;
// - every enemy has ragdoll bodies or dead-body templates, and every head or body zone names the damage
//   holder of its own enemy (the nearest one above it);
// - every object's tag and layer come from the known set;
// - every end-of-line object has a trigger box whose volume keeps clear of the player's path.
class LevelTemplateRules {
public:
    // A broken rule: the rule's text and what was found.
    struct Breach {
        std::string rule;
        std::string detail;
        std::string Text() const { return rule + " (" + detail + ")"; }
    };

    // The tags combat and the flow compare against; any other tag is an authoring slip.
    static const std::vector<std::string_view>& KnownTags();
    // How far the end-of-line volume must keep from the player's path, in metres.
    static constexpr float kEndOfLineClearanceM = 0.5f;

    // The first rule the level (its root, built inactive) breaks; none when it keeps them all. Enemy
    // templates named by its spawn points are built inactive beside it for their own checks.
    static std::optional<Breach> Check(Engine::GameObject& levelRoot);
    // The rules one enemy template keeps by itself (ragdoll or dead bodies, zones bound, tags and layers).
    static std::optional<Breach> CheckEnemy(const Engine::ObjectTemplate& enemy);
    // Builds the template inactive, checks it and removes the copy.
    static std::optional<Breach> CheckTemplate(const Engine::ObjectTemplate& level);
};

}  // namespace Managers
