/*
 * Checks a level template against the rules that play relies on and returns the first breach, or
 * nothing when all hold. CheckTemplate and CheckEnemy build a copy under an inactive holder,
 * examine it and remove it on return; Check runs the rules on a tree that is already built. Within
 * Check the player's path comes first, because its cover stops are compared with the enemy groups
 * and its points with the end-of-line trigger. Lookups include inactive objects, since nothing in
 * a copy is active in the hierarchy.
 */
#include "game/flow/LevelTemplateRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include <glm/vec3.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplinePath.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/combat/hits/Hit_Body.h"
#include "game/combat/hits/Hit_Head.h"
#include "game/combat/player/Cover.h"
#include "game/combat/player/EnemyController.h"
#include "game/combat/player/WPBehaviour.h"
#include "game/flow/EndOfLine.h"

namespace Managers {
namespace {

using Breach = LevelTemplateRules::Breach;

// Each text states the rule as it should hold and becomes the first part of a Breach; the second
// part says what was found instead. Two more texts, for a copy that could not be built, stand in
// CheckEnemy and CheckTemplate.
constexpr const char* kRuleGroups = "the level lists at least one enemy group";
constexpr const char* kRulePath = "the player's path has waypoints";
constexpr const char* kRuleGroupCount = "the group count equals the number of cover stops";
constexpr const char* kRuleCovers = "every waypoint of the player's path has a Cover";
constexpr const char* kRuleCoverTemplates = "the path has a cover template for every waypoint";
constexpr const char* kRuleFirstWaypoint = "waypoint 0 is a pass-through";
constexpr const char* kRuleSpawners = "every group holds spawn points with an enemy template and a path";
constexpr const char* kRuleEvents = "each spawn point's event list is as long as its path";
constexpr const char* kRuleRagdoll = "every enemy has ragdoll bodies or dead-body templates";
constexpr const char* kRuleZones = "every hit zone names the damage holder of its own enemy";
constexpr const char* kRuleTags = "tags and layers come from the known set";
constexpr const char* kRuleEndOfLine = "the end-of-line trigger keeps clear of the player's path";

// Lists the root and everything below it, switched off or not, parents before children. An
// explicit stack takes the place of recursion.
std::vector<Engine::GameObject*> TreeOf(Engine::GameObject& root) {
    std::vector<Engine::GameObject*> objects;
    std::vector<Engine::Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        objects.push_back(&t->gameObject());
        const std::vector<Engine::Transform*> children = t->Children();
        // Pushed in reverse so that the first child is popped first: a root with children A
        // (holding A1) and B gives root, A, A1, B. The breach reported is thus the first one in
        // hierarchy order.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return objects;
}

// "Level_1/Enemies/Group_1" from the given root down to the object.
std::string PathOf(const Engine::GameObject& object, const Engine::GameObject& root) {
    std::string path = object.Name();
    // For the root itself the loop does not run, and for others it ends once the root's name is
    // added, so the holder above a checking copy never appears in a message.
    for (const Engine::Transform* t = object.transform().parent(); t != nullptr && &object != &root; t = t->parent()) {
        path = t->gameObject().Name() + "/" + path;
        if (&t->gameObject() == &root) break;
    }
    return path;
}

// Active within its own tree: it and every ancestor up to `root` are switched on.
bool ActiveWithin(const Engine::GameObject& object, const Engine::GameObject& root) {
    // Reads ActiveSelf step by step because a checking copy sits under an inactive holder, where
    // ActiveInHierarchy would be false for every object. The walk ends at `root` and never reaches
    // that holder.
    for (const Engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().ActiveSelf()) return false;
        if (&t->gameObject() == &root) return true;
    }
    return true;
}

// Tags must match an entry of KnownTags exactly; a layer counts as known when it has a name.
std::optional<Breach> CheckTagsAndLayers(Engine::GameObject& root) {
    const auto& known = LevelTemplateRules::KnownTags();
    for (Engine::GameObject* object : TreeOf(root)) {
        if (std::find(known.begin(), known.end(), object->Tag()) == known.end())
            return Breach{kRuleTags, PathOf(*object, root) + " has the tag \"" + object->Tag() + "\""};
        if (Engine::LayerMask::LayerToName(object->Layer()).empty())
            return Breach{kRuleTags, PathOf(*object, root) + " is on layer " + std::to_string(object->Layer()) +
                                         ", which has no name"};
    }
    return std::nullopt;
}

// A zone passes only when the holder it names is the very one found by walking up from the zone. A
// reference to a second enemy's holder fails, even though it is set.
template <class Zone>
std::optional<Breach> CheckZones(Engine::GameObject& root, const char* kind) {
    for (Zone* zone : root.GetComponentsInChildren<Zone>(true)) {
        DamageManager* own = zone->gameObject().template GetComponentInParent<DamageManager>(true);
        DamageManager* named = zone->damageManage.Get();
        if (named == nullptr || named != own)
            return Breach{kRuleZones, std::string(kind) + " on " + PathOf(zone->gameObject(), root) +
                                          (named == nullptr ? " names none" : " names another object's holder")};
    }
    return std::nullopt;
}

std::optional<Breach> CheckEnemyCopy(Engine::GameObject& enemy) {
    // The holder has to sit on the enemy's root object; one on a child does not count.
    DamageManager* damage = enemy.GetComponent<DamageManager>();
    if (damage == nullptr) return Breach{kRuleRagdoll, enemy.Name() + " has no damage holder at its root"};
    bool ragdoll = false;
    for (Engine::Rigidbody* body : enemy.GetComponentsInChildren<Engine::Rigidbody>(true))
        ragdoll = ragdoll || ActiveWithin(body->gameObject(), enemy);
    if (!ragdoll && damage->deadbody.empty())
        return Breach{kRuleRagdoll, enemy.Name() + " has neither"};
    if (auto breach = CheckZones<Hit_Head>(enemy, "Hit_Head")) return breach;
    if (auto breach = CheckZones<Hit_Body>(enemy, "Hit_Body")) return breach;
    return CheckTagsAndLayers(enemy);
}

// Builds a template's copy under an inactive holder, so nothing of it wakes, and removes it afterwards.
class InactiveCopy {
public:
    explicit InactiveCopy(const Engine::ObjectTemplate& source)
        : holder_(Engine::GameObject::Create("[TemplateCheck]", nullptr, false)),
          copy_(Engine::Instantiate(source, &holder_->transform())) {}
    // The copy goes with its holder, so a pointer from Get must not be used after this object's
    // scope ends.
    ~InactiveCopy() { Engine::DestroyImmediate(holder_); }
    // A second owner would destroy the same holder twice.
    InactiveCopy(const InactiveCopy&) = delete;
    InactiveCopy& operator=(const InactiveCopy&) = delete;
    Engine::GameObject* Get() const { return copy_; }

private:
    // Must stay declared before copy_: members are initialised in declaration order, and copy_ is
    // built under this holder.
    Engine::GameObject* holder_;
    Engine::GameObject* copy_;
};

// Whether the segment a-b passes through the box [lo, hi].
bool SegmentMeetsBox(glm::vec3 a, glm::vec3 b, glm::vec3 lo, glm::vec3 hi) {
    // enter and leave bound the stretch of the segment, as fractions from a to b, that lies inside
    // the box on the axes handled so far. For x from 0 to 10 and a box from 4 to 6 it is 0.4 to
    // 0.6; if y then allows only 0.7 to 0.9, enter 0.7 exceeds leave 0.6 and the segment misses. A
    // mere touch counts as meeting.
    float enter = 0.0f;
    float leave = 1.0f;
    const glm::vec3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // Hardly any movement on this axis: dividing by d would give huge or undefined values, so
        // it is enough that the start lies between the two faces. When a equals b all three axes
        // take this branch, which makes it a point-in-box test.
        if (std::abs(d[axis]) < 1e-7f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - a[axis]) / d[axis];
        float t1 = (hi[axis] - a[axis]) / d[axis];
        // A segment running towards lower values meets the far face first: from 10 to 0 with a box
        // from 4 to 6, t0 is 0.6 and t1 is 0.4.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// With an empty path only the trigger box itself is checked.
std::optional<Breach> CheckEndOfLine(Engine::GameObject& root, const std::vector<glm::vec3>& path) {
    const auto lines = root.GetComponentsInChildren<Controller::EndOfLine>(true);
    for (Controller::EndOfLine* line : lines) {
        auto* box = line->gameObject().GetComponent<Engine::BoxCollider>();
        if (box == nullptr || !box->isTrigger())
            return Breach{kRuleEndOfLine, PathOf(line->gameObject(), root) + " has no trigger box"};
        // The box's corners in the world, and the axis-aligned volume around them.
        const glm::vec3 half = box->size() * 0.5f;
        // Starts inside out, so the first corner sets both bounds. lowest() is needed because
        // min() of a float is the smallest positive value.
        glm::vec3 lo(std::numeric_limits<float>::max());
        glm::vec3 hi(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the signs: corner 5 (binary 101) is +x, -y, +z.
            // For a turned box the volume around the corners is larger than the box, so the test
            // is stricter there: a 2 by 2 square turned by 45 degrees is about 2.83 wide.
            const glm::vec3 local = box->center() + glm::vec3((corner & 1) ? half.x : -half.x,
                                                              (corner & 2) ? half.y : -half.y,
                                                              (corner & 4) ? half.z : -half.z);
            const glm::vec3 world = line->transform().TransformPoint(local);
            lo = glm::min(lo, world);
            hi = glm::max(hi, world);
        }
        lo -= glm::vec3(LevelTemplateRules::kEndOfLineClearanceM);
        hi += glm::vec3(LevelTemplateRules::kEndOfLineClearanceM);
        for (size_t i = 0; i < path.size(); ++i) {
            const glm::vec3 from = path[i];
            // The last point is paired with itself, so a path of one point is tested too. Legs are
            // straight lines between neighbouring points, and a breach names the waypoint where
            // the leg starts.
            const glm::vec3 to = i + 1 < path.size() ? path[i + 1] : path[i];
            if (SegmentMeetsBox(from, to, lo, hi))
                return Breach{kRuleEndOfLine, PathOf(line->gameObject(), root) + " meets the path at waypoint " +
                                                  std::to_string(i)};
        }
    }
    return std::nullopt;
}

// The player's path, when the level has one: its cover stops and points.
std::optional<Breach> CheckPlayerPath(Engine::GameObject& root, int& coverStops, std::vector<glm::vec3>& points) {
    const auto setups = root.GetComponentsInChildren<WPBehaviour>(true);
    // The outputs stay untouched, so the caller goes on with 0 cover stops and no points.
    if (setups.empty()) return std::nullopt;
    // Only the first setup found is examined.
    WPBehaviour& setup = *setups.front();
    // A path named by the setup wins; without one, the path component on the setup's own object is
    // used.
    Engine::SplinePath* path = setup.wpPathMan ? setup.wpPathMan.Get() : setup.gameObject().GetComponent<Engine::SplinePath>();
    if (path == nullptr) return Breach{kRulePath, PathOf(setup.gameObject(), root) + " has no path"};
    const std::vector<Engine::Transform*> waypoints = path->Waypoints();
    if (waypoints.empty()) return Breach{kRulePath, PathOf(setup.gameObject(), root) + " has no waypoints"};
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const Cover* cover = waypoints[i]->gameObject().GetComponent<Cover>();
        if (cover == nullptr)
            return Breach{kRuleCovers, "waypoint " + std::to_string(i) + " (" +
                                           PathOf(waypoints[i]->gameObject(), root) + ") has none"};
        if (i == 0 && cover->CoverStop) return Breach{kRuleFirstWaypoint, "waypoint 0 is a cover stop"};
        // Adds to the caller's value, which therefore has to start at 0.
        coverStops += cover->CoverStop ? 1 : 0;
    }
    // Extra templates are accepted; only too few break the rule.
    if (setup.CoverPrefabList.size() < waypoints.size())
        return Breach{kRuleCoverTemplates, std::to_string(setup.CoverPrefabList.size()) + " templates for " +
                                               std::to_string(waypoints.size()) + " waypoints"};
    points = path->Points();
    return std::nullopt;
}

// The enemy groups, when the level has an enemy controller: one per cover stop, each with sound spawn points.
std::optional<Breach> CheckGroups(Engine::GameObject& root, int coverStops) {
    const auto controllers = root.GetComponentsInChildren<EnemyController>(true);
    // A level without an enemy controller is valid as long as its path has no cover stop, or it
    // has no path at all.
    if (controllers.empty()) {
        if (coverStops > 0)
            return Breach{kRuleGroupCount, "no enemy controller, " + std::to_string(coverStops) + " cover stops"};
        return std::nullopt;
    }
    // Only the first controller counts. Once there is one, an empty group list is a breach even
    // with 0 cover stops.
    const auto& groups = controllers.front()->enemyPosList;
    if (groups.empty()) return Breach{kRuleGroups, "the enemy controller lists none"};
    // The numbers must match exactly: a path of 5 waypoints whose last two are cover stops needs 2
    // groups, and a third group is refused as well.
    if (static_cast<int>(groups.size()) != coverStops)
        return Breach{kRuleGroupCount, std::to_string(groups.size()) + " groups, " + std::to_string(coverStops) +
                                           " cover stops"};
    // Each enemy template is built and checked once, however many spawn points name it.
    std::map<const Engine::ObjectTemplate*, std::optional<Breach>> enemies;
    for (size_t g = 0; g < groups.size(); ++g) {
        Engine::GameObject* group = groups[g].Get();
        if (group == nullptr) return Breach{kRuleGroups, "group " + std::to_string(g) + " names nothing"};
        const auto spawners = group->GetComponentsInChildren<EnemySpawner>(true);
        if (spawners.empty()) return Breach{kRuleSpawners, PathOf(*group, root) + " holds none"};
        for (EnemySpawner* spawner : spawners) {
            const std::string where = PathOf(spawner->gameObject(), root);
            if (!spawner->EnemyPrefab) return Breach{kRuleSpawners, where + " has no enemy template"};
            Engine::SplinePath* path = spawner->pathContainer.Get();
            if (path == nullptr) return Breach{kRuleSpawners, where + " has no path"};
            const int waypoints = path->PointCount();
            // One event entry belongs to each point of the spawner's own path, not of the player's
            // path: a path of 4 points needs 4 entries, even if some of them do nothing.
            if (static_cast<int>(spawner->events.size()) != waypoints)
                return Breach{kRuleEvents, where + " has " + std::to_string(spawner->events.size()) +
                                               " events for " + std::to_string(waypoints) + " waypoints"};
            const Engine::ObjectTemplate* enemy = spawner->EnemyPrefab.get();
            auto found = enemies.find(enemy);
            // An enemy without a breach is stored as well, as an empty optional, so it is not
            // built again for the next spawn point.
            if (found == enemies.end())
                found = enemies.emplace(enemy, LevelTemplateRules::CheckEnemy(*enemy)).first;
            if (found->second) {
                // Works on a copy, because the stored breach is shared by all spawn points with
                // this template; the message is prefixed with the path of the spawn point where it
                // came up.
                Breach breach = *found->second;
                breach.detail = where + ": " + breach.detail;
                return breach;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// A template using a tag that is not in this list is refused, so a new tag has to be added here as
// well. The list is built on the first call and lives until the program ends, so the reference may
// be kept.
const std::vector<std::string_view>& LevelTemplateRules::KnownTags() {
    static const std::vector<std::string_view> tags{
        "Untagged", "Human",    "EnemyRoot",  "Player",   "Ally",   "Trap",      "ExplosionObject",
        "As_Arrow", "Fragment", "SmashSide",  "Unhittable", "Target", "Managers", "MainCamera",
    };
    return tags;
}

std::optional<LevelTemplateRules::Breach> LevelTemplateRules::Check(Engine::GameObject& levelRoot) {
    int coverStops = 0;
    std::vector<glm::vec3> path;
    // Fills coverStops and path, so it has to run before CheckGroups and CheckEndOfLine.
    if (auto breach = CheckPlayerPath(levelRoot, coverStops, path)) return breach;
    if (auto breach = CheckGroups(levelRoot, coverStops)) return breach;
    // These passes cover zones, tags and layers placed in the level's own tree; enemies that spawn
    // points name as templates are not part of it and were checked through CheckEnemy.
    if (auto breach = CheckZones<Hit_Head>(levelRoot, "Hit_Head")) return breach;
    if (auto breach = CheckZones<Hit_Body>(levelRoot, "Hit_Body")) return breach;
    if (auto breach = CheckTagsAndLayers(levelRoot)) return breach;
    return CheckEndOfLine(levelRoot, path);
}

// The breach holds text only, so it stays valid after the copy is removed on return.
std::optional<LevelTemplateRules::Breach> LevelTemplateRules::CheckEnemy(const Engine::ObjectTemplate& enemy) {
    InactiveCopy copy(enemy);
    if (copy.Get() == nullptr) return Breach{"the enemy template builds", "its copy could not be made"};
    return CheckEnemyCopy(*copy.Get());
}

// Costs a full build of the level, plus one build for each different enemy template that
// CheckGroups reaches, so callers should keep the result.
std::optional<LevelTemplateRules::Breach> LevelTemplateRules::CheckTemplate(const Engine::ObjectTemplate& level) {
    InactiveCopy copy(level);
    if (copy.Get() == nullptr) return Breach{"the level template builds", "its copy could not be made"};
    return Check(*copy.Get());
}

}  // namespace Managers
