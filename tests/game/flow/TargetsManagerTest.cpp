/*
 * Checks the reward rows a TargetsManager starts with and the yes or no it derives from the
 * current Gun's clip. The clip test writes values straight to a live bow, then destroys the bow to
 * see the answer without one.
 */
#include "game/flow/TargetsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/player/Gun.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class TargetsManagerTest : public GameFlowTestFixture {};

TEST_F(TargetsManagerTest, StartsWithTheFiveRewardRows) {
    TargetsManager* manager = TargetsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->TargetList, (std::vector<Targets>{{250, false, "250Coin", 0},
                                                         {500, false, "500Coin", 0},
                                                         {750, false, "750Coin", 0},
                                                         {1000, false, "1000Coin", 0},
                                                         {0, true, "Skull", 0}}));
}

TEST_F(TargetsManagerTest, CheckClipReadsTheCurrentBow) {
    EXPECT_FALSE(TargetsManager::CheckClip());  // no bow yet

    Gun* bow = Engine::GameObject::Create("Bow")->AddComponent<Gun>();
    // The limit lies between 7 and 6: a clip of 7 still gives false and 6 gives true.
    for (const auto& [clip, expected] : std::vector<std::pair<int, bool>>{{30, false}, {7, false}, {6, true}, {0, true}}) {
        bow->Clip = clip;
        EXPECT_EQ(TargetsManager::CheckClip(), expected) << "clip " << clip;
    }

    // The last clip was 0, which gave true, so the false below shows that a destroyed bow no
    // longer counts.
    Engine::Destroy(&bow->gameObject());
    Runtime().Step();
    EXPECT_FALSE(TargetsManager::CheckClip());
}

}  // namespace
}  // namespace GameFlowTesting
