/*
 * Shows a tutorial overlay with four hints and checks which one is visible as cover stops, aiming
 * and camera changes arrive. Some tests call the overlay's methods directly, others go through the
 * camera director, which has to reach the same overlay through its static accessor. The visible
 * hint, tutState and allClosed are checked together, since they describe one state.
 */
#include "game/combat/tutorial/KestanTutorialBehaviour.h"

#include <gtest/gtest.h>

#include "game/flow/services/PlayerData.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

class KestanTutorialBehaviourTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        Activate();
        // The director is built once the rig is active and gets a frame to start before the enemy
        // and the overlay appear.
        BuildDirector();
        StepFrames(1);
        AddEnemy("Soldier", glm::vec3(0.0f, 0.0f, 20.0f));
        // The overlay stays inactive until its four hint fields are set, so the component never
        // wakes with null hints.
        Engine::GameObject* overlay = Engine::GameObject::Create("Overlay", nullptr, false);
        tutorial_ = overlay->AddComponent<KestanTutorialBehaviour>();
        hold_ = Hint(*overlay, "Hold");
        look_ = Hint(*overlay, "LookAround");
        find_ = Hint(*overlay, "Find");
        release_ = Hint(*overlay, "Release");
        tutorial_->holdAnimation = hold_;
        tutorial_->lookAroundAnimation = look_;
        tutorial_->EnemyFindAnimation = find_;
        tutorial_->releaseAnimation = release_;
        overlay->SetActive(true);
    }

    static Engine::GameObject* Hint(Engine::GameObject& overlay, const char* name) {
        return Engine::GameObject::Create(name, &overlay.transform());
    }

    // Which hints are shown: hold, look around, find, release.
    std::string Shown() const {
        // One letter per hint at a fixed position and a dash for a hidden one: "-L--" means that
        // only look around is shown. ActiveSelf reads the hint's own flag, not that of its parent.
        std::string shown;
        shown += hold_->ActiveSelf() ? 'H' : '-';
        shown += look_->ActiveSelf() ? 'L' : '-';
        shown += find_->ActiveSelf() ? 'F' : '-';
        shown += release_->ActiveSelf() ? 'R' : '-';
        return shown;
    }

    KestanTutorialBehaviour* tutorial_ = nullptr;
    Engine::GameObject* hold_ = nullptr;
    Engine::GameObject* look_ = nullptr;
    Engine::GameObject* find_ = nullptr;
    Engine::GameObject* release_ = nullptr;
};

TEST_F(KestanTutorialBehaviourTest, TheOverlayIsTheLiveOneUntilDisposed) {
    EXPECT_EQ(KestanTutorialBehaviour::_KestanTutorial(), tutorial_);
    tutorial_->Dispose();
    StepFrames(1);
    EXPECT_EQ(KestanTutorialBehaviour::_KestanTutorial(), nullptr);
}

TEST_F(KestanTutorialBehaviourTest, ACoverStopShowsTheHoldHint) {
    tutorial_->Initialize();
    EXPECT_EQ(Shown(), "----");
    EXPECT_TRUE(tutorial_->allClosed);
    tutorial_->onStart();
    EXPECT_EQ(Shown(), "H---");
    EXPECT_EQ(tutorial_->tutState, TutorialState::_isClick);
    EXPECT_FALSE(tutorial_->allClosed);
}

TEST_F(KestanTutorialBehaviourTest, AimingAtNothingShowsLookAroundAtOnceAndFindTheEnemyAfterThreeSeconds) {
    tutorial_->onStart();
    for (int frame = 0; frame < 10; ++frame) {
        tutorial_->OnAim(false);
        StepFrames(1);
    }
    EXPECT_EQ(Shown(), "-L--");
    EXPECT_EQ(tutorial_->tutState, TutorialState::_isHold);
    // With the 10 frames before, this makes 370 calls without a target; at 120 frames a second
    // that is about 3.08 s, just past the three second limit.
    for (int frame = 0; frame < 360; ++frame) {
        tutorial_->OnAim(false);
        StepFrames(1);
    }
    EXPECT_TRUE(tutorial_->enemyFind);
    EXPECT_EQ(Shown(), "--F-");

    tutorial_->OnAim(true);
    // No frame is stepped after OnAim(true): the release hint replaces the find hint within the
    // call itself.
    EXPECT_EQ(Shown(), "---R");
    EXPECT_EQ(tutorial_->tutState, TutorialState::_isRelease);
}

TEST_F(KestanTutorialBehaviourTest, TheDirectorDrivesTheOverlayAndACloseChaseClosesIt) {
    director_->FpsCamEffect();
    StepFrames(1);
    EXPECT_EQ(Shown(), "-L--");  // nothing under the crosshair
    AddTarget("Human", 10.0f);
    StepFrames(1);
    EXPECT_EQ(Shown(), "---R");

    director_->CloseVirtualCams();
    director_->FullFollowCamera->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Shown(), "----");
    EXPECT_TRUE(tutorial_->allClosed);

    director_->StartCoroutine(director_->CoverStopCamEffect(0.1f));
    // The coroutine is given 0.1 s, so 0.2 s covers its delay and the hint that follows.
    StepSeconds(0.2);
    EXPECT_EQ(Shown(), "H---");
}

TEST_F(KestanTutorialBehaviourTest, AFinishedTutorialIgnoresTheDirector) {
    // The done flag is stored before Initialize, and from then on neither the director nor a
    // direct onStart may show a hint.
    Models::PlayerData::SetDidKestanTutorial(true);
    tutorial_->Initialize();
    director_->FpsCamEffect();
    StepFrames(5);
    tutorial_->onStart();
    EXPECT_EQ(Shown(), "----");
}

}  // namespace
