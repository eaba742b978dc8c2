/*
 * Flies arrows through small physics scenes and checks what each one strikes, what it reports and
 * where it ends up. A test places enemies, zoned boxes or plain walls, launches an arrow, steps
 * the runtime, and reads the arrow along with the score, aim and camera state. Step times follow
 * from speed and distance: an arrow at the helper's default 100 units per second needs 0.3 s for
 * 30 units. Arrows that may be removed during a test are held by handle, since a raw pointer would
 * dangle. The second half adds gravity and checks how an arrow predicts and locks its target.
 */
#include "game/combat/arrow/AsBullet.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/AsEnvironment.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/arrow/AsHoldrakeManager.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/camera/AsActionCamera.h"
#include "game/combat/camera/AsActionPreset.h"
#include "game/combat/hits/Hit_Normal.h"
#include "game/flow/services/PlayerData.h"

namespace CombatTesting {
namespace {

class AsBulletTest : public CombatTestFixture {
protected:
    // A static box with a plain zone.
    Engine::GameObject* MakeBox(const char* name, glm::vec3 position, const char* tag = "Untagged") {
        Engine::GameObject* box = Engine::GameObject::Create(name);
        box->SetTag(tag);
        box->transform().SetPosition(position);
        // Thin along the flight, so every stretch the sweep covers starts outside it.
        box->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(2.0f, 2.0f, 0.2f));
        // This component makes the box a zone an arrow can stick in. The walls in later tests
        // leave it out and count as plain scenery.
        box->AddComponent<Hit_Normal>();
        return box;
    }
};

// The expected values are totals after one arrow of damage 10 against 100 hit points. The head
// takes triple damage (100 - 30 = 70), the body the plain amount (100 - 10 = 90).
struct ZoneCase {
    const char* name;
    float height;
    int expectedHp;
    int expectedHeadMoney;
    int expectedHeadShots;
};

class AsBulletZoneTest : public AsBulletTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(AsBulletZoneTest, TheSweepStrikesTheZoneOnItsPathAndSticks) {
    const ZoneCase& c = GetParam();
    MakeDirector();
    MakeAim();
    MakeBow(5);
    Enemy enemy = MakeEnemy({0, 0, 30});
    AsBullet* arrow = MakeArrow({0, c.height, 0}, 10);
    Engine::Handle<AsBullet> arrowHandle(arrow);
    // The enemy stands 30 units away, about 0.3 s of flight, so the hit and its reports are done
    // by now.
    StepSeconds(0.5);

    EXPECT_EQ(enemy.damage->hp, c.expectedHp);
    EXPECT_EQ(Victory().HeadMoney.Value(), c.expectedHeadMoney);
    EXPECT_EQ(Models::PlayerData::ArrowHeadShotCount(), c.expectedHeadShots);
    // Must come before the raw pointer is read again: if the arrow had been removed, the lines
    // below would touch freed memory.
    ASSERT_TRUE(arrowHandle);
    EXPECT_TRUE(arrow->hited);
    // A kinematic body is no longer moved by forces, so the arrow follows the zone it is parented
    // to.
    EXPECT_TRUE(arrow->rigidBodyComp->isKinematic());
    // Head money is expected only in the head case, so it also tells which zone the arrow must be
    // stuck in.
    Engine::GameObject* zoneObject = c.expectedHeadMoney > 0 ? &enemy.head->gameObject() : &enemy.body->gameObject();
    EXPECT_EQ(arrow->transform().parent(), &zoneObject->transform());
    // The camera director heard of the impact on a human: it shows the struck enemy.
    EXPECT_TRUE(director_->followEnd);
    EXPECT_EQ(AsBulletHiter::CameraHitEvent().SubscriberCount(), 1u);
    EXPECT_TRUE(director_->EnemyShowDead->gameObject().ActiveSelf());
    EXPECT_EQ(BulletText(), "x4");
    // It flies on no more: no miss is declared later.
    StepSeconds(2.0);
    EXPECT_FALSE(AimReset());
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Zones, AsBulletZoneTest,
                         ::testing::Values(ZoneCase{"head", 1.5f, 70, 100, 1}, ZoneCase{"body", 0.5f, 90, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsBulletTest, TheFirstRayStrikesAZoneWithinTwentyUnitsBeforeTheFirstFrame) {
    Enemy enemy = MakeEnemy({0, 0, 12});
    AsBullet* arrow = MakeArrow({0, 1.5f, 0}, 10);
    // At 100 units per second the arrow would need 0.12 s to reach the enemy, so a hit after one
    // frame can only come from the ray cast at launch.
    StepFrames(1);
    EXPECT_TRUE(arrow->firsthited);
    EXPECT_EQ(enemy.damage->hp, 70);
    EXPECT_FALSE(arrow->targetLocked);
}

TEST_F(AsBulletTest, AZoneOutsideTheLaunchConeIsNeverStruck) {
    Enemy enemy = MakeEnemy({10, 0, 0.5f});
    AsBullet* arrow = MakeArrow({0, 0.5f, 0}, 10, 50.0f);
    // The launch line along z has to be fixed before the velocity is turned, or the enemy would
    // lie straight ahead.
    StepFrames(1);
    // Turned sideways after launch: the sweep meets the zone, but it lies 90 degrees off the launch line.
    arrow->rigidBodyComp->SetVelocity({50, 0, 0});
    // Homing steers by changing the velocity and could undo the turn just made.
    arrow->Homing = false;
    StepSeconds(0.5);
    EXPECT_EQ(enemy.damage->hp, 100);
    EXPECT_FALSE(arrow->hited);
}

// The targets stand in flight order: player at 24, ally at 27, enemy at 34. Reaching the ally
// proves that the player's box was passed. The enemy is within the 0.6 s of flight, so its full
// hit points show that the arrow did no harm after the ally.
TEST_F(AsBulletTest, PlayerCollidersArePassedAndAStruckAllyLosesTheLevelAndZeroesTheDamage) {
    MakeBox("Rig", {0, 0.5f, 24}, "Player");
    MakeBox("Hostage", {0, 0.5f, 27}, "Ally");
    Enemy enemy = MakeEnemy({0, 0, 34});
    AsBullet* arrow = MakeArrow({0, 0.5f, 0}, 10);
    StepSeconds(0.6);
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_EQ(arrow->Damage, 0);
    EXPECT_EQ(enemy.damage->hp, 100);
}

TEST_F(AsBulletTest, ASweepAcceptsEveryColliderOnItsStretchNearestFirstAndEachOnce) {
    // Two plain zones one behind the other inside one physics step's stretch.
    MakeBox("Near", {0, 0, 25});
    MakeBox("Far", {0, 0, 28});
    // At 400 units per second the 3 units between the boxes take 0.0075 s, which is how both can
    // fall into one sweep.
    AsBullet* arrow = MakeArrow({0, 0, 0}, 10, 400.0f);
    StepSeconds(0.2);
    // Only one entry is certain, because the arrow sticks in the first box.
    ASSERT_GE(arrow->hittedList.size(), 1u);
    EXPECT_EQ(arrow->hittedList[0]->gameObject().Name(), "Near");
    // The first one stuck the arrow; a collider never shows twice.
    for (size_t i = 0; i < arrow->hittedList.size(); ++i)
        for (size_t j = i + 1; j < arrow->hittedList.size(); ++j)
            EXPECT_NE(arrow->hittedList[i].Get(), arrow->hittedList[j].Get());
}

// The checks bracket each delay. The miss falls between 0.75 s and 0.85 s. The cover-stop view is
// still hidden at 0.85 s and shown at 1.15 s. The arrow is there at 1.15 s and gone at 1.95 s, one
// second after the miss having passed.
TEST_F(AsBulletTest, AMissResetsTheAimAndTheEnemiesAndRemovesTheArrowOneSecondLater) {
    MakeDirector();
    MakeAim();
    Enemy enemy = MakeEnemy({40, 0, 0});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    Engine::Handle<AsBullet> arrow(MakeArrow({0, 0, 0}, 10));
    StepSeconds(0.75);
    EXPECT_FALSE(AimReset());
    StepSeconds(0.1);
    EXPECT_TRUE(AimReset());
    // The cover-stop view 0.2 s after the miss.
    EXPECT_FALSE(CoverStopShown());
    StepSeconds(0.3);
    EXPECT_TRUE(CoverStopShown());
    EXPECT_TRUE(arrow);
    StepSeconds(0.8);
    EXPECT_FALSE(arrow);
}

TEST_F(AsBulletTest, DuringAFullFollowSomethingAheadRestartsTheMissTimer) {
    MakeDirector();
    MakeAim();
    SetFullFollow(true);
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 15});
    wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4.0f, 4.0f, 1.0f));
    Engine::Handle<AsBullet> arrow(MakeArrow({0, 0, 0}, 10, 1.0f));
    StepSeconds(2.0);
    // An ordinary flight is declared a miss by 0.85 s. Here 2 s have gone by without one, because
    // the wall is ahead and the follow is on.
    EXPECT_FALSE(AimReset());
    EXPECT_TRUE(arrow);
    SetFullFollow(false);
    // With the follow off, the timer runs out. The wait covers both the miss and the further
    // second until removal.
    StepSeconds(2.5);
    EXPECT_TRUE(AimReset());
    EXPECT_FALSE(arrow);
}

// The target carries a zone, so the chase must outlast the time after which an ordinary flight is
// a miss. The next test repeats the flight with a wall that has no zone and expects the miss.
TEST_F(AsBulletTest, ACloseChasedArrowReachesATargetFarBeyondTwentyUnits) {
    MakeDirector();
    MakeAim();
    SetFullFollow(true);
    Engine::GameObject* far = MakeBox("Far", {0, 0, 60});
    // The close chase's slowest speed: 16 units flown after 0.8 s, 44 still to go.
    AsBullet* arrow = MakeArrow({0, 0, 0}, 10, 5.0f);
    Engine::Handle<AsBullet> arrowHandle(arrow);
    StepSeconds(12.5);
    ASSERT_TRUE(arrowHandle);
    EXPECT_TRUE(arrow->hited);
    EXPECT_EQ(arrow->transform().parent(), &far->transform());
    EXPECT_FALSE(AimReset());
}

// Distance and speed are those of the test above, so the missing zone component decides the
// outcome. A wall at 15 units did hold the timer back earlier; at 60 units plain scenery does not.
TEST_F(AsBulletTest, ACloseChasedArrowHeadingForPlainSceneryBeyondTwentyUnitsIsAMiss) {
    MakeDirector();
    MakeAim();
    SetFullFollow(true);
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 60});
    wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4.0f, 4.0f, 1.0f));
    Engine::Handle<AsBullet> arrow(MakeArrow({0, 0, 0}, 10, 5.0f));
    StepSeconds(1.0);
    EXPECT_TRUE(AimReset());
    // Together 2.1 s, enough for a miss within the first second plus the one second until removal.
    StepSeconds(1.1);
    EXPECT_FALSE(arrow);
}

TEST_F(AsBulletTest, DoubleShotCountCountsTheLiveEnemiesOnTheShotLine) {
    MakeEnemy({0, 0, 10});
    MakeEnemy({0, 0, 20});
    Enemy dead = MakeEnemy({0, 0, 30});
    dead.damage->hp = 0;
    MakeEnemy({5, 0, 25});  // off the line
    StepSeconds(0.05);  // the death runs at the physics step after the hit points ran out
    ASSERT_TRUE(dead.damage->IsDead());
    AsBullet* arrow = MakeArrow({0, 1, 0}, 10);
    // The enemies at 10 and 20 count. The dead one at 30 and the one 5 units to the side do not.
    EXPECT_EQ(arrow->DoubleShotCount({0, 1, 0}, {0, 0, 1}, 200.0f), 2);
    EXPECT_EQ(arrow->hitcount, 2);
    // Nobody stands behind the arrow. The 0 also shows that hitcount is replaced by each call and
    // not added to.
    EXPECT_EQ(arrow->DoubleShotCount({0, 1, 0}, {0, 0, -1}, 200.0f), 0);
    EXPECT_EQ(arrow->hitcount, 0);
}

TEST_F(AsBulletTest, ADoubleKillPassesThroughTheFirstEnemyAndSticksInTheSecond) {
    // Exactly as many hit points as the arrow does damage, so the first hit kills.
    Enemy first = MakeEnemy({0, 0, 30}, 10);
    Enemy second = MakeEnemy({0, 0, 45});
    EnemyManager::Instance()->enemyList = {Engine::Handle<Engine::GameObject>(first.root),
                                           Engine::Handle<Engine::GameObject>(second.root)};
    AsBullet* arrow = MakeArrow({0, 0.5f, 0}, 10);
    // Taken before the first step, so the arrow carries hitcount 2 into its flight.
    arrow->DoubleShotCount({0, 1, 0}, {0, 0, 1}, 200.0f);
    ASSERT_EQ(arrow->hitcount, 2);
    StepSeconds(0.8);
    EXPECT_TRUE(first.damage->m_isDead);
    EXPECT_EQ(Victory().OneShotMoney.Value(), 150);
    EXPECT_TRUE(arrow->doubleshot);
    // The second enemy loses the full 10, so passing through the first costs the arrow no damage.
    EXPECT_EQ(second.damage->hp, 90);
    EXPECT_EQ(arrow->transform().parent(), &second.body->transform());
}

TEST_F(AsBulletTest, TheTriggerSphereWakesTheEnemiesExceptForAStealthArrow) {
    for (ArrowType type : {ArrowType::DefaultArrow, ArrowType::StealthArrow}) {
        Enemy enemy = MakeEnemy({1.0f, 0, 12});
        EnemyManager::Instance()->enemyList = {Engine::Handle<Engine::GameObject>(enemy.root)};
        // It passes above the enemy's shoulder: the sweep meets nothing, the sphere does.
        MakeArrow({0, 2.5f, 0}, 10, 100.0f, {0, 0, 1}, type);
        // Long enough for the miss and the removal a second later, so the first arrow is gone
        // before the second one is launched.
        StepSeconds(2.0);
        const bool woken = enemy.controller->_enemyState == EnemyStates::OnFire;
        EXPECT_EQ(woken, type == ArrowType::DefaultArrow) << static_cast<int>(type);
        // Removal is deferred, and the frame after it clears the scene so the stealth case meets
        // only its own enemy.
        Engine::Destroy(enemy.root);
        StepFrames(1);
    }
}

TEST_F(AsBulletTest, ALaunchWithoutAHitClearsTheStoredHitFlagAndBecomesTheCurrentArrow) {
    // Set beforehand, since the check below would otherwise pass without the launch clearing
    // anything.
    Models::PlayerData::SetISBulletHitted(true);
    AsBullet* arrow = MakeArrow({0, 0, 0}, 10);
    StepFrames(1);
    EXPECT_FALSE(Models::PlayerData::ISBulletHitted());
    EXPECT_EQ(AsBullet::Instance(), arrow);
    EXPECT_EQ(arrow->pointShoot, glm::vec3(0.0f));
    EXPECT_NEAR(arrow->initialVelocity.z, 100.0f, 1e-3f);
    // Re-parented under the level, so it goes with it.
    EXPECT_EQ(arrow->transform().parent(), &level_->transform());
}

}  // namespace
}  // namespace CombatTesting

namespace CombatTesting {
namespace {

// Prediction needs arrows that fall, so this fixture builds its own instead of using the shared
// launch helper.
class AsBulletPredictionTest : public CombatTestFixture {
protected:
    Engine::GameObject* TallZone(const char* name, float z) {
        Engine::GameObject* zone = Engine::GameObject::Create(name);
        zone->transform().SetPosition({0, 0, z});
        // Six units tall, so a falling arrow still meets it. The slowest case flies 22 units at 40
        // per second, 0.55 s, and under ordinary gravity of 9.81 drops about 1.5 units, within the
        // 3 below the centre.
        zone->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(2.0f, 6.0f, 0.2f));
        zone->AddComponent<Hit_Normal>();
        return zone;
    }

    AsBullet* GravityArrow() {
        // Created inactive so the body and the muzzle velocity are in place before activation.
        // Activation already picks up the action preset and the wind; the launch itself waits for
        // the first frame.
        Engine::GameObject* object = Engine::GameObject::Create("Arrow", nullptr, false);
        object->AddComponent<Engine::Rigidbody>();  // uses gravity
        AsBullet* arrow = object->AddComponent<AsBullet>();
        arrow->MuzzleVelocity = 100.0f;
        object->SetActive(true);
        return arrow;
    }
};

TEST_F(AsBulletPredictionTest, WithoutAnActionCameraTheLockStandsOnTheLastZoneAlongThePath) {
    TallZone("Near", 25);
    Engine::GameObject* far = TallZone("Far", 35);
    AsBullet* arrow = GravityArrow();
    StepFrames(1);
    // Both zones lie on the path, and the lock passes over the nearer one at 25 for the one at 35.
    EXPECT_EQ(arrow->targetLocked.Get(), far);
}

TEST_F(AsBulletPredictionTest, WithAnActionCameraThePredictionStopsAtTheFirstZoneAndReportsIt) {
    Engine::GameObject* near = TallZone("Near", 25);
    TallZone("Far", 35);
    // Differs per zone, so finding 7 in the preset later shows that the near zone supplied it.
    near->GetComponent<Hit_Normal>()->BaseActionDistance = 7.0f;
    AsActionCamera* camera = Engine::GameObject::Create("ActionCamera")->AddComponent<AsActionCamera>();
    AsActionPreset* preset = Engine::GameObject::Create("Preset")->AddComponent<AsActionPreset>();
    camera->ActionPresets = {Engine::Handle<AsActionPreset>(preset)};
    StepFrames(1);  // the preset finds its camera
    AsBullet* arrow = GravityArrow();
    // The arrow took the preset, which handed the camera the arrow.
    EXPECT_EQ(arrow->actionPreset.Get(), preset);
    EXPECT_EQ(camera->CurrentBullet.Get(), &arrow->gameObject());
    StepFrames(1);
    EXPECT_EQ(arrow->targetLocked.Get(), near);
    // Detected first: the camera looks out for the near zone, at the zone's distance.
    EXPECT_TRUE(camera->Detected);
    EXPECT_EQ(camera->TargetShouldHit.Get(), near);
    EXPECT_FLOAT_EQ(preset->BaseDistance, 7.0f);
    // So far the hit is only predicted; the arrow has not reached the zone.
    EXPECT_FALSE(camera->HitTarget);
    // The zone is 25 units away, a flight of about 0.25 s.
    StepSeconds(0.5);
    // The sweep's hit on the locked zone is reported too, and the arrow sticks there.
    EXPECT_TRUE(camera->HitTarget);
    EXPECT_EQ(arrow->transform().parent(), &near->transform());
}

struct LockCase {
    float speed;
    float distance;
};

class AsBulletLockPointTest : public AsBulletPredictionTest, public ::testing::WithParamInterface<LockCase> {};

// A fast arrow carried past its lock point by one physics step still strikes the thin zone it flew through,
// although homing then turns its velocity back.
TEST_P(AsBulletLockPointTest, AStepPastTheLockPointStrikesTheZoneItFlewThrough) {
    const LockCase& c = GetParam();
    Engine::GameObject* zone = TallZone("Zone", c.distance);
    AsBullet* arrow = GravityArrow();
    // Still in time although the arrow is active, because the speed is read at launch in the frame
    // below.
    arrow->MuzzleVelocity = c.speed;
    StepFrames(1);
    // Without the lock, homing would have no point to turn back to and the case would prove
    // nothing.
    ASSERT_EQ(arrow->targetLocked.Get(), zone);
    // The flight time plus a margin: for 22 units at 40 per second that is 0.55 + 0.2 = 0.75 s.
    StepSeconds(c.distance / c.speed + 0.2);
    EXPECT_TRUE(arrow->hited);
    EXPECT_EQ(arrow->transform().parent(), &zone->transform());
}

// Speed and distance vary together so that the step crossing the lock point ends at differing
// depths behind the zone. The flight times run from 0.25 s to 0.55 s.
INSTANTIATE_TEST_SUITE_P(SpeedsAndDistances, AsBulletLockPointTest,
                         ::testing::Values(LockCase{40, 22}, LockCase{60, 31}, LockCase{75, 25.5f}, LockCase{100, 25},
                                           LockCase{100, 47}));

TEST_F(AsBulletPredictionTest, TheEnvironmentsWindReachesTheArrow) {
    // Kept inactive until the environment and the manager are both on the object, so neither
    // starts without the other or before the wind is set.
    Engine::GameObject* scene = Engine::GameObject::Create("Kit", nullptr, false);
    scene->AddComponent<AsEnvironment>()->WindSpeed = {1, 0, 0};
    scene->AddComponent<AsHoldrakeManager>();
    scene->SetActive(true);
    AsBullet* arrow = GravityArrow();
    // No frame has been stepped, so the arrow must have taken the wind while being activated. The
    // kit therefore has to be active before the arrow is made.
    EXPECT_EQ(arrow->WindSpeed, glm::vec3(1, 0, 0));
}

}  // namespace
}  // namespace CombatTesting
