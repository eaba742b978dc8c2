/*
 * Feeds level components to GenerateList and compares the two name lists it fills, one from the
 * main levels and one from the looped ones. The calls share one component, so each expectation
 * rests on the calls before it.
 */
#include "game/combat/tools/GenerateLevelList.h"

#include <gtest/gtest.h>

#include "game/combat/arrow/CombatTestFixture.h"

namespace CombatTesting {
namespace {

class GenerateLevelListTest : public CombatTestFixture {};

TEST_F(GenerateLevelListTest, EachCallAppendsTheNamesInOrder) {
    auto* list = Engine::GameObject::Create("Tools")->AddComponent<GenerateLevelList>();
    EXPECT_EQ(GenerateLevelList::Instance(), list);
    std::vector<Behaviours::LevelBehaviour*> main;
    for (const char* name : {"L1", "L2"})
        main.push_back(Engine::GameObject::Create(name)->AddComponent<Behaviours::LevelBehaviour>());
    std::vector<Behaviours::LevelBehaviour*> looped{
        Engine::GameObject::Create("Loop1")->AddComponent<Behaviours::LevelBehaviour>()};
    list->GenerateList({}, {});
    EXPECT_TRUE(list->_levelNameList.empty());
    list->GenerateList(main, looped);
    // The same vectors go in again: a call adds to the lists without clearing them, so L1, L2
    // becomes L1, L2, L1, L2.
    list->GenerateList(main, looped);
    EXPECT_EQ(list->_levelNameList, (std::vector<std::string>{"L1", "L2", "L1", "L2"}));
    EXPECT_EQ(list->_loopedLevelNameList, (std::vector<std::string>{"Loop1", "Loop1"}));
}

}  // namespace
}  // namespace CombatTesting
