/*
 * Checks that a recoil kick moves the target object backwards at once and then fades out over the
 * physics steps, with the object following the offset.
 */
#include "game/combat/player/GunRecoil.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/game/flow/GameFlowTestFixture.h"

namespace {

class GunRecoilTest : public GameFlowTesting::GameFlowTestFixture {};

TEST_F(GunRecoilTest, AKickIsEasedBackToTheRestOffsetEveryPhysicsStep) {
    Engine::GameObject* holder = Engine::GameObject::Create("Recoil");
    auto* recoil = holder->AddComponent<GunRecoil>();
    EXPECT_EQ(GunRecoil::recoil(), recoil);
    Engine::GameObject* target = Engine::GameObject::Create("Bow");
    recoil->RecoilPositionTranform = &target->transform();
    recoil->Recoil = 10.0f;
    recoil->PositionDampTime = 50.0f;
    recoil->RecoilKickBack = glm::vec3(0.0f, 0.0f, -0.3f);
    recoil->Fire();
    // The full kick-back vector is applied although Recoil is 10, so that field does not scale the
    // size of the kick.
    EXPECT_FLOAT_EQ(recoil->CurrentRecoil.z, -0.3f);
    StepSeconds(0.1);
    EXPECT_GT(recoil->CurrentRecoil.z, -0.3f);
    EXPECT_LT(target->transform().localPosition().z, 0.0f);
    StepSeconds(3.0);
    EXPECT_NEAR(recoil->CurrentRecoil.z, 0.0f, 1e-3f);
    EXPECT_NEAR(target->transform().localPosition().z, 0.0f, 1e-3f);
}

}  // namespace
