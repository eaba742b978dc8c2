/*
 * Checks that a spin speed of 10 is added once per frame, so 3 frames give 30 degrees about y even
 * with the time scale at 0.05.
 */
#include "game/combat/arrow/AsRotation.h"

#include <gtest/gtest.h>

#include "game/combat/arrow/CombatTestFixture.h"

namespace CombatTesting {
namespace {

class AsRotationTest : public CombatTestFixture {};

TEST_F(AsRotationTest, TheSpinIsPerFrameAndIgnoresTheTimeScale) {
    auto* spin = Engine::GameObject::Create("Spin")->AddComponent<AsRotation>();
    spin->speed = {0, 10, 0};
    Engine::Time::SetTimeScale(0.05f);
    StepFrames(3);
    EXPECT_NEAR(spin->transform().eulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace CombatTesting
