/*
 * Places barrels, characters and loose objects at chosen distances, sets off explosions and checks
 * who is hurt, what is freed and what is counted. Barrels are set off by an arrow hit or by
 * calling Explode directly, alone or as members of a group that holds its blast back. Two further
 * tests cover props that react to damage or contact: an obstacle that falls and a rotator that
 * stops.
 */
#include "game/combat/props/ExplosionObjects.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/props/ExplosionMulti.h"
#include "game/combat/props/FallingObstacles.h"
#include "game/combat/props/Rotator.h"
#include "game/flow/services/PlayerData.h"

namespace CombatTesting {
namespace {

class ExplosionObjectsTest : public CombatTestFixture {
protected:
    // Both radius fields get the same value, so one distance decides everything a barrel affects.
    // With the defaults that is 5 units, at a power of 50.
    ExplosionObjects* MakeBarrel(glm::vec3 position, float power = 50.0f, float radius = 5.0f) {
        Engine::GameObject* barrel = Engine::GameObject::Create("Barrel");
        barrel->SetTag("ExplosionObject");
        barrel->transform().SetPosition(position);
        barrel->AddComponent<Engine::BoxCollider>();
        auto* zone = barrel->AddComponent<ExplosionObjects>();
        zone->explosionPower = power;
        zone->radius = radius;
        zone->radiusexp = radius;
        return zone;
    }
};

TEST_F(ExplosionObjectsTest, AnExplosionDamagesTheCharactersInItsRadiusAndEndsSlowMotion) {
    ExplosionObjects* barrel = MakeBarrel({0, 0, 10});
    // One enemy stands 2 units from the barrel, inside the radius of 5, and the other 20 units
    // away. The crate, about 1.4 units off, starts kinematic so that its release by the blast can
    // be seen.
    Enemy nearEnemy = MakeEnemy({0, 0, 12});
    Enemy farEnemy = MakeEnemy({0, 0, 30});
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    crate->transform().SetPosition({1, 0, 9});
    crate->AddComponent<Engine::BoxCollider>();
    auto* crateBody = crate->AddComponent<Engine::Rigidbody>();
    crateBody->SetIsKinematic(true);
    StepFrames(1);
    // Slow motion is switched on by hand, so the return to 1.0 must come from the explosion.
    Engine::Time::SetTimeScale(0.05f);
    // The count is kept in the player data and may not start at zero, so the test compares it with
    // its earlier value.
    const int before = Models::PlayerData::ArrowExplosionShotCount();
    // A handle can be tested after the barrel is destroyed, when the raw pointer would dangle.
    Engine::Handle<Engine::GameObject> barrelObject(&barrel->gameObject());
    barrel->OnHit(HitOn(*barrel), *LaunchedArrow());

    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(nearEnemy.damage->hp, 0);  // 2 x 50
    EXPECT_EQ(farEnemy.damage->hp, 100);
    EXPECT_FALSE(crateBody->isKinematic());
    EXPECT_EQ(Models::PlayerData::ArrowExplosionShotCount(), before + 1);
    // Every character goes under the level.
    EXPECT_EQ(farEnemy.root->transform().parent(), &level_->transform());
    StepSeconds(6.1);
    EXPECT_FALSE(barrelObject);
}

TEST_F(ExplosionObjectsTest, AGroupExplodesOnlyWhenItsLastMemberIsHit) {
    Engine::GameObject* groupObject = Engine::GameObject::Create("Group");
    auto* group = groupObject->AddComponent<ExplosionMulti>();
    // A radius of 1 with barrels 5 units apart keeps each blast to itself. The enemy stands 0.5
    // units from the last barrel, so it can be hurt only there.
    std::vector<ExplosionObjects*> barrels{MakeBarrel({0, 0, 10}, 50.0f, 1.0f), MakeBarrel({5, 0, 10}, 50.0f, 1.0f),
                                           MakeBarrel({10, 0, 10}, 50.0f, 1.0f)};
    for (ExplosionObjects* barrel : barrels) group->expList.emplace_back(&barrel->gameObject());
    Enemy enemy = MakeEnemy({10, 0, 10.5f});
    StepFrames(1);
    const int before = Models::PlayerData::ArrowExplosionShotCount();
    barrels[0]->OnHit(HitOn(*barrels[0]), *LaunchedArrow());
    barrels[1]->OnHit(HitOn(*barrels[1]), *LaunchedArrow());
    EXPECT_EQ(enemy.damage->hp, 100);
    // Each hit member leaves the list, 3 down to 1 after two hits, and the one that is left sets
    // off the blast. All three hits still add to the count.
    EXPECT_EQ(group->expList.size(), 1u);
    barrels[2]->OnHit(HitOn(*barrels[2]), *LaunchedArrow());
    EXPECT_EQ(enemy.damage->hp, 0);
    EXPECT_EQ(Models::PlayerData::ArrowExplosionShotCount(), before + 3);
}

TEST_F(ExplosionObjectsTest, StuckArrowsInTheRadiusLoseTheirCollidersAndStay) {
    ExplosionObjects* barrel = MakeBarrel({0, 0, 10});
    Engine::GameObject* stuck = Engine::GameObject::Create("StuckArrow");
    stuck->SetTag("As_Arrow");
    stuck->transform().SetPosition({0.5f, 0, 10});
    auto* collider = stuck->AddComponent<Engine::BoxCollider>();
    StepFrames(1);
    // Called without an arrow, so the one tagged object in range is the stuck one, 0.5 units from
    // the centre. It loses its collider but is neither moved nor removed.
    barrel->Explode();
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(stuck->transform().position(), glm::vec3(0.5f, 0, 10));
}

TEST_F(ExplosionObjectsTest, AFallingObstacleDropsOnceItsHitPointsAreGone) {
    Engine::GameObject* rock = Engine::GameObject::Create("Rock");
    auto* body = rock->AddComponent<Engine::Rigidbody>();
    auto* falling = rock->AddComponent<FallingObstacles>();
    falling->fallingBody = Engine::Handle<Engine::Rigidbody>(body);
    auto* holder = rock->AddComponent<DamageManager>();
    // Two hits of 5 use up the 10 points, and the third finds none left.
    holder->hp = 10;
    StepFrames(1);
    EXPECT_TRUE(body->isKinematic());
    holder->ApplyDamage(5, {0, 0, 1}, nullptr, 0.0f);
    EXPECT_TRUE(body->isKinematic());
    holder->ApplyDamage(5, {0, 0, 1}, nullptr, 0.0f);
    EXPECT_TRUE(body->isKinematic());  // the four-argument form drops it only on a later hit
    holder->ApplyDamage(5, {0, 0, 1}, nullptr, 0.0f);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(ExplosionObjectsTest, ARotatorStopsAtItsFirstContactForGood) {
    Engine::GameObject* spinner = Engine::GameObject::Create("Spinner");
    spinner->AddComponent<Engine::BoxCollider>();
    auto* body = spinner->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* rotator = spinner->AddComponent<Rotator>();
    rotator->currRotSpeedY = 90.0f;
    StepSeconds(0.5);
    // 90 degrees per second for 0.5 s makes 45; the tolerance of 2 allows for the size of a time
    // step.
    EXPECT_NEAR(spinner->transform().eulerAngles().y, 45.0f, 2.0f);
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    // The ball is dropped from above onto the spinner to make the first contact. The spinner is
    // kinematic, so the impact cannot push it and any later turning would be the rotator's own.
    ball->transform().SetPosition({0, 3, 0});
    ball->AddComponent<Engine::BoxCollider>();
    ball->AddComponent<Engine::Rigidbody>();
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(rotator->currRotSpeedY, 0.0f);
    // The angle is taken after the stop and compared a second later, so a rotator that started
    // again would be noticed.
    const float stoppedAt = spinner->transform().eulerAngles().y;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(spinner->transform().eulerAngles().y, stoppedAt);
}

}  // namespace
}  // namespace CombatTesting
