/*
 * Steps a runtime in 0.05 s frames and watches a reticle's radius ease towards its goal, 20 at
 * rest and 12 with a target and explosion focus. Tests write currentRadius directly to push it off
 * the goal.
 */
#include "engine/effects/AimReticle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

class AimReticleTest : public ::testing::Test {
protected:
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(0.05);
        }
    }

    Runtime runtime;
    // Declared after runtime because members are built in order: the object is created once the
    // runtime exists.
    AimReticle* reticle = GameObject::Create("Crosshair")->AddComponent<AimReticle>();
};

TEST_F(AimReticleTest, WidenedRadiusEasesBackToItsGoal) {
    StepFrames(1);
    ASSERT_FLOAT_EQ(reticle->currentRadius, 20.0f);
    // Widens 20 to 35; one frame later the radius must lie strictly between the two, moved but not
    // snapped back.
    reticle->currentRadius += 1.5f * 10.0f;  // a drag of 10 widens it
    StepFrames(1);
    const float afterOne = reticle->currentRadius;
    EXPECT_LT(afterOne, 35.0f);
    EXPECT_GT(afterOne, 20.0f);
    StepFrames(40);  // 2 s: settled, never below the goal
    EXPECT_NEAR(reticle->currentRadius, 20.0f, 1e-2f);
    EXPECT_GE(reticle->currentRadius, 20.0f);
}

TEST_F(AimReticleTest, ATargetNarrowsItAndTheRadiusStaysWithinTheLimit) {
    reticle->SetTarget(true);
    reticle->SetFocusState(ReticleFocus::Explosion);
    StepFrames(40);
    EXPECT_NEAR(reticle->currentRadius, 12.0f, 1e-2f);
    EXPECT_TRUE(reticle->HasTarget());
    EXPECT_EQ(reticle->FocusState(), ReticleFocus::Explosion);

    reticle->currentRadius = 500.0f;
    StepFrames(1);
    EXPECT_LE(reticle->currentRadius, 60.0f);
}

TEST_F(AimReticleTest, KeepsEasingWhileTheGameIsPaused) {
    // Scaled time stands still at 0, so the radius can only settle if it eases on unscaled time.
    Time::SetTimeScale(0.0f);
    reticle->currentRadius = 50.0f;
    StepFrames(40);
    EXPECT_NEAR(reticle->currentRadius, 20.0f, 1e-2f);
}

}  // namespace
}  // namespace Engine
