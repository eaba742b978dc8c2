/*
 * Follows an arrow from release to the nocking of the next one, covering ammunition, reloads,
 * refused releases, the aim ray and slow motion. Most tests use the animator-driven bow of the
 * shared rig, and the last group runs the base bow on legacy clips. A release passes the holder's
 * gates, which charge the rig's counter, and then the bow's own checks, which decide whether an
 * arrow appears. The bow's Clip changes later, at nocking, so the two counters may differ. In
 * gunState, 0 is ready, 1 cooling down and 4 reloading.
 */
#include "game/combat/player/Gun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "game/flow/services/PlayerData.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

class GunTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        Activate();
        StepSeconds(0.5);  // past the first fire interval
    }

    // An accepted release through the holder, then one more frame.
    void Release() {
        MakeReady();
        holder_->Shoot();
        StepFrames(1);
    }
};

TEST_F(GunTest, StartLoadsTheStoredArrowsIntoBothCountersAndTheTopBar) {
    EXPECT_EQ(bow_->Clip, 8);
    EXPECT_FLOAT_EQ(rig_->gunClipControl, 8.0f);
    EXPECT_EQ(BulletText(), "x8");
    EXPECT_EQ(BulletSubject(), 8);
    EXPECT_EQ(Gun::gun(), bow_);
    EXPECT_EQ(holder_->CurrentGun.Get(), bow_);
}

TEST_F(GunTest, ATouchReleaseAtAReadyStopFiresOneArrowAndTheBowNocksTheNextAfterItsCooldown) {
    AddTarget("Human", 10.0f);
    MakeReady();
    TapAndRelease();

    EXPECT_EQ(ArrowCount(), 1u);
    EXPECT_EQ(bow_->gunState, 1);
    EXPECT_EQ(bow_->AmmoIn, 0);
    EXPECT_EQ(bow_->Clip, 8);  // the clip drops when the next arrow is nocked
    // The rig's counter is charged at the release, so until the next arrow is nocked it reads one
    // less than the bow's Clip.
    EXPECT_FLOAT_EQ(rig_->gunClipControl, 7.0f);
    // An accepted release takes away bow control and the shot state, which closes the gates until
    // they are set again.
    EXPECT_FALSE(rig_->isGunControl);
    EXPECT_EQ(rig_->shotState, ShotState::ShotisNotReady);
    EXPECT_EQ(BulletText(), "x8");
    // An aim ray that meets a target hides the first-person rig, which pauses the bow's cycle.
    EXPECT_FALSE(characterControl_->ActiveSelf());

    characterControl_->SetActive(true);
    StepSeconds(0.9);
    EXPECT_EQ(bow_->Clip, 7);
    EXPECT_EQ(bow_->AmmoIn, 1);
    EXPECT_EQ(bow_->gunState, 0);
    EXPECT_EQ(BulletText(), "x7");
    EXPECT_EQ(BulletSubject(), 8);  // the subject moves at a release only
}

TEST_F(GunTest, EightArrowsThenNoneAndAnEmptyReserveLosesTheLevelOnce) {
    // With a target to hit, the arrows stay in the scene; those shot into the void are removed
    // after about a second and would spoil the count of 8.
    AddTarget("Human", 10.0f);
    // No reserve and no infinite ammunition, so the empty clip cannot refill and the ninth release
    // meets Clip 0.
    bow_->AmmoPack = 0;
    bow_->InfinityAmmo = false;
    for (int i = 0; i < 9; ++i) {
        Release();
        // Each hit hides the rig, and a hidden bow does not advance its cooldown.
        characterControl_->SetActive(true);
        StepSeconds(1.0);
    }
    EXPECT_EQ(ArrowCount(), 8u);
    EXPECT_EQ(bow_->Clip, 0);
    EXPECT_FLOAT_EQ(rig_->gunClipControl, -1.0f);  // every accepted release costs one, also the refused one
    ASSERT_FALSE(outcomes_.empty());
    EXPECT_FALSE(outcomes_.front());
    EXPECT_EQ(DefeatText(), "Out Of Arrow");
}

TEST_F(GunTest, AnEmptyClipWithNothingNockedReloadsThroughTheReloadState) {
    bow_->ClipSize = 5;
    bow_->Clip = 0;
    bow_->AmmoIn = 0;
    StepFrames(2);
    EXPECT_EQ(bow_->gunState, 4);
    // Long enough for the one-second reload state and the nocking after it: Clip goes 0 to 5, then
    // 4 with one arrow on the string.
    StepSeconds(1.5);
    // Refilled to the clip size, then the next arrow is nocked from it.
    EXPECT_EQ(bow_->gunState, 0);
    EXPECT_EQ(bow_->Clip, 4);
    EXPECT_EQ(bow_->AmmoIn, 1);
    EXPECT_EQ(BulletText(), "x4");
    EXPECT_TRUE(outcomes_.empty());
}

TEST_F(GunTest, WithoutAReserveAnEmptyClipDoesNotReload) {
    // The setup differs from the reload test in the missing reserve, which is what must keep the
    // bow in state 0.
    bow_->InfinityAmmo = false;
    bow_->AmmoPack = 0;
    bow_->Clip = 0;
    bow_->AmmoIn = 0;
    StepSeconds(1.5);
    EXPECT_EQ(bow_->gunState, 0);
    EXPECT_EQ(bow_->Clip, 0);
}

TEST_F(GunTest, EachGateRefusesTheReleaseWithoutCost) {
    struct Case {
        const char* name;
        std::function<void()> breakGate;
    };
    const Case cases[] = {
        {"no bow control", [this] { rig_->isGunControl = false; }},
        {"first-person rig hidden", [this] { characterControl_->SetActive(false); }},
        {"arrow model hidden", [this] { dummyArrow_->SetActive(false); }},
        {"camera not blended in", [this] { rig_->shotState = ShotState::ShotAnimisReady; }},
        {"draw not done", [this] { rig_->shotState = ShotState::FpsisReady; }},
    };
    for (const Case& c : cases) {
        // Restores what the previous case broke, so each release is refused by a single closed
        // gate.
        MakeReady();
        c.breakGate();
        holder_->Shoot();
        StepFrames(1);
        EXPECT_EQ(ArrowCount(), 0u) << c.name;
        EXPECT_FLOAT_EQ(rig_->gunClipControl, 8.0f) << c.name;
    }
}

TEST_F(GunTest, ASecondReleaseInsideTheFireIntervalCreatesNoArrowButCostsOne) {
    Release();
    ASSERT_EQ(ArrowCount(), 1u);
    StepSeconds(0.1);
    // The gates are open again, so the holder charges the counter, 8 to 6 over two releases, while
    // the bow refuses because of its fire interval.
    Release();
    EXPECT_EQ(ArrowCount(), 1u);
    EXPECT_FLOAT_EQ(rig_->gunClipControl, 6.0f);
}

TEST_F(GunTest, ABowWithoutAnArrowTemplateRefusesTheReleaseAndSaysSoOnce) {
    bow_->Bullets.reset();
    Release();
    Release();
    EXPECT_EQ(ArrowCount(), 0u);
    EXPECT_EQ(bow_->AmmoIn, 1);  // the nocked arrow is not spent on nothing
    EXPECT_EQ(bow_->gunState, 0);
    const std::vector<std::string> errors = Log().Texts(Engine::LogLevel::Error);
    // Stops the test on an empty list, because front() below needs an element; two refused
    // releases must leave one message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("no arrow template"), std::string::npos) << errors.front();
}

TEST_F(GunTest, AShotIntoTheVoidKeepsTheRigAndRemovesTheArrowLater) {
    BuildDirector();
    StepFrames(1);
    // No target stands ahead, so the aim ray meets nothing and the rig stays visible.
    Release();
    EXPECT_TRUE(characterControl_->ActiveSelf());
    EXPECT_TRUE(bow_->_isInfinity);
    ASSERT_EQ(ArrowCount(), 1u);
    StepSeconds(0.3);
    EXPECT_FALSE(bow_->_isInfinity);
    EXPECT_EQ(ArrowCount(), 1u);
    StepSeconds(1.1);
    EXPECT_EQ(ArrowCount(), 0u);
}

TEST_F(GunTest, TheAimRayRecordsAnExplosiveTargetAndAShotIntoTheVoidKeepsThatRecord) {
    Engine::GameObject* barrel = AddTarget("ExplosionObject", 12.0f);
    Release();
    EXPECT_TRUE(bow_->explosionState);
    // The ray stops at the near face: 12 to the centre less half of the box's size of 2.
    EXPECT_FLOAT_EQ(bow_->_distance, 11.0f);
    EXPECT_FALSE(bow_->_isInfinity);

    Engine::Destroy(barrel);
    characterControl_->SetActive(true);
    StepSeconds(1.0);
    Release();
    EXPECT_TRUE(bow_->_isInfinity);
    // A miss leaves the last hit's record in place, so explosionState and _distance describe the
    // barrel even after it is gone; _isInfinity tells the two cases apart.
    EXPECT_TRUE(bow_->explosionState);
    EXPECT_FLOAT_EQ(bow_->_distance, 11.0f);
}

TEST_F(GunTest, LevelStartAfterAPaidContinueGivesThreeMoreArrowsOnce) {
    // The stored 8 arrows plus 3 give 11. The reset clears the flag, so the second reset returns
    // to 8.
    defeat_.viewModel->Model()->AdSuccess = true;
    bow_->GunReset();
    EXPECT_EQ(bow_->Clip, 11);
    EXPECT_FLOAT_EQ(rig_->gunClipControl, 11.0f);
    EXPECT_FALSE(defeat_.viewModel->Model()->AdSuccess);
    EXPECT_EQ(BulletText(), "x11");
    EXPECT_EQ(BulletSubject(), 11);
    bow_->GunReset();
    EXPECT_EQ(bow_->Clip, 8);
}

TEST_F(GunTest, SlowMotionStretchesTheCooldownAndHoldsTheBowPitchAtHalf) {
    Release();
    Engine::Time::SetTimeScale(0.05f);
    // The cooldown runs on scaled time and is far from over here; the pitch stays at 0.5 and does
    // not follow the time scale down to 0.05.
    StepSeconds(1.0);  // 0.05 s of game time
    EXPECT_EQ(bow_->gunState, 1);
    EXPECT_FLOAT_EQ(bow_->audiosource->pitch, 0.5f);
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.0);
    EXPECT_EQ(bow_->gunState, 0);
    EXPECT_FLOAT_EQ(bow_->audiosource->pitch, 1.0f);
}

// The base bow cycle on legacy clips (a bow without a state machine).
class GunLegacyCycleTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("OldBow", nullptr, false);
        clips_ = object->AddComponent<Engine::Animation>();
        clips_->AddClip("Idle", 1.0f, true);
        clips_->AddClip("Shoot", 0.2f);
        clips_->AddClip("Bolt", 0.3f);
        clips_->AddClip("Reload", 1.0f);
        bow_ = object->AddComponent<Gun>();
        // Clips and template are set while the object is inactive, so the bow finds both when it
        // wakes.
        bow_->Bullets = PlayerCombatTesting::ArrowTemplate();
        object->SetActive(true);
        StepSeconds(0.5);
    }

    Engine::Animation* clips_ = nullptr;
    Gun* bow_ = nullptr;
};

TEST_F(GunLegacyCycleTest, AReleasePlaysShootThenTheCooldownNocksWithTheBoltClip) {
    // This bow is fired directly, without holder or rig, so no gate or rig counter takes part.
    bow_->Clip = 3;
    bow_->Shoot();
    EXPECT_TRUE(clips_->IsPlaying("Shoot"));
    EXPECT_EQ(bow_->gunState, 1);
    StepSeconds(0.9);
    // Nocked at once: the arrow is ready while the bolt clip plays.
    EXPECT_EQ(bow_->Clip, 2);
    EXPECT_EQ(bow_->AmmoIn, 1);
    EXPECT_EQ(bow_->gunState, 0);
    EXPECT_EQ(clips_->clip, "Bolt");
}

TEST_F(GunLegacyCycleTest, AnEmptyClipReloadsWithTheReloadClip) {
    bow_->ClipSize = 4;
    bow_->Clip = 0;
    bow_->AmmoIn = 0;
    StepFrames(2);
    EXPECT_EQ(bow_->gunState, 4);
    EXPECT_TRUE(clips_->IsPlaying("Reload"));
    StepSeconds(1.0);
    EXPECT_EQ(bow_->Clip, 3);  // refilled, then the next arrow nocked
    EXPECT_EQ(bow_->AmmoIn, 1);
}

TEST_F(GunLegacyCycleTest, WithoutItsClipsTheBaseCycleDoesNothing) {
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    Gun* bare = object->AddComponent<Gun>();
    // The string is empty and the clip is not, but with no clips to drive the cycle no arrow may
    // move from one to the other.
    bare->AmmoIn = 0;
    bare->Clip = 5;
    StepSeconds(0.5);
    EXPECT_EQ(bare->Clip, 5);
    EXPECT_EQ(bare->gunState, 0);
}

}  // namespace
