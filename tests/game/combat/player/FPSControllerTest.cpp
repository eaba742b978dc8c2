/*
 * Drives the first-person aim with simulated touches and reads back the pivot's rotation, the
 * smoothed and target angles, and the touch lines in the top bar. SetUp opens the aiming gate and
 * sets yaw limits of -60 and 60 degrees. A finger in the middle of the screen turns the view by
 * dragging, while one near a side edge makes it swing towards that side's limit. The last tests
 * cover the recoil kick, taps over interface objects and the reset.
 */
#include "game/combat/player/FPSController.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

constexpr glm::vec2 kCentre{540.0f, 960.0f};

class FPSControllerTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        Activate();
        aim_->minimumX = -60.0f;
        aim_->maximumX = 60.0f;
        // Bow control and the camera part of the shot state are enough for aiming; the draw need
        // not be finished, unlike for a shot.
        rig_->isGunControl = true;
        rig_->shotState = ShotState::FpsisReady;
    }

    // Presses at `from`, then moves in `steps` frames to `to`, keeping the finger down.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        // The press gets a frame of its own, so the controller has a starting point before the
        // first move; 20 pixels in 4 steps then move 5 pixels per frame.
        Engine::Input::PressPointer(from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            Engine::Input::MovePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
    }

    // glm takes this yaw from an arcsine, so it is readable between -90 and 90 degrees, which the
    // limits of 60 respect.
    float PivotYaw() const { return glm::degrees(glm::eulerAngles(aimPivot_->transform().localRotation())).y; }
    Models::TopBarModel& TopBar() { return *topBar_.viewModel->Model(); }
};

TEST_F(FPSControllerTest, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // One turn at most is added or removed: -725 becomes -365, which is still outside the range
    // and is clamped to -360.
    const Case cases[] = {{-370.0f, -360.0f, 360.0f, -10.0f}, {370.0f, -360.0f, 360.0f, 10.0f},
                          {80.0f, -60.0f, 60.0f, 60.0f},      {-80.0f, -60.0f, 60.0f, -60.0f},
                          {-725.0f, -360.0f, 360.0f, -360.0f}, {20.0f, -60.0f, 60.0f, 20.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FPSController::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(FPSControllerTest, AFingerHeldWithinTwoPixelsDoesNotTurnTheView) {
    Drag(kCentre, kCentre + glm::vec2(1.5f, 1.5f), 3);
    EXPECT_FLOAT_EQ(aim_->rotationXtemp, 0.0f);
    EXPECT_FLOAT_EQ(aim_->rotationYtemp, 0.0f);
    // The reference point still holds the press position, so moves below the threshold do not
    // shift it.
    EXPECT_FLOAT_EQ(aim_->horizontal, kCentre.x);
    EXPECT_FLOAT_EQ(aim_->vertical, kCentre.y);
}

TEST_F(FPSControllerTest, DraggingInTheMiddleTurnsThePivotAndHidesTheTouchLines) {
    // Switched on beforehand so that the check below sees the line being hidden and not just its
    // initial value.
    TopBar().LeftTouchLine = true;
    Drag(kCentre, kCentre + glm::vec2(20.0f, 0.0f), 4);
    EXPECT_GT(aim_->rotationXtemp, 0.0f);
    EXPECT_GT(PivotYaw(), 0.0f);
    EXPECT_FALSE(TopBar().LeftTouchLine.Value());
    EXPECT_FALSE(TopBar().RightTouchLine.Value());
}

TEST_F(FPSControllerTest, TheLeftEdgeSwingsTowardsTheLowerYawLimitAndShowsTheLeftLine) {
    Drag(kCentre, glm::vec2(40.0f, 960.0f), 10);
    const float firstYaw = PivotYaw();
    EXPECT_LT(firstYaw, 0.0f);
    EXPECT_TRUE(TopBar().LeftTouchLine.Value());
    EXPECT_FALSE(TopBar().RightTouchLine.Value());
    StepFrames(30);  // the finger stays in the zone: the swing goes on at a tenth of the rate
    EXPECT_LT(PivotYaw(), firstYaw);
    // The swing eases towards its limit, so even after 30 more frames the yaw lies short of -60.
    EXPECT_GT(PivotYaw(), -60.0f);

    Drag(glm::vec2(40.0f, 960.0f), kCentre, 4);
    EXPECT_FALSE(TopBar().LeftTouchLine.Value());
}

TEST_F(FPSControllerTest, TheEdgeSwingKeepsThePivotsPitchAndRollInTheEngineEulerOrder) {
    aimPivot_->transform().SetLocalEulerAngles(glm::vec3(20.0f, 0.0f, 30.0f));
    aim_->Speed = 10000.0f;  // the swing's fraction saturates, so one frame lands on its goal
    Drag(kCentre, glm::vec2(40.0f, 960.0f), 1);
    const glm::quat expected = Engine::Transform::EulerToQuat(glm::vec3(20.0f, -60.0f, 30.0f));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(aimPivot_->transform().localRotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(FPSControllerTest, TheRightEdgeShowsTheRightLine) {
    Drag(kCentre, glm::vec2(1050.0f, 960.0f), 10);
    EXPECT_GT(PivotYaw(), 0.0f);
    EXPECT_TRUE(TopBar().RightTouchLine.Value());
    EXPECT_FALSE(TopBar().LeftTouchLine.Value());
}

TEST_F(FPSControllerTest, NothingTurnsWhileTheGateIsShut) {
    // This state lacks the camera part, and the kick has to stand still as well: its decay sits
    // behind the same gate.
    rig_->shotState = ShotState::ShotAnimisReady;
    aim_->stunY = 10.0f;
    Drag(kCentre, kCentre + glm::vec2(30.0f, 0.0f), 4);
    EXPECT_FLOAT_EQ(aim_->rotationXtemp, 0.0f);
    EXPECT_FLOAT_EQ(aim_->stunY, 10.0f);
}

TEST_F(FPSControllerTest, TheKickDecaysByATwentiethPerFrameAndLiftsTheLowerPitchLimit) {
    aim_->stunY = 10.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(aim_->stunY, 9.5f);
    aim_->rotationYtemp = -59.0f;
    Drag(kCentre, kCentre + glm::vec2(0.0f, -3.0f), 1);
    // Drag takes two frames, so 9.5 decays to about 8.57 and the limit lies near -51.4; the target
    // of -59 must have been pushed up.
    EXPECT_GE(aim_->rotationYtemp, -60.0f + aim_->stunY - 0.5f);
}

TEST_F(FPSControllerTest, AReleaseWhileAnInterfaceObjectIsSelectedFiresNoShot) {
    MakeReady();
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    Engine::UI::EventSystem::Current().SetSelectedGameObject(button);
    TapAndRelease();
    EXPECT_EQ(ArrowCount(), 0u);
    EXPECT_FALSE(input_->touchHold);
    // The same tap fires once nothing is selected, which shows that the selection alone caused the
    // refusal.
    Engine::UI::EventSystem::Current().SetSelectedGameObject(nullptr);
    StepSeconds(0.3);
    MakeReady();
    TapAndRelease();
    EXPECT_EQ(ArrowCount(), 1u);
}

TEST_F(FPSControllerTest, ResetZeroesTheSmoothedOffsetsAndKeepsTheTargets) {
    aim_->rotationX = 12.0f;
    aim_->rotationXtemp = 20.0f;
    aim_->FpsControllerReset();
    EXPECT_FLOAT_EQ(aim_->rotationX, 0.0f);
    EXPECT_FLOAT_EQ(aim_->rotationXtemp, 20.0f);
    // Hiding the rig must leave the target angle alone too, so the view can ease back to it.
    characterControl_->SetActive(false);
    EXPECT_FLOAT_EQ(aim_->rotationY, 0.0f);
    EXPECT_FLOAT_EQ(aim_->rotationXtemp, 20.0f);
}

}  // namespace
