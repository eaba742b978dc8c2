/*
 * Runs levels made of enemy groups through the manager: SetUpLevel opens the first group, whose
 * spawn points create the enemies, and each cleared group opens the next until the last one wins
 * the level. The groups are built from a soldier template written and loaded in SetUp. The manager
 * keeps working on the list passed to SetUpLevel, so that list has to outlive its use.
 */
#include "game/combat/enemies/EnemyManager.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/flow/services/PlayerData.h"

namespace CombatTesting {
namespace {

class EnemyManagerTest : public CombatTestFixture {
protected:
    void SetUp() override {
        CombatTestFixture::SetUp();
        // A soldier: hit points, and one ragdoll body so it dies into a ragdoll.
        folders_->WriteAsset("Enemies/Soldier", R"({"type": "ObjectTemplate", "root": {"name": "Soldier",
            "components": [{"type": "DamageManager", "fields": {"hp": 10}}],
            "children": [{"name": "Spine", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]}})");
        soldier_ = Engine::Resources::Load<Engine::ObjectTemplate>("Enemies/Soldier");
        ASSERT_NE(soldier_, nullptr);
    }

    // A group object holding `spawnPoints` spawn points of the soldier.
    Engine::GameObject* MakeGroup(const std::string& name, int spawnPoints) {
        Engine::GameObject* group = Engine::GameObject::Create(name);
        for (int i = 0; i < spawnPoints; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create(name + "_spawn" + std::to_string(i), &group->transform());
            // Spawn points stand 3 units apart, so the soldiers do not start inside one another.
            point->transform().SetPosition({static_cast<float>(i) * 3.0f, 0, 20});
            point->AddComponent<EnemySpawner>()->EnemyPrefab = soldier_;
        }
        return group;
    }

    void KillAll() {
        // The loop runs over a copy, so changes the deaths make to the manager's list cannot
        // invalidate it. A damage of 100 is well above the soldier's 10 hit points, and the steps
        // afterwards let the pending deaths happen.
        const EnemyManager::ObjectList enemies = EnemyManager::Instance()->enemyList;
        for (const auto& enemy : enemies) {
            if (enemy) enemy->GetComponent<DamageManager>()->ApplyDamage(100, {0, 0, 1}, nullptr, 0.0f);
        }
        StepSeconds(0.1);
    }

    std::shared_ptr<Engine::ObjectTemplate> soldier_;
    // A member rather than a local, because Reset empties this very list through the manager.
    EnemyManager::ObjectList groups_;
};

TEST_F(EnemyManagerTest, GroupsSpawnOneAfterAnotherAndClearingTheLastWinsTheLevel) {
    groups_ = {Engine::Handle<Engine::GameObject>(MakeGroup("G1", 2)),
               Engine::Handle<Engine::GameObject>(MakeGroup("G2", 1)),
               Engine::Handle<Engine::GameObject>(MakeGroup("G3", 3))};
    // The count lives outside the fixture, so the test compares the difference instead of an
    // absolute value.
    const int deadBefore = Models::PlayerData::ArrowDeadCount();
    MakeRig();
    EnemyManager* manager = EnemyManager::Instance();
    manager->SetUpLevel(groups_);
    StepFrames(1);

    const std::vector<int> sizes{2, 1, 3};
    for (size_t g = 0; g < sizes.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(manager->spawnOpenCounter, static_cast<int>(g));
        EXPECT_EQ(manager->LiveEnemyCount(), sizes[g]);
        for (size_t other = 0; other < groups_.size(); ++other)
            EXPECT_EQ(groups_.empty() ? false : groups_[other]->ActiveSelf(), other == g);
        EXPECT_TRUE(outcomes_.empty());
        KillAll();
        StepFrames(1);
        // Each cleared group sends the rig walking on to its next stop.
        EXPECT_TRUE(RigWalksOn());
        // Put back by hand, so the next round's check cannot pass on the walk left over from this
        // group.
        rig_->playerState = PlayerState::Idle;
    }
    EXPECT_EQ(outcomes_, std::vector<bool>{true});
    EXPECT_EQ(Models::PlayerData::ArrowDeadCount(), deadBefore + 3);
    // The kills add up over the groups, 2 + 1 + 3 = 6, while `outcomes_` gets its single win only
    // after the third.
    EXPECT_EQ(Victory().TotalKill.Value(), 6);
    EXPECT_EQ(manager->currentLevel_enemyCounter, 0);
}

TEST_F(EnemyManagerTest, AClearedGroupResetsTimeAndThePhysicsStep) {
    groups_ = {Engine::Handle<Engine::GameObject>(MakeGroup("G1", 1)),
               Engine::Handle<Engine::GameObject>(MakeGroup("G2", 1))};
    EnemyManager* manager = EnemyManager::Instance();
    manager->SetUpLevel(groups_);
    StepFrames(1);
    // Both values are moved off their defaults first, so finding 1.0 and 0.02 afterwards proves
    // that clearing the group restored them. The second group keeps this from being the end of the
    // level.
    Engine::Time::SetTimeScale(0.05f);
    Engine::Time::SetFixedDeltaTime(0.001f);
    KillAll();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(manager->spawnOpenCounter, 1);
}

TEST_F(EnemyManagerTest, ResetEmptiesBothListsAndTheCounters) {
    groups_ = {Engine::Handle<Engine::GameObject>(MakeGroup("G1", 1))};
    EnemyManager* manager = EnemyManager::Instance();
    manager->SetUpLevel(groups_);
    StepFrames(1);
    manager->Reset();
    EXPECT_TRUE(manager->enemyList.empty());
    EXPECT_TRUE(groups_.empty());
    EXPECT_EQ(manager->enemyCounter, 0);
    EXPECT_EQ(manager->spawnOpenCounter, 0);
}

}  // namespace
}  // namespace CombatTesting
