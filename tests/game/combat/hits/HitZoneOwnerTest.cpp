#include <gtest/gtest.h>

#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/hits/Hit_Box.h"

namespace CombatTesting {
namespace {

// Zones that leave their damage holder unset bind to the holder of their own enemy (or prop), also when a
// spawner has put several of them under one level.
class HitZoneOwnerTest : public CombatTestFixture {
protected:
    // An enemy spawned the way a level's spawn point does it: under a spawn point under the level.
    Enemy SpawnedEnemy(const char* spawnPoint, glm::vec3 position) {
        Engine::GameObject* point = Engine::GameObject::Create(spawnPoint, &level_->transform());
        Enemy enemy = MakeEnemy(position);
        enemy.root->transform().SetParent(&point->transform(), true);
        return enemy;
    }
};

TEST_F(HitZoneOwnerTest, EveryZoneOfASpawnedEnemyDamagesThatEnemy) {
    Enemy first = SpawnedEnemy("Spawn_A", {-2, 0, 10});
    Enemy second = SpawnedEnemy("Spawn_B", {2, 0, 10});
    StepFrames(1);

    for (const Enemy* enemy : {&first, &second}) {
        EXPECT_EQ(enemy->head->damageManage.Get(), enemy->damage);
        EXPECT_EQ(enemy->head->_enemyAdvancedContoller.Get(), enemy->controller);
        EXPECT_EQ(enemy->body->damageManage.Get(), enemy->damage);
        EXPECT_EQ(enemy->body->_enemyAdvancedContoller.Get(), enemy->controller);
    }

    AsBullet* arrow = MakeArrow({100, 100, 0}, 10, 1.0f);
    StepFrames(1);
    second.head->OnHit(HitOn(*second.head), *arrow);
    EXPECT_EQ(second.damage->hp, 70);
    EXPECT_EQ(first.damage->hp, 100);
}

TEST_F(HitZoneOwnerTest, AZoneWithItsHolderSetKeepsIt) {
    Enemy first = SpawnedEnemy("Spawn_A", {-2, 0, 10});
    Enemy second = SpawnedEnemy("Spawn_B", {2, 0, 10});
    second.head->damageManage = Engine::Handle<DamageManager>(first.damage);
    StepFrames(1);
    EXPECT_EQ(second.head->damageManage.Get(), first.damage);
    EXPECT_EQ(second.body->damageManage.Get(), second.damage);
}

TEST_F(HitZoneOwnerTest, ABoxZoneUnderTheLevelBindsToItsOwnProp) {
    Engine::GameObject* props = Engine::GameObject::Create("Props", &level_->transform());
    Engine::GameObject* crate = Engine::GameObject::Create("Crate", &props->transform());
    auto* holder = crate->AddComponent<DamageManager>();
    holder->hp = 50;
    Engine::GameObject* lid = Engine::GameObject::Create("Lid", &crate->transform());
    lid->AddComponent<Engine::BoxCollider>();
    auto* zone = lid->AddComponent<Hit_Box>();
    StepFrames(1);
    EXPECT_EQ(zone->damageManage.Get(), holder);
}

}  // namespace
}  // namespace CombatTesting
