/*
 * Covers the looping pulse that draws attention to a video button: a colour tween on the graphic
 * and a scale tween on its container, each taking 0.5 s one way. Start puts both at their initial
 * values first, Stop returns them to rest, and Show chooses between the two and sets whether the
 * button takes input. The container's transform is what IsPulsing looks at. With the time scale at
 * zero, the pulse must run on real time.
 */
#include "game/screens/framework/animations/RewardedVideoPulse.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The rewarded-video pulse while the game stands paused (time scale 0).
namespace Velden::Animations {
namespace {

constexpr Engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Color kDarkGrey{0.5f, 0.5f, 0.5f, 1.0f};

class RewardedVideoPulseTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetTimeScale(0.0f); }
    float Scale() const { return container->transform().localScale().x; }

    Engine::Runtime runtime;
    // The scale goes on the parent and the colour on the child's image, so the button grows along
    // with its container.
    Engine::GameObject* container = Engine::GameObject::Create("AdButtonContainer");
    Engine::GameObject* buttonObject = Engine::GameObject::Create("AdButton", &container->transform());
    Engine::UI::Image* graphic = buttonObject->AddComponent<Engine::UI::Image>();
    Engine::UI::Button* button = buttonObject->AddComponent<Engine::UI::Button>();
    // In order: the colour at the far end, the scale at the far end, and the colour left behind by
    // Stop.
    const PulseStyle victory{kGreen, 1.2f, kDarkGrey};
};

TEST_F(RewardedVideoPulseTest, PulsesBackAndForthWithoutEnd) {
    RewardedVideoPulse::Start(*graphic, container->transform(), victory);
    EXPECT_EQ(graphic->color(), RewardedVideoPulse::kStartColor);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(RewardedVideoPulse::IsPulsing(container->transform()));

    runtime.StepFrames(60);  // 0.5 s: at the far end
    EXPECT_NEAR(graphic->color().r, 0.0f, 1e-4f);
    EXPECT_NEAR(graphic->color().g, 1.0f, 1e-4f);
    EXPECT_NEAR(Scale(), 1.2f, 1e-4f);
    runtime.StepFrames(60);  // and back
    // After 120 frames the pulse has gone out and back, so red is at the start colour's 0.75 again
    // and the scale at 1.
    EXPECT_NEAR(graphic->color().r, 0.75f, 1e-4f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // Ten more round trips of one second each, to show that the loop count is not limited.
    runtime.StepSeconds(10.0);
    EXPECT_TRUE(RewardedVideoPulse::IsPulsing(container->transform()));
}

TEST_F(RewardedVideoPulseTest, StartingAgainRestartsOnePulseFromACleanState) {
    RewardedVideoPulse::Start(*graphic, container->transform(), victory);
    // 0.25 s, part of the way out, so neither colour nor scale is at its start when the second
    // Start comes.
    runtime.StepFrames(30);
    RewardedVideoPulse::Start(*graphic, container->transform(), victory);
    EXPECT_EQ(graphic->color(), RewardedVideoPulse::kStartColor);
    EXPECT_EQ(Scale(), 1.0f);
    // One colour and one scale tween; a restart that kept the old pair would give 4.
    EXPECT_EQ(Engine::Tweens::Manager().ActiveCount(), 2);
}

TEST_F(RewardedVideoPulseTest, StoppingResetsOnlyARunningPulse) {
    // A colour that neither the style nor the pulse uses, so any reset would show.
    graphic->SetColor(Engine::Color::kRed);
    RewardedVideoPulse::Stop(*graphic, container->transform(), victory);
    EXPECT_EQ(graphic->color(), Engine::Color::kRed);  // nothing was pulsing: the colour stays

    RewardedVideoPulse::Start(*graphic, container->transform(), victory);
    runtime.StepFrames(30);
    RewardedVideoPulse::Stop(*graphic, container->transform(), victory);
    // The rest colour, not the start colour: stopping leaves the button looking switched off.
    EXPECT_EQ(graphic->color(), kDarkGrey);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Engine::Tweens::Manager().ActiveCount(), 0);
}

TEST_F(RewardedVideoPulseTest, TheButtonPulsesAndTakesInputExactlyWhileAVideoCanBeWatched) {
    // The sequence covers a first start, a stop while pulsing and a start after a stop, all on the
    // same button.
    for (const bool canWatch : {true, false, true}) {
        SCOPED_TRACE(canWatch);
        RewardedVideoPulse::Show(canWatch, *button, *graphic, container->transform(), victory);
        EXPECT_EQ(button->interactable(), canWatch);
        EXPECT_EQ(RewardedVideoPulse::IsPulsing(container->transform()), canWatch);
    }
}

}  // namespace
}  // namespace Velden::Animations
