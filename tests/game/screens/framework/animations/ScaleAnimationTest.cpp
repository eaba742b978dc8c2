/*
 * Checks that a ScaleAnimation scales a transform between 0 and 1, switches its object on or off
 * and reports completion once. The tests call Play, step the runtime partway through or past the
 * tween, and then read scale, active flag or callback count. Time scale is 0 throughout, so the
 * tweens move only because the animation runs on real time by default.
 */
#include "game/screens/framework/animations/ScaleAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velden::Animations {
namespace {

class ScaleAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetTimeScale(0.0f); }

    // Reads x alone; the opening test checks separately that all axes scale alike.
    float Scale() const { return content->transform().localScale().x; }

    Engine::Runtime runtime;
    Engine::GameObject* content = Engine::GameObject::Create("Content");
};

TEST_F(ScaleAnimationTest, DefaultsAreAQuickRealTimeOvershoot) {
    const ScaleAnimation animation;
    EXPECT_FALSE(animation.open);
    EXPECT_FALSE(animation.useTimeScale);
    EXPECT_FLOAT_EQ(animation.duration, 0.12f);
    EXPECT_EQ(animation.easeMode, Engine::Ease::OutBack);
}

TEST_F(ScaleAnimationTest, OpeningActivatesTheContentAndGrowsItFromNothing) {
    content->SetActive(false);
    // A leftover scale of 0.4 shows that Play starts from 0 and not from the current value.
    content->transform().SetLocalScale(glm::vec3(0.4f));
    ScaleAnimation animation;
    animation.open = true;
    animation.duration = 0.25f;
    animation.easeMode = Engine::Ease::Linear;
    int completed = 0;
    animation.Play(content->transform(), [&] { ++completed; });
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(Scale(), 0.0f);
    runtime.StepFrames(15);  // 0.125 s of real time
    EXPECT_NEAR(Scale(), 0.5f, 1e-4f);
    EXPECT_EQ(content->transform().localScale(), glm::vec3(Scale()));
    runtime.StepFrames(15);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(ScaleAnimationTest, ClosingShrinksTheContentAndDeactivatesItBeforeTheCallback) {
    content->transform().SetLocalScale(glm::vec3(0.7f));
    ScaleAnimation animation;
    std::vector<bool> activeInCallback;
    // Recording into a vector checks two things at once: a single entry means one call, and false
    // means the content was already inactive by then.
    animation.Play(content->transform(), [&] { activeInCallback.push_back(content->ActiveSelf()); });
    EXPECT_EQ(Scale(), 1.0f);
    runtime.StepSeconds(0.2);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(activeInCallback, std::vector<bool>{false});
}

TEST_F(ScaleAnimationTest, AnEmptyCallbackIsAllowed) {
    ScaleAnimation animation;
    animation.open = true;
    animation.Play(content->transform(), nullptr);
    runtime.StepSeconds(0.2);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(ScaleAnimationTest, AKillJumpsToTheEndAndCompletesOnce) {
    struct Case {
        bool open;
        bool killCompletes;
        float endScale;
        bool endActive;
    };
    const Case cases[] = {
        {true, false, 1.0f, true},
        {true, true, 1.0f, true},
        {false, false, 0.0f, false},
        {false, true, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", kill completes " << c.killCompletes);
        // The content is shared by the cases and a closing one leaves it inactive, so it is
        // switched on again for the next.
        content->SetActive(true);
        ScaleAnimation animation;
        animation.open = c.open;
        int completed = 0;
        animation.Play(content->transform(), [&] { ++completed; });
        // Four frames are about 0.033 s of the 0.12 s duration, so the kill lands mid-tween.
        runtime.StepFrames(4);
        Engine::Tweens::Kill(&content->transform(), c.killCompletes);
        // Stepping past the normal end would expose a second completion.
        runtime.StepSeconds(0.2);
        EXPECT_EQ(Scale(), c.endScale);
        EXPECT_EQ(content->ActiveSelf(), c.endActive);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(ScaleAnimationTest, DestroyedContentCompletesNothing) {
    ScaleAnimation animation;
    animation.open = true;
    int completed = 0;
    animation.Play(content->transform(), [&] { ++completed; });
    Engine::Destroy(content);
    runtime.StepSeconds(0.2);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace Velden::Animations
