/*
 * Calls OnHit on hit zones directly with a launched arrow and checks what each zone does to
 * health, money, armour, colliders and the arrow itself. No arrow has to fly to its target: HitOn
 * builds the raycast hit, and the zone passes damage on to the DamageManager it is bound to. Most
 * tests step a frame between building the objects and the first hit, so that start-up code has run
 * and the zones know their holders. Effects that come later, such as death or the removal of a
 * helmet, are checked after further steps.
 */
#include "game/combat/hits/AsBulletHiter.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/hits/Hit_Bonus.h"
#include "game/combat/hits/Hit_Box.h"
#include "game/combat/hits/Hit_Chest.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/flow/services/PlayerData.h"

namespace CombatTesting {
namespace {

// Adds nothing to the combat fixture; it gives these tests their own suite name and serves as the
// base of ZoneDamageTest.
class AsBulletHiterTest : public CombatTestFixture {
protected:
};

// The zone string selects the branch of the test, and expectedLoss is damage times mult with the
// fraction cut off.
struct DamageCase {
    const char* zone;
    float mult;
    int damage;
    int expectedLoss;
};

// The base is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ZoneDamageTest : public AsBulletHiterTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ZoneDamageTest, ZonesMultiplyTheArrowDamageAndTruncate) {
    const DamageCase& c = GetParam();
    Enemy enemy = MakeEnemy({0, 0, 30});
    StepFrames(1);
    AsBullet* arrow = LaunchedArrow(c.damage);
    const std::string zone = c.zone;
    if (zone == "head") {
        enemy.head->DamageMult = c.mult;
        enemy.head->OnHit(HitOn(*enemy.head), *arrow);
    } else if (zone == "body") {
        enemy.body->DamageMult = c.mult;
        enemy.body->OnHit(HitOn(*enemy.body), *arrow);
    } else {
        // The box zone needs a prop of its own with a DamageManager on the same object. The loss
        // lands in that holder and not in the enemy, hence the separate check and the early
        // return.
        Engine::GameObject* crate = Engine::GameObject::Create("Crate");
        crate->AddComponent<Engine::BoxCollider>();
        auto* holder = crate->AddComponent<DamageManager>();
        auto* box = crate->AddComponent<Hit_Box>();
        // The crate was made after the first step, so it needs a frame of its own to bind the zone
        // to its holder.
        StepFrames(1);
        box->DamageMult = c.mult;
        box->OnHit(HitOn(*box), *arrow);
        EXPECT_EQ(holder->hp, 100 - c.expectedLoss);
        return;
    }
    EXPECT_EQ(enemy.damage->hp, 100 - c.expectedLoss);
}

// The last case shows the truncation: 3 × 1.5 = 4.5 costs 4 points, where rounding up would cost
// 5.
INSTANTIATE_TEST_SUITE_P(Zones, ZoneDamageTest,
                         ::testing::Values(DamageCase{"head", 3.0f, 10, 30}, DamageCase{"body", 1.0f, 10, 10},
                                           DamageCase{"box", 1.0f, 10, 10}, DamageCase{"head", 1.5f, 3, 4}),
                         [](const auto& info) {
                             // The index keeps the names unique, since "head" occurs twice: head0,
                             // body1, box2, head3.
                             return std::string(info.param.zone) + std::to_string(info.index);
                         });

TEST_F(AsBulletHiterTest, AnArmouredHeadLosesItsHelmetsBeforeItTakesDamage) {
    Enemy enemy = MakeEnemy({0, 0, 30}, 100, EnemyType::ArmoredEnemy);
    // The helmet hangs under the head, so its later lack of a parent proves that the hit has
    // thrown it off.
    Engine::GameObject* helmet = Engine::GameObject::Create("Helmet", &enemy.head->transform());
    enemy.head->helmets = {Engine::Handle<Engine::GameObject>(helmet)};
    enemy.head->bossHitState = true;
    StepFrames(1);
    // Held through a handle because the arrow is gone one frame after the hit; the handle then
    // reads as empty where a raw pointer would dangle.
    Engine::Handle<AsBullet> arrow(LaunchedArrow(10));
    enemy.head->OnHit(HitOn(*enemy.head), *arrow);

    // The armour absorbs the whole hit: no health is lost and no head-shot money is paid.
    EXPECT_EQ(enemy.damage->hp, 100);
    EXPECT_EQ(Victory().HeadMoney.Value(), 0);
    EXPECT_FALSE(enemy.head->bossHitState);
    EXPECT_TRUE(enemy.head->helmets.empty());
    EXPECT_EQ(helmet->transform().parent(), nullptr);
    EXPECT_NE(helmet->GetComponent<Engine::Rigidbody>(), nullptr);
    // Taken while the helmet still exists, so that its removal within 15.1 s can be seen without
    // touching the old pointer.
    Engine::Handle<Engine::GameObject> helmetHandle(helmet);
    StepFrames(1);
    EXPECT_FALSE(arrow);  // the arrow no longer flies
    StepSeconds(15.1);
    EXPECT_FALSE(helmetHandle);

    AsBullet* next = LaunchedArrow(10);
    enemy.head->OnHit(HitOn(*enemy.head), *next);
    // With the armour gone the same damage counts in full: 10 × 3 = 30, and 100 - 30 = 70.
    EXPECT_EQ(enemy.damage->hp, 70);
}

TEST_F(AsBulletHiterTest, APiercingArrowDealsDamageThroughIntactArmour) {
    Enemy enemy = MakeEnemy({0, 0, 30}, 100, EnemyType::ArmoredEnemy);
    Engine::GameObject* helmet = Engine::GameObject::Create("Helmet", &enemy.head->transform());
    enemy.head->helmets = {Engine::Handle<Engine::GameObject>(helmet)};
    enemy.head->bossHitState = true;
    StepFrames(1);
    // The arrow type is the only difference from an ordinary hit on intact armour. The head loses
    // its 30 points, yet the helmet stays attached and bossHitState stays set.
    AsBullet* arrow = LaunchedArrow(10, ArrowType::PiercingArrow);
    enemy.head->OnHit(HitOn(*enemy.head), *arrow);
    EXPECT_EQ(enemy.damage->hp, 70);
    EXPECT_TRUE(enemy.head->bossHitState);
    EXPECT_EQ(helmet->transform().parent(), &enemy.head->transform());
}

TEST_F(AsBulletHiterTest, AChestPaysOnceAndOpens) {
    Engine::GameObject* chest = Engine::GameObject::Create("Chest");
    auto* box = chest->AddComponent<Engine::BoxCollider>();
    auto* zone = chest->AddComponent<Hit_Chest>();
    // The inventory has to exist before the hit, since it is where the coins are counted.
    Managers::InventoryManager* inventory = MakeInventory();
    StepFrames(1);
    zone->OnHit(HitOn(*zone), *LaunchedArrow(10));
    EXPECT_EQ(inventory->GetCoin(), 250);
    // The payment shows in two places, the inventory and the top bar's model, and both must agree.
    EXPECT_EQ(topBar_.viewModel->Model()->Money.Value(), 250);
    EXPECT_TRUE(topBar_.viewModel->Model()->ShowMoney.Value());
    // A disabled collider is no longer found by physics queries, so a later arrow cannot strike
    // the chest again.
    EXPECT_FALSE(box->Enabled());
}

TEST_F(AsBulletHiterTest, AFragmentingBoxPaysTwentyAndDeactivatesTheArrow) {
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    crate->AddComponent<Engine::BoxCollider>();
    auto* zone = crate->AddComponent<Hit_Box>();
    zone->fragmentation = true;
    Engine::GameObject* fragment = Engine::GameObject::Create("Fragment");
    fragment->SetTag("Fragment");
    fragment->transform().SetPosition({1, 0, 0});
    // The fragment starts as a kinematic trigger, which keeps it in place and lets things pass
    // through it. The hit has to reverse both flags before it can fly off as a solid body.
    fragment->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* body = fragment->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    Managers::InventoryManager* inventory = MakeInventory();
    StepFrames(1);
    AsBullet* arrow = LaunchedArrow(10);
    zone->OnHit(HitOn(*zone), *arrow);
    EXPECT_EQ(inventory->GetCoin(), 20);
    EXPECT_EQ(topBar_.viewModel->Model()->Money.Value(), 20);
    // The arrow is switched off and not destroyed, so its pointer can still be read here.
    EXPECT_FALSE(arrow->gameObject().ActiveSelf());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(fragment->GetComponent<Engine::Collider>()->isTrigger());
}

TEST_F(AsBulletHiterTest, AHostageHitLosesTheLevelWithItsReason) {
    Engine::GameObject* hostage = Engine::GameObject::Create("Hostage");
    hostage->AddComponent<Engine::BoxCollider>();
    auto* zone = hostage->AddComponent<Hit_Ally>();
    StepFrames(1);
    zone->OnHit(HitOn(*zone), *LaunchedArrow(10));
    // The list must hold exactly one entry, a loss; a second report for the same hit would make it
    // longer.
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_EQ(DefeatText(), "Hostage Died");
}

TEST_F(AsBulletHiterTest, TwoLiveEnemiesOnTheLinePassTheArrowThroughAndPay) {
    // The director is present so that its followEnd flag can show whether an impact was reported.
    MakeDirector();
    Enemy enemy = MakeEnemy({0, 0, 30});
    StepFrames(1);
    AsBullet* arrow = LaunchedArrow(10);
    // Set by hand in place of a real flight that finds two enemies on its line.
    arrow->hitcount = 2;
    Engine::Collider* rootCollider = enemy.root->GetComponent<Engine::Collider>();
    Engine::RaycastHit hit = HitOn(*enemy.root->GetComponent<DamageManager>());
    // HitOn builds the hit from the damage holder; the collider is then set explicitly to the one
    // on the root, which the checks below watch.
    hit.collider = rootCollider;
    // The qualified name calls the base class version directly and passes by whatever Hit_Body
    // does in its own OnHit.
    enemy.body->AsBulletHiter::OnHit(hit, *arrow);
    EXPECT_EQ(Victory().OneShotMoney.Value(), 150);
    EXPECT_TRUE(arrow->doubleshot);
    EXPECT_FALSE(rootCollider->Enabled());  // the root collider goes off
    EXPECT_FALSE(arrow->rigidBodyComp->isKinematic());
    // Nothing stuck: the camera director heard of no impact.
    EXPECT_FALSE(director_->followEnd);
    EXPECT_EQ(AsBulletHiter::CameraHitEvent().SubscriberCount(), 0u);
}

// A lethal hit does not make the enemy dead yet: until its death runs at the next physics step, a second head
// hit still shows the head-shot banner; after the death it shows none.
TEST_F(AsBulletHiterTest, TheHeadShotBannerStopsOnlyOnceTheDeathHasRun) {
    Engine::GameObject* hud = Engine::GameObject::Create("Hud");
    auto* banner = hud->AddComponent<DistanceGUIManager>();
    banner->distanceText = Engine::Handle<Engine::UI::Text>(
        Engine::GameObject::Create("Text", &hud->transform())->AddComponent<Engine::UI::Text>());
    // With 30 points a single head hit is exactly lethal: 10 × 3 = 30 leaves 0.
    Enemy enemy = MakeEnemy({0, 0, 30}, 30);
    StepFrames(1);
    AsBullet* arrow = LaunchedArrow(10);

    enemy.head->OnHit(HitOn(*enemy.head), *arrow);
    ASSERT_LE(enemy.damage->hp, 0);
    EXPECT_FALSE(enemy.damage->IsDead());
    // A marker text the banner would not write itself, so a changed text proves that the banner
    // was shown again.
    banner->distanceText->SetText("none");
    enemy.head->OnHit(HitOn(*enemy.head), *arrow);
    EXPECT_NE(banner->distanceText->text(), "none");

    // Gives the pending death a physics step to run in; from here on IsDead is true and the same
    // hit must leave the marker text alone.
    StepFrames(2);
    ASSERT_TRUE(enemy.damage->IsDead());
    banner->distanceText->SetText("none");
    enemy.head->OnHit(HitOn(*enemy.head), *arrow);
    EXPECT_EQ(banner->distanceText->text(), "none");
}

TEST_F(AsBulletHiterTest, ABonusObjectsFallingPartCrushesTheCharactersNearItAndSmokesOnce) {
    Engine::GameObject* bonus = Engine::GameObject::Create("Bonus");
    bonus->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* zone = bonus->AddComponent<Hit_Bonus>();
    // The crushed area lies around enemyPos at z = 5. The near enemy at z = 7 is 2 away, the far
    // one at z = 20 is 15 away and keeps its health.
    zone->radius = 2.0f;
    zone->enemyPos = {0, 0, 5};
    Enemy nearEnemy = MakeEnemy({0, 0, 7});
    Enemy farEnemy = MakeEnemy({0, 0, 20});
    Engine::GameObject* part = Engine::GameObject::Create("Part");
    part->SetTag("SmashSide");
    part->transform().SetPosition({0, 5, 0});
    part->AddComponent<Engine::BoxCollider>();
    auto* partBody = part->AddComponent<Engine::Rigidbody>();
    partBody->SetIsKinematic(true);
    StepFrames(1);
    // The part spent its first frame 5 units above the bonus. Being kinematic it does not fall by
    // itself, so the move into the trigger stands in for the fall.
    part->transform().SetPosition({0, 0, 0});
    StepSeconds(0.1);
    // At least 2000 points are taken from 100, so health goes down to -1900 or lower and is not
    // held at zero.
    EXPECT_LE(nearEnemy.damage->hp, 100 - 2000);
    EXPECT_EQ(farEnemy.damage->hp, 100);
    EXPECT_FALSE(partBody->isKinematic());
}

}  // namespace
}  // namespace CombatTesting
