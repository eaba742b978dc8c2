/*
 * Runs the tween shortcuts for transforms, images and canvas groups inside a real frame loop,
 * where the tweens advance as part of each runtime step. The tests set up a component, start
 * tweens on it, step a number of frames and compare the component's properties with values worked
 * out from the frame time. They also cover what the bare manager cannot show: time scale, the
 * place of tweens within a frame, and the destruction of an animated object.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The shortcuts over engine objects, driven by the runtime's frame loop (120 frames a second).
namespace Engine {
namespace {

// Must match the step of the runtime's loop, because expected values are worked out from it.
constexpr float kFrame = 1.0f / 120.0f;

// Starts a tween in its first Update and records when the tween writes and when LateUpdate reads.
class TweenProbe : public Behaviour {
    ENGINE_COMPONENT(TweenProbe)
    std::vector<std::string>* log = nullptr;
    float value = 0.0f;

protected:
    void Update() override {
        // Frame 1 only, so that a single tween is started however many frames run. The log pointer
        // has to be set before that frame.
        if (Time::FrameCount() == 1) {
            Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnUpdate([this] { log->push_back("tween"); });
        }
    }
    // The comparison prints as 1 or 0: "late 1" means the tween had already written when
    // LateUpdate ran.
    void LateUpdate() override { log->push_back("late " + std::to_string(value > 0.0f)); }
};

class TweensTest : public ::testing::Test {
protected:
    // Declared first, so the runtime is up before the object is created and is torn down after the
    // other members.
    Runtime runtime;
    GameObject* object = GameObject::Create("Target");
    Transform& transform = object->transform();
};

TEST_F(TweensTest, PopupScaleRunsOnRealTimeWhileTheGameIsPaused) {
    struct Case {
        bool ignoreTimeScale;
        float expectedAfterSixFrames;
    };
    const Case cases[] = {
        {true, EaseValue(Ease::OutBack, 6 * kFrame / 0.12f)},
        {false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ignoreTimeScale ? "unscaled" : "scaled");
        Time::SetTimeScale(0.0f);
        transform.SetLocalScale(glm::vec3(0.0f));
        int completed = 0;
        Tweens::ScaleTo(transform, 1.0f, 0.12f)
            .SetEase(Ease::OutBack)
            .SetUpdate(c.ignoreTimeScale)
            .OnComplete([&] { ++completed; });
        runtime.StepFrames(6);
        EXPECT_NEAR(transform.localScale().x, c.expectedAfterSixFrames, 1e-4f);
        EXPECT_EQ(transform.localScale().x, transform.localScale().z);
        // Sixteen frames make 0.133 s, past the 0.12 s duration, so the unscaled tween has
        // completed while the scaled one has not moved.
        runtime.StepFrames(10);
        EXPECT_EQ(completed, c.ignoreTimeScale ? 1 : 0);
        if (c.ignoreTimeScale) {
            EXPECT_EQ(transform.localScale(), glm::vec3(1.0f));
        }
        // The scaled tween is still waiting and its callback refers to this pass's local counter,
        // so it must end before the counter goes out of scope.
        Tweens::KillAll();
    }
}

TEST_F(TweensTest, ValuesAreWrittenInTheTweenPhaseBeforeLateUpdate) {
    std::vector<std::string> log;
    object->AddComponent<TweenProbe>()->log = &log;
    // A single step is enough: a tween started in Update already plays in the tween phase of that
    // frame.
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"tween", "late 1"}));
}

TEST_F(TweensTest, ShortcutsAreBoundToTheirObjectForQueriesAndKills) {
    auto* image = object->AddComponent<UI::Image>();
    Tweens::LocalMoveTo(transform, {10.0f, 0.0f, 0.0f}, 1.0f);
    Tweens::ColorTo(*image, Color::kGreen, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&transform));
    EXPECT_TRUE(Tweens::IsTweening(image));
    // The two tweens animate one game object, but each is bound to its own component. Killing by
    // transform therefore counts 1 and spares the colour.
    EXPECT_EQ(Tweens::Kill(&transform), 1);
    EXPECT_FALSE(Tweens::IsTweening(&transform));
    EXPECT_TRUE(Tweens::IsTweening(image));
}

TEST_F(TweensTest, TweenOfADestroyedObjectIsDroppedWithoutCallbacks) {
    int callbacks = 0;
    GameObject* coin = GameObject::Create("Coin");
    Transform* coinTransform = &coin->transform();
    Tweens::MoveTo(*coinTransform, {5.0f, 5.0f, 0.0f}, 1.0f)
        .OnUpdate([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    runtime.Step();
    EXPECT_EQ(callbacks, 1);
    Destroy(coin);  // the object lives until the end of this frame, so the tween still moves it once
    runtime.Step();
    EXPECT_EQ(callbacks, 2);
    // 200 frames are about 1.67 s, beyond the tween's one second, so a surviving tween would have
    // raised the count through its completion.
    runtime.StepFrames(200);
    EXPECT_EQ(callbacks, 2);
    // The object is gone by now, and its pointer serves just as a key to look up.
    EXPECT_FALSE(Tweens::IsTweening(coinTransform));
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

TEST_F(TweensTest, PulseGoesBackAndForthForever) {
    // A rewarded-video button: grey to green and scale to 1.2 over 0.5 s, endless yoyo, InOutSine.
    auto* image = object->AddComponent<UI::Image>();
    image->SetColor(Color(0.75f, 0.75f, 0.75f, 1.0f));
    Tweens::ColorTo(*image, Color::kGreen, 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true);
    Tweens::ScaleTo(transform, 1.2f, 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true);
    runtime.StepFrames(60);  // one way
    EXPECT_NEAR(image->color().r, 0.0f, 1e-4f);
    EXPECT_NEAR(transform.localScale().x, 1.2f, 1e-4f);
    runtime.StepFrames(90);  // back, then half way out again
    // 90 frames are 0.75 s: 0.5 s back and 0.25 s out. InOutSine is 0.5 at its middle, so red is
    // half of 0.75 and the scale is 1 + 0.2 / 2.
    EXPECT_NEAR(image->color().r, 0.375f, 1e-3f);
    EXPECT_NEAR(transform.localScale().x, 1.1f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(image));
}

TEST_F(TweensTest, FadesFillAndRotation) {
    auto* group = object->AddComponent<UI::CanvasGroup>();
    auto* image = object->AddComponent<UI::Image>();
    image->SetFillAmount(0.2f);
    Tweens::FadeTo(*group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::FadeTo(*image, 0.5f, 0.5f).SetEase(Ease::Linear);
    Tweens::FillAmountTo(*image, 0.8f, 0.5f).SetEase(Ease::Linear);
    Tweens::RotateTo(transform, {0.0f, -27.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // 0.25 s is half of the 0.5 s tweens: alpha goes 1 to 0.5 on the group and 1 to 0.75 on the
    // image, and the fill 0.2 to 0.5. The two image tweens run side by side without disturbing
    // each other.
    runtime.StepFrames(30);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    runtime.StepFrames(100);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->fillAmount(), 0.8f);
    // Angles are read back as positive degrees, so -27 appears as 360 - 27 = 333.
    EXPECT_NEAR(transform.eulerAngles().y, 333.0f, 1e-2f);
}

}  // namespace
}  // namespace Engine
