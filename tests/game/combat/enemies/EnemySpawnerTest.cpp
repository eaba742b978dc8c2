/*
 * Spawns a walking enemy on a three-point path and checks how each waypoint's Cover settings stop,
 * pause or speed it up, and how a chasing arrow camera holds it back. The walker moves at speed 1
 * over waypoints 1 unit apart, so its z position equals its walking time until a waypoint steps
 * in. The last test covers the camera offset a group setup leaves behind.
 */
#include "game/combat/enemies/EnemySpawner.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/player/Cover.h"

namespace CombatTesting {
namespace {

class EnemySpawnerTest : public CombatTestFixture {
protected:
    void SetUp() override {
        CombatTestFixture::SetUp();
        folders_->WriteAsset("Enemies/Walker", R"({"type": "ObjectTemplate", "root": {"name": "Walker",
            "components": [{"type": "SplineFollower", "fields": {"speed": 1}}, {"type": "DamageManager"}]}})");
        walker_ = Engine::Resources::Load<Engine::ObjectTemplate>("Enemies/Walker");
        ASSERT_NE(walker_, nullptr);
    }

    // A path of three waypoints 1 unit apart along +z; waypoint 1 carries the given cover settings.
    Engine::SplinePath* MakePath(bool coverStop, Cover::AnimationType start, Cover::AnimationType stop, float pauseSec,
                                 float speed) {
        // Waypoints 0 and 2 are plain ones (Walk, no pause, speed 1), so a change in the walk
        // comes from waypoint 1. Each point stays inactive until its Cover is filled in.
        Engine::GameObject* pathObject = Engine::GameObject::Create("Path");
        auto* path = pathObject->AddComponent<Engine::SplinePath>();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create("P" + std::to_string(i), nullptr, false);
            point->transform().SetPosition({0, 0, static_cast<float>(i)});
            auto* cover = point->AddComponent<Cover>();
            cover->CoverStop = i == 1 && coverStop;
            cover->StartAnimaton = i == 1 ? start : Cover::AnimationType::Walk;
            cover->StopAnimaton = i == 1 ? stop : Cover::AnimationType::Walk;
            cover->PauseTime = i == 1 ? pauseSec : 0.0f;
            cover->Speed = i == 1 ? speed : 1.0f;
            point->SetActive(true);
            path->waypoints.emplace_back(&point->transform());
        }
        return path;
    }

    EnemySpawner* MakeSpawner(Engine::SplinePath* path) {
        // Inactive while its fields are set, so the spawner wakes with its prefab and path in
        // place.
        Engine::GameObject* object = Engine::GameObject::Create("Spawn", nullptr, false);
        auto* spawner = object->AddComponent<EnemySpawner>();
        spawner->EnemyPrefab = walker_;
        spawner->pathContainer = Engine::Handle<Engine::SplinePath>(path);
        spawner->pathMoveMode = Engine::SplineLoopType::Once;
        object->SetActive(true);
        return spawner;
    }

    std::shared_ptr<Engine::ObjectTemplate> walker_;
};

TEST_F(EnemySpawnerTest, AStopWaypointHoldsTheEnemyForGood) {
    EnemySpawner* spawner = MakeSpawner(MakePath(true, Cover::AnimationType::Stop, Cover::AnimationType::Stop, 0, 1));
    StepFrames(1);
    ASSERT_TRUE(spawner->enemyObj);
    EXPECT_EQ(EnemyManager::Instance()->LiveEnemyCount(), 1);
    StepSeconds(5.0);
    // The walker reaches z = 1 after 1 s. Without the stop it would have gone on to the path's end
    // at z = 2 long before 5 s.
    EXPECT_NEAR(spawner->enemyObj->transform().position().z, 1.0f, 1e-4f);
    EXPECT_TRUE(Log().ContainsFragment("stopp enemy"));
}

TEST_F(EnemySpawnerTest, APauseWaypointHoldsForItsPauseThenWalksOnAtItsSpeed) {
    EnemySpawner* spawner = MakeSpawner(MakePath(false, Cover::AnimationType::Walk, Cover::AnimationType::Stop, 2.0f, 4.0f));
    StepFrames(1);
    StepSeconds(1.5);  // reached waypoint 1 after 1 s, pausing
    EXPECT_NEAR(spawner->enemyObj->transform().position().z, 1.0f, 1e-4f);
    auto* follower = spawner->enemyObj->GetComponent<Engine::SplineFollower>();
    EXPECT_TRUE(follower->IsPaused());
    // The pause runs from about 1 s to 3 s. This step brings the time to 3.1, when the walker has
    // taken over the waypoint's speed of 4 and just left z = 1.
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(follower->speed, 4.0f);
    EXPECT_GT(spawner->enemyObj->transform().position().z, 1.0f);
}

TEST_F(EnemySpawnerTest, APausedEnemyWaitsWhileTheArrowCameraChasesAShot) {
    MakeDirector();
    SetFullFollow(true);
    EnemySpawner* spawner = MakeSpawner(MakePath(false, Cover::AnimationType::Walk, Cover::AnimationType::Stop, 0.5f, 2.0f));
    StepFrames(1);
    StepSeconds(3.0);
    // The first waypoint's pause is over, but the chase holds the enemy there.
    EXPECT_NEAR(spawner->enemyObj->transform().position().z, 0.0f, 1e-4f);
    SetFullFollow(false);
    StepSeconds(0.5);
    // Half a second at speed 1 gives at most about 0.5, so 0.3 shows the walk resumed soon after
    // the release.
    EXPECT_GT(spawner->enemyObj->transform().position().z, 0.3f);
}

TEST_F(EnemySpawnerTest, TheDeadEnemyCameraOffsetIsTheDefaultBecauseTheGroupWasSwitchedOffFirst) {
    // The starting offset of 1 and the spawner's own (0, 2, -9) both differ from the expected (0,
    // 0, -4.5), so the check tells which of the three values won.
    MakeDirector()->EnemyShowDead->followOffset = glm::vec3(1.0f);
    Engine::GameObject* group = Engine::GameObject::Create("Group");
    Engine::GameObject* point = Engine::GameObject::Create("Spawn", &group->transform(), false);
    auto* spawner = point->AddComponent<EnemySpawner>();
    spawner->isFollow = true;
    spawner->followDampingPosition = {0, 2, -9};
    point->SetActive(true);
    EnemyManager::ObjectList groups{Engine::Handle<Engine::GameObject>(group)};
    EnemyManager::Instance()->SetUpLevel(groups);
    StepFrames(1);
    EXPECT_EQ(director_->EnemyShowDead->followOffset, glm::vec3(0, 0, -4.5f));
    // Lets the manager empty `groups` while this local list still exists.
    EnemyManager::Instance()->Reset();
}

}  // namespace
}  // namespace CombatTesting
