/*
 * Checks how a level's enemy root hands its groups to the enemy manager when it wakes, and what
 * happens when another level takes over. The manager outlives both roots and points at the list
 * inside the current controller, while static accessors give the latest controller and path
 * registry.
 */
#include "game/combat/player/EnemyController.h"

#include <gtest/gtest.h>

#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/player/PathController.h"
#include "tests/game/flow/GameFlowTestFixture.h"

namespace {

class EnemyControllerTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // A level's enemy root over `count` groups, woken after its list is set.
    EnemyController* MakeLevel(int count) {
        Engine::GameObject* root = Engine::GameObject::Create("Enemies", nullptr, false);
        auto* controller = root->AddComponent<EnemyController>();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* group = Engine::GameObject::Create("Group" + std::to_string(i), &root->transform());
            controller->enemyPosList.emplace_back(group);
        }
        // No frame is stepped afterwards, so the handover, the counters and the switching of
        // groups all have to happen within this activation.
        root->SetActive(true);
        return controller;
    }
};

TEST_F(EnemyControllerTest, ALevelsEnemyRootHandsItsGroupsToTheManagerAndSwitchesOnTheFirst) {
    EnemyController* controller = MakeLevel(3);
    EXPECT_EQ(EnemyController::enemy(), controller);
    EnemyManager* manager = EnemyManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The addresses are compared: the manager shares the controller's own vector and holds no
    // copy, so the list is usable only while that controller lives.
    EXPECT_EQ(manager->enemySpawnPos, &controller->enemyPosList);
    EXPECT_EQ(manager->currentLevel_enemyCounter, 3);
    EXPECT_EQ(manager->enemyCounter, 3);
    EXPECT_TRUE(controller->enemyPosList[0]->ActiveSelf());
    EXPECT_FALSE(controller->enemyPosList[1]->ActiveSelf());
    EXPECT_FALSE(controller->enemyPosList[2]->ActiveSelf());
}

TEST_F(EnemyControllerTest, TheNextLevelReplacesTheGroupsOfADestroyedOne) {
    EnemyController* first = MakeLevel(2);
    // Immediate destruction removes the first list before the second root wakes, which must then
    // redirect the manager's pointer and counters from 2 groups to 4.
    Engine::DestroyImmediate(&first->gameObject());
    EnemyController* second = MakeLevel(4);
    EnemyManager* manager = EnemyManager::Instance();
    EXPECT_EQ(EnemyController::enemy(), second);
    EXPECT_EQ(manager->enemySpawnPos, &second->enemyPosList);
    EXPECT_EQ(manager->currentLevel_enemyCounter, 4);
    EXPECT_EQ(second->enemyPosList.size(), 4u);
}

TEST_F(EnemyControllerTest, ThePathRegistryIsTheLatestAndStartsEmpty) {
    auto* paths = Engine::GameObject::Create("Paths")->AddComponent<PathController>();
    EXPECT_EQ(PathController::pathController(), paths);
    EXPECT_TRUE(paths->pathList.empty());
    EXPECT_TRUE(paths->enemySpawn.empty());
}

}  // namespace
