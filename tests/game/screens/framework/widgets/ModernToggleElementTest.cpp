/*
 * Steps a toggle's sliding knob frame by frame and checks where the knob stands, which icons show
 * and what the listeners heard. A click starts a slide; past its middle the visuals change and
 * StateChanged fires once, while State() follows only when the slide ends. Set() takes the short
 * way: it stops a running slide, places the knob and announces the state in one call. Each test
 * gets a fresh object tree, built by the member initialisers and wired to the toggle in SetUp.
 */
#include "game/screens/framework/widgets/ModernToggleElement.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

// The switch at 120 frames a second while the game stands paused (time scale 0): a full slide takes 0.25 s,
// that is 30 frames, from the off marker at x = 0 to the on marker at x = 100.
namespace Views {
namespace {

class ModernToggleElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetTimeScale(0.0f);
        toggle->knob = Engine::Handle<Engine::Transform>(&knob->transform());
        toggle->closed = Engine::Handle<Engine::Transform>(&Child("Closed", glm::vec3(0.0f))->transform());
        toggle->opened =
            Engine::Handle<Engine::Transform>(&Child("Opened", glm::vec3(100.0f, 0.0f, 0.0f))->transform());
        toggle->offIcon = Engine::Handle<Engine::GameObject>(offIcon);
        toggle->onIcon = Engine::Handle<Engine::GameObject>(onIcon);
        toggle->offKnob = Engine::Handle<Engine::GameObject>(offKnob);
        toggle->onKnob = Engine::Handle<Engine::GameObject>(onKnob);
        toggle->animationDuration = 0.25f;
        // Gives a known off state before the listener is subscribed, so this call leaves no entry
        // in heard.
        toggle->Set(false);
        toggle->StateChanged.Subscribe(
            CorvaneGames::Pellmark::Callback<bool>([this](bool on) { heard.push_back(on); }));
    }

    // Uses root, so root has to be declared above the members that are initialised through this
    // method.
    Engine::GameObject* Child(const char* name, glm::vec3 localPosition) {
        Engine::GameObject* child = Engine::GameObject::Create(name, &root->transform());
        child->transform().SetLocalPosition(localPosition);
        return child;
    }
    void Click() { Engine::UI::EventSystem::Current().Click(*root); }
    float KnobX() const { return knob->transform().localPosition().x; }
    // Faces and icons all showing `on`.
    bool ShowsState(bool on) const {
        return onKnob->ActiveSelf() == on && offKnob->ActiveSelf() == !on && onIcon->ActiveSelf() == on &&
               offIcon->ActiveSelf() == !on;
    }

    Engine::Runtime runtime;
    Engine::GameObject* root = Engine::GameObject::Create("SoundToggle");
    ModernToggleElement* toggle = root->AddComponent<ModernToggleElement>();
    Engine::GameObject* knob = Child("Knob", glm::vec3(0.0f));
    Engine::GameObject* offKnob = Engine::GameObject::Create("OffKnob", &knob->transform());
    Engine::GameObject* onKnob = Engine::GameObject::Create("OnKnob", &knob->transform());
    Engine::GameObject* offIcon = Child("OffIcon", glm::vec3(0.0f));
    Engine::GameObject* onIcon = Child("OnIcon", glm::vec3(0.0f));
    std::vector<bool> heard;
};

TEST_F(ModernToggleElementTest, AClickSlidesTheKnobOnRealTimeAndSwitchesOnceHalfWay) {
    Click();
    EXPECT_TRUE(toggle->IsSliding());
    EXPECT_FALSE(onIcon->ActiveSelf());
    EXPECT_TRUE(offIcon->ActiveSelf());
    EXPECT_FALSE(toggle->State());

    // 6 of 30 frames give 6/30 * 100 = 20, the position of a linear slide.
    runtime.StepFrames(6);
    EXPECT_NEAR(KnobX(), 20.0f, 1e-3f);
    runtime.StepFrames(8);  // t = 14/30
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(offKnob->ActiveSelf());
    // Half way is frame 15. Checking at 14 and 17 leaves room on both sides, so rounding in the
    // summed frame times cannot decide the result.
    runtime.StepFrames(3);  // t = 17/30: past half way
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(ShowsState(true));
    EXPECT_FALSE(toggle->State());  // stored when the slide ends

    // 6 + 8 + 3 + 14 = 31 frames, one more than the slide needs, so a rounding error cannot leave
    // it unfinished.
    runtime.StepFrames(14);
    EXPECT_FALSE(toggle->IsSliding());
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_EQ(heard, std::vector<bool>{true});

    Click();  // and back
    runtime.StepSeconds(0.5);
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_TRUE(ShowsState(false));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ModernToggleElementTest, ASecondClickDuringTheSlideIsIgnored) {
    Click();
    runtime.StepFrames(5);
    // Neither turns the slide round nor waits its turn: a second later the state is on and one
    // change was heard.
    Click();
    runtime.StepSeconds(1.0);
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ModernToggleElementTest, SetDuringASlideStopsItAndPlacesTheKnobAtOnce) {
    Click();
    runtime.StepFrames(20);  // switched already
    // At 20/30 the listeners have already heard true, so Set has to announce false to take it
    // back.
    toggle->Set(false);
    EXPECT_FALSE(toggle->IsSliding());
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_TRUE(ShowsState(false));
    runtime.StepSeconds(1.0);
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ModernToggleElementTest, SetAlwaysAnnouncesTheState) {
    toggle->Set(false);
    toggle->Set(true);
    // Heard again although nothing changes, since Set does not skip a state it already has.
    toggle->Set(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_TRUE(ShowsState(true));
}

TEST_F(ModernToggleElementTest, ASlideShorterThanHalfAFrameStillSwitchesOnce) {
    toggle->animationDuration = 0.001f;
    Click();
    // A frame lasts 1/120 s, about 0.0083 s, so the first step jumps over both the middle and the
    // end of a 0.001 s slide; the change must still be announced, and once.
    runtime.StepFrames(3);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(ShowsState(true));
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(KnobX(), 100.0f);
}

TEST_F(ModernToggleElementTest, AListenerThatSetsTheStateEndsTheSlide) {
    toggle->StateChanged.Subscribe(CorvaneGames::Pellmark::Callback<bool>([this](bool on) {
        if (on) {
            // Runs inside the announcement made half way. The recording listener was subscribed
            // first, so it notes true before this nested call announces false; afterwards the
            // slide must not go on and store true.
            toggle->Set(false);  // a screen refusing the change
        }
    }));
    Click();
    runtime.StepSeconds(1.0);
    EXPECT_FALSE(toggle->IsSliding());
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Views
