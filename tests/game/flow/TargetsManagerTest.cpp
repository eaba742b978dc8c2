#include "game/flow/TargetsManager.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace GameFlowTesting
