/*
 * Tests how an AnimatedView carries its content, background and screen blocker through a
 * transition. Open shows all three and starts the scale animation; its completion moves the view
 * to open and hides the blocker again. Closing runs the same way and ends with everything hidden.
 * Further tests take away blockers, content root or animation, or kill the tweens, and expect the
 * view to reach its end state all the same.
 */
#include "game/screens/framework/views/AnimatedView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/screens/framework/TestScreens.h"

// Popup transitions on the frame loop (120 frames a second); the game stands paused at time scale 0.
namespace Velden::Views {
namespace {

using Testing::kFrameSec;

class AnimatedViewTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetTimeScale(0.0f); }

    float ContentScale() const { return popup.content->transform().localScale().x; }
    bool Shown(Engine::GameObject* object) const { return object->ActiveSelf(); }

    Engine::Runtime runtime;
    Testing::PopupParts popup = Testing::MakePopup("Popup");
};

TEST_F(AnimatedViewTest, OpensAndClosesWithItsScaleAnimationWhileTheGameIsPaused) {
    // No view model initialises the popup here, so the parts are hidden by hand.
    popup.view->ToggleView(false);
    int opened = 0;
    popup.view->OnOpened([&] { ++opened; });
    popup.view->Open();
    EXPECT_TRUE(Shown(popup.background));
    EXPECT_TRUE(Shown(popup.screenBlocker));
    EXPECT_TRUE(Shown(popup.content));
    EXPECT_EQ(ContentScale(), 0.0f);

    runtime.StepFrames(6);
    // 6 frames are 0.05 s, a progress of 0.05 / 0.12, about 0.417. OutBack overshoots, so the
    // expected scale comes from the ease function instead of a straight line.
    EXPECT_NEAR(ContentScale(),
                Engine::EaseValue(Engine::Ease::OutBack, static_cast<float>(6 * kFrameSec / 0.12)), 1e-4f);
    EXPECT_FALSE(popup.view->CanClose());
    EXPECT_EQ(opened, 0);

    // 15 frames in all make 0.125 s, just beyond the 0.12 s duration.
    runtime.StepFrames(9);
    EXPECT_EQ(ContentScale(), 1.0f);
    EXPECT_TRUE(popup.view->CanClose());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown(popup.screenBlocker));
    EXPECT_TRUE(Shown(popup.background));

    int closed = 0;
    popup.view->OnClosed([&] { ++closed; });
    popup.view->Close();
    EXPECT_TRUE(Shown(popup.screenBlocker));
    runtime.StepFrames(6);
    EXPECT_TRUE(Shown(popup.content));
    EXPECT_TRUE(popup.view->IsActive());
    runtime.StepFrames(9);
    EXPECT_FALSE(Shown(popup.content));
    EXPECT_EQ(ContentScale(), 0.0f);
    EXPECT_FALSE(Shown(popup.background));
    EXPECT_FALSE(Shown(popup.screenBlocker));
    EXPECT_TRUE(popup.view->CanOpen());
    EXPECT_EQ(closed, 1);
}

TEST_F(AnimatedViewTest, OnlyScaledAnimationsStandStillWhileTheGameIsPaused) {
    struct Case {
        bool useTimeScale;
        bool openAfterAFifthOfASecond;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.useTimeScale ? "scaled time" : "real time");
        auto animation = Testing::MakeScale(true);
        // At time scale 0 a scaled animation makes no progress, so 0.2 s later the view is still
        // opening.
        animation->useTimeScale = c.useTimeScale;
        popup.view->SetOpenAnimation(animation);
        popup.view->Open();
        runtime.StepSeconds(0.2);
        EXPECT_EQ(popup.view->CanClose(), c.openAfterAFifthOfASecond);
        // The scaled case leaves the view mid-opening, where ToggleView would be ignored. Ending
        // the tween first lets the toggle close the view for the next case.
        Engine::Tweens::KillAll(true);
        popup.view->ToggleView(false);
    }
}

TEST_F(AnimatedViewTest, AViewWithoutBlockersOpensAndCloses) {
    Testing::PopupParts bare = Testing::MakePopup("Bare", /*withBlockers=*/false);
    bare.view->Open();
    runtime.StepSeconds(0.2);
    EXPECT_TRUE(bare.view->CanClose());
    bare.view->Close();
    runtime.StepSeconds(0.2);
    EXPECT_TRUE(bare.view->CanOpen());
    EXPECT_FALSE(bare.content->ActiveSelf());
}

TEST_F(AnimatedViewTest, ToggleImmediateSetsContentAndBackgroundAndHidesTheScreenBlocker) {
    for (const bool state : {true, false}) {
        SCOPED_TRACE(state);
        // Switched on before each toggle, so that finding it off proves the toggle did it.
        popup.screenBlocker->SetActive(true);
        popup.view->ToggleView(state);
        EXPECT_EQ(Shown(popup.content), state);
        EXPECT_EQ(Shown(popup.background), state);
        EXPECT_FALSE(Shown(popup.screenBlocker));
    }
}

TEST_F(AnimatedViewTest, ScreensMayHoldTheScreenBlocker) {
    popup.view->ToggleScreenBlocker(true);
    EXPECT_TRUE(Shown(popup.screenBlocker));
    popup.view->ToggleScreenBlocker(false);
    EXPECT_FALSE(Shown(popup.screenBlocker));
    Testing::MakePopup("Bare", false).view->ToggleScreenBlocker(true);  // no blocker: nothing to do
}

TEST_F(AnimatedViewTest, AViewLackingAPartLogsAndSwitchesAtOnce) {
    struct Case {
        const char* missing;
        std::string message;
    };
    const Case cases[] = {
        {"contentRoot", "AnimatedView 'Popup' has no contentRoot; it opens without animation"},
        {"openAnimation", "AnimatedView 'Popup' has no openAnimation; it opens without animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Testing::PopupParts broken = Testing::MakePopup("Popup");
        if (std::string(c.missing) == "contentRoot") {
            broken.view->SetContentRoot(nullptr);
        } else {
            broken.view->SetOpenAnimation(nullptr);
        }
        Engine::LogCapture log;
        // No frame is stepped after Open: with a part missing the view logs an error and switches
        // to open within the call, blocker off.
        broken.view->Open();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.message));
        EXPECT_TRUE(broken.view->CanClose());
        EXPECT_FALSE(broken.screenBlocker->ActiveSelf());
    }
}

TEST_F(AnimatedViewTest, AnOpeningCutShortByAKillStillEndsOpen) {
    // Screens may stop every tween of the game while a popup is still growing.
    int opened = 0;
    popup.view->OnOpened([&] { ++opened; });
    popup.view->Open();
    runtime.StepFrames(3);
    // Only 0.025 s of 0.12 s have passed. The kill itself has to complete the opening, since no
    // frame follows; a view left in transition would ignore later requests and keep its blocker
    // up.
    Engine::Tweens::KillAll();
    EXPECT_TRUE(popup.view->CanClose());
    EXPECT_EQ(ContentScale(), 1.0f);
    EXPECT_FALSE(Shown(popup.screenBlocker));
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace Velden::Views
