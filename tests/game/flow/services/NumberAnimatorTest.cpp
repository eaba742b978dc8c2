/*
 * Checks an animator that counts a number towards a target on a text label over a duration in
 * seconds. InitializeValue shows a number at once, while UpdateValue starts a count that advances
 * as frames are stepped. The tests compare Value() with the label's text at points along the way,
 * including after a restart and after the label is gone.
 */
#include "game/flow/services/NumberAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Utilities::NumberAnimator;

class NumberAnimatorTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        label_ = Engine::GameObject::Create("Coins")->AddComponent<Engine::UI::Text>();
    }

    Engine::UI::Text* label_ = nullptr;
};

TEST_F(NumberAnimatorTest, DefaultFormatterGroupsThousands) {
    EXPECT_EQ(NumberAnimator::DefaultFormatter(1234567), "1,234,567");
    EXPECT_EQ(NumberAnimator::DefaultFormatter(-1000), "-1,000");
    EXPECT_EQ(NumberAnimator::DefaultFormatter(12), "12");
}

TEST_F(NumberAnimatorTest, AnimatesInRealTimeAndARestartContinuesFromTheShownValue) {
    NumberAnimator animator(*label_, 1.0f);
    animator.InitializeValue(1000);
    EXPECT_EQ(label_->text(), "1,000");
    // With game time stopped, progress can only come from real time. Half of the one second takes
    // 1000 to about 1500; the tolerance of 20 allows for frame steps.
    Engine::Time::SetTimeScale(0.0f);
    animator.UpdateValue(2000);
    StepSeconds(0.5);
    const int midway = animator.Value();
    EXPECT_NEAR(midway, 1500, 20);
    EXPECT_EQ(label_->text(), NumberAnimator::DefaultFormatter(midway));

    // The new count runs from about 1500 down to 0 over a full second, so 0.5 s later it stands
    // near 750, and another 0.6 s carries it past the end.
    animator.UpdateValue(0);
    EXPECT_EQ(animator.Value(), midway);  // cut where it stood, not completed
    StepSeconds(0.5);
    EXPECT_NEAR(animator.Value(), midway / 2, 20);
    StepSeconds(0.6);
    EXPECT_EQ(animator.Value(), 0);
    EXPECT_EQ(label_->text(), "0");
    EXPECT_FALSE(animator.IsAnimating());
}

TEST_F(NumberAnimatorTest, ZeroDurationShowsTheTargetAtTheFirstStepWithItsFormatter) {
    NumberAnimator animator(*label_, 0.0f, [](int value) { return std::to_string(value) + "%"; });
    animator.UpdateValue(75);
    // Even a zero duration needs one frame before the label is read.
    StepFrames(1);
    EXPECT_EQ(label_->text(), "75%");
}

TEST_F(NumberAnimatorTest, EveryKindOfLabelIsWritten) {
    auto* world = Engine::GameObject::Create("Floating")->AddComponent<Engine::UI::WorldText>();
    auto* rich = Engine::GameObject::Create("Rich")->AddComponent<Engine::UI::RichText>();
    NumberAnimator onWorld(*world, 0.0f);
    NumberAnimator onRich(*rich, 0.0f);
    // No frame is stepped here, because InitializeValue writes straight to the label.
    onWorld.InitializeValue(2500);
    onRich.InitializeValue(42);
    EXPECT_EQ(world->text(), "2,500");
    EXPECT_EQ(rich->text(), "42");
}

TEST_F(NumberAnimatorTest, ALabelDestroyedMidwayIsLeftAlone) {
    auto animator = std::make_unique<NumberAnimator>(*label_, 1.0f);
    animator->UpdateValue(10);
    // The count goes on without its label: 1.2 s outlasts the 1 s duration and the value still
    // reaches 10. The two frames after the reset would expose a tween that outlived its animator.
    Engine::Destroy(&label_->gameObject());
    StepSeconds(1.2);
    EXPECT_EQ(animator->Value(), 10);
    animator.reset();  // its tween goes with it
    StepFrames(2);
}

}  // namespace
}  // namespace GameFlowTesting
