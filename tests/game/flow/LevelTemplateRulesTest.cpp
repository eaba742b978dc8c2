/*
 * Checks that LevelManager refuses a level template that breaks a rule and loads one that keeps
 * them. Two JSON builders supply a valid level and a valid soldier, and each broken case edits a
 * fresh copy and names the rule text expected in the log. The parameterised test writes both
 * assets, loads, and demands an empty CurrentLevel and a single error line. Two plain tests cover
 * accepted templates. The edits find their targets by child and component position, so the order
 * inside the JSON matters as much as its content.
 */
#include "game/flow/LevelTemplateRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneRoots.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/PlayerData.h"

namespace GameFlowTesting {
namespace {

using nlohmann::json;

// The smallest level that keeps every rule: a pass-through and one cover stop, one group with one standing
// soldier, the end of the line off the path.
json SoundLevel() {
    // Parsed anew on each call, so a case can change its copy freely. The numbers depend on each
    // other: wp0 is a pass-through and wp1 a stop, which makes one stop for one group, and the
    // single event matches the single point of Path_1. The player's path runs from z 0 to 12,
    // while the end trigger, 2 deep at z 45, spans 44 to 46.
    return json::parse(R"({ "type": "ObjectTemplate", "root": { "id": "root", "name": "Broken",
      "components": [ { "type": "LevelBehaviour" } ],
      "children": [
        { "name": "Ground", "transform": { "position": [0, -0.5, 20] },
          "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1, 60] } } ] },
        { "name": "PlayerPath",
          "components": [ { "type": "SplinePath", "fields": { "waypoints": ["wp0", "wp1"] } },
                          { "type": "WPController", "fields": { "CoverPrefabList": ["wp0", "wp1"] } } ],
          "children": [
            { "id": "wp0", "name": "WP_0", "components": [ { "type": "Cover", "fields": { "CoverStop": false } } ] },
            { "id": "wp1", "name": "WP_1", "transform": { "position": [0, 0, 12] },
              "components": [ { "type": "Cover" } ] } ] },
        { "name": "Enemies",
          "components": [ { "type": "EnemyController", "fields": { "enemyPosList": ["group1"] } } ],
          "children": [ { "id": "group1", "name": "Group_1", "active": false, "children": [
            { "id": "path1", "name": "Path_1", "components": [ { "type": "SplinePath" } ],
              "children": [ { "name": "Point_0", "transform": { "position": [0, 0, 26] },
                              "components": [ { "type": "Cover", "fields": { "StartAnimaton": "Stop" } } ] } ] },
            { "name": "Spawner_1", "components": [ { "type": "EnemySpawner", "fields": {
                "EnemyPrefab": "Enemies/Soldier", "pathContainer": "path1", "events": [ {} ] } } ] } ] } ] },
        { "name": "EndOfLine", "transform": { "position": [0, 0, 45] },
          "components": [ { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [10, 4, 2] } },
                          { "type": "EndOfLine" } ] } ] } })");
}

// A soldier with one ragdoll part whose head zone names the soldier's own damage holder.
json SoundSoldier() {
    // The head's "damageManage" refers to the root by its id. Component order matters, because the
    // cases address the rigidbody as 1 and the hit zone as 2.
    return json::parse(R"({ "type": "ObjectTemplate", "root": { "id": "root", "name": "Soldier", "tag": "EnemyRoot",
      "components": [ { "type": "DamageManager" } ],
      "children": [ { "name": "Head", "tag": "Human",
        "components": [ { "type": "SphereCollider" }, { "type": "Rigidbody", "fields": { "isKinematic": true } },
                        { "type": "Hit_Head", "fields": { "damageManage": "root" } } ] } ] } })");
}

// One way to break the valid pair. The name becomes part of the test name, so it must be unique
// and free of spaces; the rule must match the logged wording, and two cases may share one.
struct BrokenCase {
    const char* name;
    std::function<void(json& level, json& soldier)> breakIt;
    const char* rule;
};

// Returns a reference, so edits land in the caller's document. With a non-const json, operator[]
// adds what it does not find: an index past the end fills the array with nulls, so a wrong
// position changes the template silently.
json& Child(json& node, int index) { return node["children"][static_cast<size_t>(index)]; }
// Positions follow SoundLevel: 0 is the ground, 1 the player's path, 2 the enemies and 3 the end
// of the line. A child inserted between them would point these helpers and the cases at the wrong
// node.
json& Path(json& level) { return Child(level["root"], 1); }
json& Group(json& level) { return Child(Child(level["root"], 2), 0); }
// Inside the group, child 0 is the soldier's path and child 1 the spawner.
json& SpawnerFields(json& level) { return Child(Group(level), 1)["components"][0]["fields"]; }

// Some edits upset more than one rule. NoGroup also leaves 0 groups for 1 stop, and
// FirstWaypointIsAStop makes 2 stops for 1 group, yet just one line is expected, so the named rule
// has to be the one reported. In EndOfLineOnThePath the 2 deep trigger moves to z 6 and spans 5 to
// 7, in the middle of the path from 0 to 12.
const std::vector<BrokenCase>& Cases() {
    static const std::vector<BrokenCase> cases{
        {"NoGroup", [](json& l, json&) { Child(l["root"], 2)["components"][0]["fields"]["enemyPosList"] = json::array(); },
         "the level lists at least one enemy group"},
        {"MoreStopsThanGroups",
         [](json& l, json&) {
             // The new waypoint is added in three places, so that the path itself stays consistent
             // and only the count is off: stops wp1 and wp2 against one group.
             Path(l)["children"].push_back(json::parse(
                 R"({ "id": "wp2", "name": "WP_2", "transform": { "position": [0, 0, 24] }, "components": [ { "type": "Cover" } ] })"));
             Path(l)["components"][0]["fields"]["waypoints"].push_back("wp2");
             // Without this entry there would be three waypoints but two cover templates, which
             // breaks a different rule.
             Path(l)["components"][1]["fields"]["CoverPrefabList"].push_back("wp2");
         },
         "the group count equals the number of cover stops"},
        {"TooFewCoverTemplates", [](json& l, json&) { Path(l)["components"][1]["fields"]["CoverPrefabList"] = {"wp0"}; },
         "the path has a cover template for every waypoint"},
        {"WaypointWithoutCover", [](json& l, json&) { Child(Path(l), 1)["components"] = json::array(); },
         "every waypoint of the player's path has a Cover"},
        {"FirstWaypointIsAStop", [](json& l, json&) { Child(Path(l), 0)["components"][0]["fields"]["CoverStop"] = true; },
         "waypoint 0 is a pass-through"},
        {"ShortEventList", [](json& l, json&) { SpawnerFields(l)["events"] = json::array(); },
         "each spawn point's event list is as long as its path"},
        {"SpawnerWithoutTemplate", [](json& l, json&) { SpawnerFields(l).erase("EnemyPrefab"); },
         "every group holds spawn points with an enemy template and a path"},
        {"EnemyWithoutRagdollOrDeadBodies", [](json&, json& s) { Child(s["root"], 0)["components"].erase(1); },
         "every enemy has ragdoll bodies or dead-body templates"},
        {"ZoneWithoutDamageHolder",
         [](json&, json& s) { Child(s["root"], 0)["components"][2]["fields"].erase("damageManage"); },
         "every hit zone names the damage holder of its own enemy"},
        {"UnknownTag", [](json& l, json&) { Child(l["root"], 0)["tag"] = "Floor"; }, "tags and layers come from the known set"},
        {"UnnamedLayer", [](json&, json& s) { Child(s["root"], 0)["layer"] = 13; }, "tags and layers come from the known set"},
        {"EndOfLineOnThePath",
         [](json& l, json&) { Child(l["root"], 3)["transform"]["position"] = {0.0, 0.0, 6.0}; },
         "the end-of-line trigger keeps clear of the player's path"},
    };
    return cases;
}

// Serves both TEST_F and TEST_P. GetParam is valid only in the parameterised tests, so SetUp,
// which runs for both kinds, must not call it.
class LevelTemplateRulesTest : public GameFlowTestFixture, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Levels");
        manager_ = root->AddComponent<Managers::LevelManager>();
        // Both lists hold the same name, so the template under test is chosen whether the index
        // falls in the main or the looped list.
        manager_->levelNameList = {"Broken"};
        manager_->loopedLevelNameList = {"Broken"};
        Models::PlayerData::SetLastPlayedLevel(0);
    }

    // Must run before LoadLevel. The soldier's path has to equal the "EnemyPrefab" value in
    // SoundLevel, or the spawner would not find it.
    void Write(const json& level, const json& soldier) {
        WriteAsset("LevelPrefabs/Broken", level.dump());
        WriteAsset("Enemies/Soldier", soldier.dump());
    }

    // Takes error lines only, so warnings and information do not disturb the count of exactly one.
    std::vector<std::string> Errors() { return Log().Texts(Engine::LogLevel::Error); }

    Managers::LevelManager* manager_ = nullptr;
};

TEST_F(LevelTemplateRulesTest, ASoundLevelLoadsAndStartsItsFirstGroup) {
    Write(SoundLevel(), SoundSoldier());
    manager_->LoadLevel();
    ASSERT_TRUE(manager_->CurrentLevel) << ::testing::PrintToString(Errors());
    StepFrames(2);
    // No rig stands in this scene to walk the path; the level itself raised no complaint.
    for (const std::string& error : Errors()) EXPECT_EQ(error.find("LevelManager"), std::string::npos) << error;
    ASSERT_NE(EnemyManager::ExistingInstance(), nullptr);
    // One spawner with one event gives one enemy. The group is inactive in the template, so a live
    // enemy also shows that the group was started.
    EXPECT_EQ(EnemyManager::ExistingInstance()->LiveEnemyCount(), 1);
}

TEST_F(LevelTemplateRulesTest, DeadBodyTemplatesStandInForRagdollBodies) {
    json soldier = SoundSoldier();
    // Removes the rigidbody, the same edit that gets the soldier refused in
    // EnemyWithoutRagdollOrDeadBodies; the next line supplies the alternative the rule accepts.
    Child(soldier["root"], 0)["components"].erase(1);
    // The component has no "fields" yet, and operator[] creates them. The soldier names itself as
    // its dead body, simply because that template exists.
    soldier["root"]["components"][0]["fields"]["deadbody"] = {"Enemies/Soldier"};
    Write(SoundLevel(), soldier);
    manager_->LoadLevel();
    EXPECT_TRUE(manager_->CurrentLevel) << ::testing::PrintToString(Errors());
}

TEST_P(LevelTemplateRulesTest, ABrokenTemplateIsRefusedWithOneLineNamingItAndTheRule) {
    json level = SoundLevel();
    json soldier = SoundSoldier();
    // The edit has to precede Write, which turns both documents into text.
    GetParam().breakIt(level, soldier);
    Write(level, soldier);

    manager_->LoadLevel();
    // Errors raised in the frames after the refusal would also be counted, so the flow must stay
    // quiet and not just the load call.
    StepFrames(2);

    EXPECT_FALSE(manager_->CurrentLevel);
    const std::vector<std::string> errors = Errors();
    // Asserted, not just expected, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("level template 'LevelPrefabs/Broken' is refused: " + std::string(GetParam().rule)),
              std::string::npos)
        << errors[0];
    // The flow goes on: nothing of the refused copy is left, the stored level index stays.
    for (Engine::GameObject* root : Runtime().Scenes().Roots(Runtime().Scenes().ActiveScene()))
        EXPECT_NE(root->Name(), "[TemplateCheck]");
    // A refusal must not move the player on to another level: the index is still the 0 set in
    // SetUp.
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 0);
}

// The case name replaces the numeric suffix, so a failure reads as ".../NoGroup" instead of
// ".../0".
INSTANTIATE_TEST_SUITE_P(Rules, LevelTemplateRulesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace GameFlowTesting
