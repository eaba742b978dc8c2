/*
 * Checks how the camera director moves between third-person, aiming, chase, dead-enemy and
 * cover-stop views, and what each move does to the rig, the enemy and the time scale. A shot event
 * picks a chase view, a hit event ends it, and blend completion decides whether the rig may use
 * its bow. Most tests hand these events to the director directly; one flies a real arrow into an
 * enemy instead. Since effects run over time, the tests step the clock and check the state just
 * before and after a change is due.
 */
#include "game/combat/camera/CameraFollow.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/hits/Hit_Body.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

class CameraFollowTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        Activate();
        BuildDirector();
        StepFrames(1);
        enemy_ = AddEnemy("Soldier", glm::vec3(0.0f, 0.0f, 20.0f));
        // Gives the enemy a known speed, so a chase that slows it can be told from one that leaves
        // it at 3.
        enemy_->GetComponent<Engine::SplineFollower>()->speed = 3.0f;
        arrow_ = Engine::GameObject::Create("FlyingArrow");
    }

    float EnemySpeed() const { return enemy_->GetComponent<Engine::SplineFollower>()->speed; }

    // The arguments fill the event's fields in order; the fourth is fixed at false, the sixth at
    // 1, and the arrow is the shared one from the set-up.
    CameraFollow::CameraEventArgs Shot(bool human, bool follow, bool explosion, int hitCount, float distance) {
        return {human, follow, explosion, false, int32_t{hitCount}, int32_t{1}, distance, arrow_};
    }

    Engine::GameObject* enemy_ = nullptr;
    Engine::GameObject* arrow_ = nullptr;
};

TEST_F(CameraFollowTest, TheThirdPersonViewIsUpAfterStartUp) {
    EXPECT_TRUE(director_->TpsActive());
    EXPECT_FALSE(director_->FpsActive());
    EXPECT_TRUE(mainCamera_->Enabled());
    EXPECT_EQ(director_->TPSFollowCamera->follow.Get(), &rigRoot_->transform());
}

TEST_F(CameraFollowTest, TheBowIsReadyOnlyWhenTheFirstPersonBlendHasFinished) {
    director_->FpsCamEffect();
    EXPECT_TRUE(director_->FpsActive());
    EXPECT_FALSE(director_->TpsActive());
    StepSeconds(1.0);
    // After 1 s the aim view is on but the 2 s blend is only half done, so the bow must not be
    // usable yet.
    EXPECT_FALSE(rig_->isGunControl);
    EXPECT_FALSE(HasShotBits(rig_->shotState, ShotState::FpsisReady));
    StepSeconds(1.5);  // the brain's 2 s blend, seen by the watcher's 0.1 s poll
    EXPECT_TRUE(rig_->isGunControl);
    EXPECT_TRUE(HasShotBits(rig_->shotState, ShotState::FpsisReady));
    EXPECT_EQ(animation_->triggerState, "Fps");
}

TEST_F(CameraFollowTest, BlendCompletionSetsTheBowControlFromTheViewThatIsLive) {
    struct Case {
        const char* name;
        std::function<void()> show;
        bool gunControl;
    };
    const Case cases[] = {
        {"cover stop", [this] { coverGroup_->gameObject().SetActive(true); }, true},
        {"third person", [this] { director_->TPSFollowCamera->gameObject().SetActive(true); }, false},
        {"close chase", [this] { director_->FullFollowCamera->gameObject().SetActive(true); }, false},
        {"distant chase", [this] { director_->HalfFollowCamera->gameObject().SetActive(true); }, false},
        {"first person", [this] { director_->FPSCamera->gameObject().SetActive(true); }, true},
    };
    for (const Case& c : cases) {
        // Closes the view left on by the previous case, so that the one shown next is the only one
        // the director can find live.
        director_->CloseVirtualCams();
        // Starts from the opposite value; otherwise a call that wrote nothing would still pass.
        rig_->isGunControl = !c.gunControl;
        c.show();
        // Called directly in place of a finished blend, so no time has to be stepped.
        director_->Closed();
        EXPECT_EQ(rig_->isGunControl, c.gunControl) << c.name;
    }
}

TEST_F(CameraFollowTest, AShotPicksTheChaseByTarget) {
    struct Case {
        const char* name;
        CameraFollow::CameraEventArgs values;
        bool closeChase;
        float bulletSpeed;
        float enemySpeed;
    };
    // A human gets the close chase when it is asked for or when two are in line; an explosive
    // object gets it without either. Close chase speed depends on distance: 8 gives 5, 15 gives 15
    // and 40 gives 20. In the distant chase the arrow keeps 60 and the enemy its 3.
    const Case cases[] = {
        {"human, one in line, no chase asked", Shot(true, false, false, 1, 15.0f), false, 60.0f, 3.0f},
        {"human, two in line, far", Shot(true, false, false, 2, 15.0f), true, 15.0f, 0.05f},
        {"human, chase asked, near", Shot(true, true, false, 1, 8.0f), true, 5.0f, 0.05f},
        {"human, far beyond 20", Shot(true, true, false, 1, 40.0f), true, 20.0f, 0.05f},
        {"explosive object", Shot(false, false, true, 0, 8.0f), true, 5.0f, 0.1f},
        {"wall", Shot(false, false, false, 0, 8.0f), false, 60.0f, 3.0f},
    };
    for (const Case& c : cases) {
        // The cases share one enemy and one director, so the slowed speed and the cleared flag of
        // the previous case are put back first.
        enemy_->GetComponent<Engine::SplineFollower>()->speed = 3.0f;
        director_->followEnd = true;
        director_->ShootFollowEventControl(c.values);
        EXPECT_FALSE(director_->followEnd) << c.name;
        EXPECT_EQ(director_->FullFollowActive(), c.closeChase) << c.name;
        EXPECT_EQ(director_->HalfFollowActive(), !c.closeChase) << c.name;
        EXPECT_FLOAT_EQ(director_->_bulletSpeed, c.bulletSpeed) << c.name;
        EXPECT_FLOAT_EQ(EnemySpeed(), c.enemySpeed) << c.name;
    }
}

TEST_F(CameraFollowTest, TheCloseChaseLooksAtTheArrowFromTheTopOrbit) {
    director_->ShootFollowEventControl(Shot(true, true, false, 1, 8.0f));
    EXPECT_EQ(director_->FullFollowCamera->follow.Get(), &arrow_->transform());
    EXPECT_EQ(director_->FullFollowCamera->lookAt.Get(), &arrow_->transform());
    EXPECT_FLOAT_EQ(director_->FullFollowCamera->yAxisValue, 1.0f);
}

TEST_F(CameraFollowTest, SlowMotionFromAKillRecoversToNormalSpeedIn285SecondsOfRealTime) {
    director_->DoSlowMotion(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.05f);
    // The fixed step shrinks with the scale: 0.02 times 0.05 is 0.001.
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.001f);
    // The scale has 0.95 to regain in 2.85 s, so at 2.8 s it is just below 1, and at 2.9 s it is
    // back at 1 and the flag is cleared.
    StepSeconds(2.8);
    EXPECT_TRUE(director_->SlowMotion);
    EXPECT_LT(Engine::Time::TimeScale(), 1.0f);
    EXPECT_GT(Engine::Time::TimeScale(), 0.95f);
    StepSeconds(0.1);
    EXPECT_FALSE(director_->SlowMotion);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(CameraFollowTest, DoSlowMotionWithFalseChangesNothing) {
    director_->DoSlowMotion(false);
    EXPECT_FALSE(director_->SlowMotion);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(CameraFollowTest, AWallHitWithTheFingerLiftedFramesTheNextEnemyFromTheCoverStop) {
    // Marks the arrow's flight as over before the hit is reported.
    director_->followEnd = true;
    // This event and the one in the held-finger test differ only in the fourth field, which is
    // true here and false there.
    director_->ShootHitEventControl({true, false, false, true, false});
    StepSeconds(0.6);
    EXPECT_TRUE(director_->CoverStopActive());
    ASSERT_EQ(coverGroup_->targets.size(), 2u);
    EXPECT_EQ(coverGroup_->targets[0].target.Get(), &rigRoot_->transform());
    // With the rig at weight 0 and the enemy at 1, the group is centred on the enemy alone; about
    // 5 s later the enemy's weight is back at 0.
    EXPECT_FLOAT_EQ(coverGroup_->targets[0].weight, 0.0f);
    EXPECT_EQ(coverGroup_->targets[1].target.Get(), &enemy_->transform());
    EXPECT_FLOAT_EQ(coverGroup_->targets[1].weight, 1.0f);
    StepSeconds(5.1);
    EXPECT_FLOAT_EQ(coverGroup_->targets[1].weight, 0.0f);
}

TEST_F(CameraFollowTest, AWallHitWhileTheFingerIsHeldGoesStraightBackToAiming) {
    rig_->isGunControl = false;  // the held touch must not open the aim view by itself
    Engine::Input::PressPointer(glm::vec2(540.0f, 960.0f));
    StepFrames(2);
    // Stops here if the touch was not registered, since the rest would then no longer test a held
    // finger.
    ASSERT_TRUE(rig_->touchHold);
    director_->followEnd = true;
    director_->ShootHitEventControl({true, false, false, false, false});
    StepSeconds(0.6);
    EXPECT_TRUE(director_->FpsActive());
    EXPECT_FALSE(director_->CoverStopActive());
    EXPECT_TRUE(characterControl_->ActiveSelf());
}

TEST_F(CameraFollowTest, AKillShowsTheDeadEnemyViewOverTheChase) {
    director_->ShootFollowEventControl(Shot(true, true, false, 1, 8.0f));
    // The chase has to be running first: the kill must both show the dead enemy's view and take
    // the arrow away from the chase camera.
    director_->ShootHitEventControl({false, false, false, true, false});
    EXPECT_TRUE(CameraFollow::IsOn(director_->EnemyShowDead.Get()));
    EXPECT_EQ(director_->EnemyShowDead->lookAt.Get(), &enemy_->transform());
    EXPECT_FALSE(director_->FullFollowCamera->follow);
}

// A body shot that leaves the enemy standing ends like a shot into a wall: the rig gets its bow back.
TEST_F(CameraFollowTest, ABodyShotThatLeavesTheEnemyAliveGivesTheBowBack) {
    // No hp is set, so the expected 90 and 80 below rest on the holder starting at 100.
    auto* damage = enemy_->AddComponent<DamageManager>();
    Engine::GameObject* body = Engine::GameObject::Create("Body", &enemy_->transform());
    body->SetTag("Human");
    body->transform().SetPosition(glm::vec3(0.0f, 0.5f, 20.0f));
    body->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.8f, 1.0f, 0.5f));
    body->AddComponent<Engine::Rigidbody>();
    body->AddComponent<Hit_Body>();
    StepFrames(1);

    // The second shot shows that the first one left the director and the rig able to go through
    // the whole cycle again.
    for (int shot = 1; shot <= 2; ++shot) {
        // Taken away before each shot so that finding it true at the end proves the director gave
        // it back.
        rig_->isGunControl = false;
        Engine::GameObject* arrow = Engine::GameObject::Create("Arrow", nullptr, false);
        arrow->SetTag("As_Arrow");
        arrow->transform().SetPosition(glm::vec3(0.0f, 0.5f, -10.0f));
        arrow->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        arrow->AddComponent<AsBullet>()->Damage = 10;
        arrow->SetActive(true);
        // The bow's shot event for a human target: the distant chase.
        director_->ShootFollowEventControl({true, false, false, false, int32_t{1}, int32_t{1}, 30.0f, arrow});
        // Checked before time moves on, because the later check that this view is off means little
        // unless it was on.
        ASSERT_TRUE(director_->HalfFollowActive());
        StepSeconds(1.0);
        // The arrow starts 30 units from the enemy and has 1 s to reach it; a miss stops the test
        // here, before the camera checks.
        ASSERT_EQ(damage->hp, 100 - 10 * shot) << shot;
        StepSeconds(3.0);
        EXPECT_FALSE(director_->HalfFollowActive()) << shot;
        EXPECT_TRUE(director_->CoverStopActive()) << shot;
        EXPECT_TRUE(rig_->isGunControl) << shot;
        // Gives the cover stop time to run on before the next arrow is fired.
        StepSeconds(3.0);
    }
}

TEST_F(CameraFollowTest, TheCoverStopEffectWithExactlyOneWaitsForTheLandingAndTheLift) {
    struct Case {
        float time;
        bool waitsForLanding;
    };
    // Exactly 1 is a special value that waits for the landing; 1.0001 is almost the same delay but
    // opens the view by itself, so by 1.2 s only the second case shows it.
    for (const Case& c : {Case{1.0f, true}, Case{1.0001f, false}}) {
        director_->CloseVirtualCams();
        director_->followEnd = false;
        director_->StartCoroutine(director_->CoverStopCamEffect(c.time));
        StepSeconds(1.2);
        EXPECT_EQ(director_->CoverStopActive(), !c.waitsForLanding) << c.time;
        // Reporting the landing releases the waiting case, while the other case must simply stay
        // open.
        director_->followEnd = true;
        StepSeconds(1.2);
        EXPECT_TRUE(director_->CoverStopActive()) << c.time;
        // Lets the effect run on before the next case closes the views and starts another one.
        StepSeconds(6.0);
    }
}

TEST_F(CameraFollowTest, TheRigsArrowsGoneWithEnemiesLeftLosesTheLevelAtTheNextView) {
    // No arrows are left while the enemy from the set-up still stands, which is what turns the
    // next view into a defeat.
    rig_->gunClipControl = 0.0f;
    director_->StartCoroutine(director_->TpsCamOpen(0.0f, {}, {}));
    // No frame is stepped in between, so the loss has to be reported in the part of the coroutine
    // that runs as soon as it is started.
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_.front());
    EXPECT_EQ(DefeatText(), "Out Of Arrow");
}

}  // namespace
