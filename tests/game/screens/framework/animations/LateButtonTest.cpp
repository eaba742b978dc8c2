/*
 * Follows a button that is hidden at once, waits on a routine owned by a host, then grows in over
 * 0.1 s. The time scale is zero throughout, so progress can come from real time alone. Frames last
 * 1/120 s, which lets the tests stop just before and just after each change.
 */
#include "game/screens/framework/animations/LateButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/screens/framework/TestScreens.h"

// Late buttons while the game stands paused (time scale 0): the delay and the pop-in run on real time.
namespace Velden::Animations {
namespace {

using Testing::kFrameSec;

// An empty component whose job is to own the waiting routine.
class Host final : public Engine::Behaviour {
    ENGINE_COMPONENT(Host)
};

class LateButtonTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetTimeScale(0.0f); }
    float Scale() const { return button->transform().localScale().x; }

    // Declared before the objects so that it is constructed ahead of them and destroyed after
    // them.
    Engine::Runtime runtime;
    Host* host = Engine::GameObject::Create("ViewModel")->AddComponent<Host>();
    Engine::GameObject* button = Engine::GameObject::Create("ContinueButton");
};

TEST_F(LateButtonTest, HiddenAtOnceThenPopsInAfterItsDelay) {
    // Left running, this would keep pulling the scale towards 3 against the new pop-in; Schedule
    // has to end it.
    Engine::Tweens::ScaleTo(button->transform(), 3.0f, 10.0f)
        .SetUpdate(true);  // an earlier pop-in still running
    LateButton::Schedule(*host, *button, 2.0f);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(Engine::Tweens::IsTweening(&button->transform()));

    // 239 of the 240 frames in two seconds, so the button must still be hidden.
    runtime.StepSeconds(2.0 - kFrameSec);
    EXPECT_FALSE(button->ActiveSelf());
    runtime.StepFrames(2);  // the wait ends; the tween has taken its first step
    ASSERT_TRUE(button->ActiveSelf());
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    runtime.StepSeconds(0.1);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(LateButtonTest, GrowsFromNothingWithAnOvershoot) {
    button->SetActive(false);
    LateButton::Grow(*button);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(Scale(), 0.0f);
    runtime.StepFrames(6);
    // Six frames are 0.05 s, half of the 0.1 s growth, where the standard out-back curve is at
    // about 1.09, above the final size.
    EXPECT_NEAR(Scale(), Engine::EaseValue(Engine::Ease::OutBack, static_cast<float>(6 * kFrameSec / 0.1)),
                1e-4f);
    EXPECT_GT(Scale(), 1.0f);
    runtime.StepFrames(6);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(LateButtonTest, TheWaitEndsWithItsHostAndAGoneButtonIsLeftAlone) {
    LateButton::Schedule(*host, *button, 1.0f);
    // Deactivating the host ends its routine, so the button stays hidden even after the delay has
    // passed.
    host->gameObject().SetActive(false);
    runtime.StepSeconds(1.5);
    EXPECT_FALSE(button->ActiveSelf());

    host->gameObject().SetActive(true);
    LateButton::Schedule(*host, *button, 1.0f);
    // The host lives on here, so the wait runs to its end and has to notice that the button is
    // gone.
    Engine::Destroy(button);
    runtime.StepSeconds(1.5);  // nothing to grow, nothing breaks
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

}  // namespace
}  // namespace Velden::Animations
