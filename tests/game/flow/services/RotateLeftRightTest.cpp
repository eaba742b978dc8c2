/*
 * Checks a control that turns another object back to its rest yaw once it has been left alone. The
 * tests run RotateToDefault as a coroutine and watch the object's yaw, with and without a held
 * button.
 */
#include "game/flow/services/RotateLeftRight.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class RotateLeftRightTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        turned_ = Engine::GameObject::Create("Bow");
        turned_->transform().SetEulerAngles({0.0f, 60.0f, 0.0f});
        control_ = Engine::GameObject::Create("Controls")->AddComponent<RotateLeftRight>();
        control_->Object = turned_;
    }

    float Yaw() { return turned_->transform().eulerAngles().y; }

    Engine::GameObject* turned_ = nullptr;
    RotateLeftRight* control_ = nullptr;
};

TEST_F(RotateLeftRightTest, ReturnsToTheRestYawInRealTimeAfterTwoSeconds) {
    // Stopped game time shows that the wait runs in real time.
    Engine::Time::SetTimeScale(0.0f);
    control_->StartCoroutine(control_->RotateToDefault());
    StepSeconds(1.9);
    EXPECT_NEAR(Yaw(), 60.0f, 1e-3f);
    // At 3.1 s in total, both the two-second wait and the turn are over.
    StepSeconds(1.2);
    // The rest yaw is -27 degrees, which reads back as 333.
    EXPECT_NEAR(Yaw(), 360.0f - 27.0f, 1e-2f);
}

TEST_F(RotateLeftRightTest, AHeldButtonKeepsTheObjectWhereItIs) {
    control_->OnPressRotateLeft();
    control_->StartCoroutine(control_->RotateToDefault());
    // Longer than the 3.1 s in which the object is home when no button is held.
    StepSeconds(3.5);
    EXPECT_NEAR(Yaw(), 60.0f, 1e-3f);
    control_->OnReleaseRotateLeft();
    EXPECT_FALSE(control_->_RotateLeft);
}

}  // namespace
}  // namespace GameFlowTesting
