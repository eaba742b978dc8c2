/*
 * Hits fixture-built enemies and checks what the damage component then does to the enemy, the kill
 * count, the rig and the other enemies. ApplyDamage settles the hit points and its answer at once,
 * while the death follows in a later physics step, so the tests step time before they look at its
 * effects. New objects get one frame before they are hit. StepSeconds counts real time, which
 * matters wherever the time scale is changed.
 */
#include "game/combat/enemies/DamageManager.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/ragdoll/RagdollBodyPart.h"
#include "engine/ragdoll/RagdollManager.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/flow/services/WaitUtils.h"

namespace CombatTesting {
namespace {

class DamageManagerTest : public CombatTestFixture {};

TEST_F(DamageManagerTest, HitPointsRunOutAndTheDeathRunsAtTheNextPhysicsStep) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    StepFrames(1);
    // The enemy starts with 100 hit points: the first 70 leave 30 and return false, the second 70
    // use up the rest and return true. The death itself is still pending then.
    EXPECT_FALSE(enemy.damage->ApplyDamage(70, {0, 0, 5}, &enemy.body->gameObject(), 12.0f));
    EXPECT_EQ(enemy.damage->hp, 30);
    EXPECT_TRUE(enemy.damage->ApplyDamage(70, {0, 0, 5}, &enemy.body->gameObject(), 12.0f));
    EXPECT_FALSE(enemy.damage->m_isDead);
    // Moved away from 0.02 beforehand, so that the check below proves the death puts the physics
    // step back.
    Engine::Time::SetFixedDeltaTime(0.001f);
    StepSeconds(0.05);

    EXPECT_TRUE(enemy.damage->m_isDead);
    EXPECT_EQ(Victory().TotalKill.Value(), 1);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(enemy.root->GetComponent<EnemyAdvancedContoller>(), nullptr);
    auto* headBody = enemy.head->gameObject().GetComponent<Engine::Rigidbody>();
    EXPECT_FALSE(headBody->isKinematic());
    EXPECT_EQ(enemy.head->gameObject().Layer(), Engine::LayerMask::kIgnoreRaycastLayer);
    EXPECT_TRUE(enemy.head->gameObject().CompareTag("Untagged"));
    StepSeconds(0.5);
    EXPECT_EQ(Victory().TotalKill.Value(), 1);  // one death, however many steps follow
    EXPECT_FALSE(topBar_.viewModel->Model()->DamageEffect.Value());
}

// The rig's next step after the kill: its walk-on (`walkOn`, the character reset after `delaySec`) when no
// enemy is left, else its return from the shot (the character shown after 1.5 x `delaySec`).
struct DeathCase {
    bool fullFollow;
    bool othersLeft;
    bool walkOn;
    float delaySec;
};

class DamageManagerDeathTest : public DamageManagerTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DamageManagerDeathTest, AKillDuringAFullFollowStartsSlowMotionAndDelaysTheNextStep) {
    const DeathCase& c = GetParam();
    MakeDirector();
    MakeRig();
    SetFullFollow(c.fullFollow);
    director_->followEnd = true;  // the arrow has landed
    Engine::GameObject* group = Engine::GameObject::Create("Group");
    EnemyManager::ObjectList groups{Engine::Handle<Engine::GameObject>(group)};
    EnemyManager* manager = EnemyManager::Instance();
    // The group has no spawn points and the enemies are listed by hand, so `othersLeft` controls
    // whether this kill is the last. If it is, the single group counts as cleared and the level is
    // won.
    manager->SetUpLevel(groups);
    Enemy victim = MakeEnemy({0, 0, 10});
    manager->enemyList.emplace_back(victim.root);
    if (c.othersLeft) manager->enemyList.emplace_back(MakeEnemy({3, 0, 10}).root);
    StepFrames(1);
    victim.damage->ApplyDamage(500, {0, 0, 1}, nullptr, 0.0f);
    StepSeconds(0.05);
    EXPECT_EQ(outcomes_, c.othersLeft ? std::vector<bool>{} : std::vector<bool>{true});
    EXPECT_EQ(RigWalksOn(), c.walkOn);
    // With `delaySec` 2.0, 0.05 + 1.85 = 1.90 s after the hit the character is not reset yet;
    // another 0.2 s make 2.10 and it is.
    if (c.walkOn) {
        // The last kill sets the time scale back at once; the walk-on resets the character after its delay.
        StepSeconds(c.delaySec - 0.15);
        EXPECT_FALSE(CharacterReset());
        StepSeconds(0.2);
        EXPECT_TRUE(CharacterReset());
    } else {
        // With enemies left, slow motion depends on the full follow. A `delaySec` of 0 means the
        // character is shown by this first look; 2.0 means a wait of 1.5 x 2.0 = 3 s, which the
        // six seconds below outlast.
        EXPECT_EQ(director_->SlowMotion, c.fullFollow);
        EXPECT_EQ(Engine::Time::TimeScale() < 1.0f, c.fullFollow);
        EXPECT_EQ(CharacterShown(), c.delaySec == 0.0f);
        StepSeconds(6.0);
        EXPECT_TRUE(CharacterShown());
    }
}

// The cases pair both follow states with a last and a not-last kill; `walkOn` is the opposite of
// `othersLeft` in each.
INSTANTIATE_TEST_SUITE_P(Deaths, DamageManagerDeathTest,
                         ::testing::Values(DeathCase{true, false, true, 2.0f}, DeathCase{false, false, true, 1.0f},
                                           DeathCase{true, true, false, 2.0f}, DeathCase{false, true, false, 0.0f}));

TEST_F(DamageManagerTest, ATargetNeverDiesThroughThePhysicsStep) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    enemy.root->SetTag("Target");
    StepFrames(1);
    enemy.damage->ApplyDamage(1000, {0, 0, 1}, nullptr, 0.0f);
    StepSeconds(0.2);
    EXPECT_FALSE(enemy.damage->m_isDead);
    EXPECT_EQ(Victory().TotalKill.Value(), 0);
    EXPECT_TRUE(enemy.damage->ApplyDamage(1, {0, 0, 1}, nullptr, 0.0f));  // keeps answering dead
}

TEST_F(DamageManagerTest, ADeadBodyTemplateReplacesTheEnemy) {
    folders_->WriteAsset("Enemies/DeadBody", R"({"type": "ObjectTemplate", "root": {"name": "DeadSoldier"}})");
    Enemy enemy = MakeEnemy({2, 0, 10});
    enemy.damage->deadbody = {Engine::Resources::Load<Engine::ObjectTemplate>("Enemies/DeadBody")};
    ASSERT_NE(enemy.damage->deadbody[0], nullptr);
    // A handle turns false once its object is destroyed, while the raw pointer in `enemy` would
    // dangle. The root is switched off first, still existing after 0.05 s, and is gone by 0.25 s.
    Engine::Handle<Engine::GameObject> root(enemy.root);
    StepFrames(1);
    enemy.damage->ApplyDamage(500, {0, 0, 1}, nullptr, 0.0f);
    StepSeconds(0.05);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->ActiveSelf());
    Engine::GameObject* body = Engine::GameObject::Find("DeadSoldier(Clone)");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Victory().TotalKill.Value(), 1);
    StepSeconds(0.2);
    EXPECT_FALSE(root);
    Engine::Handle<Engine::GameObject> bodyHandle(body);
    StepSeconds(60.0);
    EXPECT_FALSE(bodyHandle);
}

TEST_F(DamageManagerTest, TheGroupWakeUpRaisesEveryLiveEnemyAfterItsDelayInRealTime) {
    Enemy first = MakeEnemy({0, 0, 10});
    Enemy second = MakeEnemy({3, 0, 10});
    Enemy dead = MakeEnemy({6, 0, 10});
    StepFrames(1);
    first.damage->EnemysEvent(1.0f);
    dead.damage->hp = 0;
    Engine::Time::SetTimeScale(0.05f);  // slow motion does not stretch the wait
    // At a scale of 0.05 the full 1.1 s of real time are only 0.055 s of game time, so a delay of
    // 1 s counted in game time would still be running when the states change. The call went to
    // `first`, yet `second` is raised too.
    StepSeconds(0.9);
    EXPECT_EQ(first.controller->_enemyState, EnemyStates::Idle);
    StepSeconds(0.2);
    EXPECT_EQ(first.controller->_enemyState, EnemyStates::OnFire);
    EXPECT_EQ(second.controller->_enemyState, EnemyStates::OnFire);
}

TEST_F(DamageManagerTest, DestroyingAnyDamageHolderCancelsThePendingDelayedActions) {
    Enemy first = MakeEnemy({0, 0, 10});
    Enemy other = MakeEnemy({3, 0, 10});
    StepFrames(1);
    first.damage->EnemysEvent(1.0f);
    // The wait was started through `first`, but destroying another holder drops it, so `first` is
    // still Idle after twice the delay.
    Engine::Destroy(other.root);
    StepSeconds(2.0);
    EXPECT_EQ(first.controller->_enemyState, EnemyStates::Idle);
}

}  // namespace
}  // namespace CombatTesting

namespace CombatTesting {
namespace {

TEST_F(DamageManagerTest, AnArmouredHitReactionWakesPlainEnemiesAfterOneSecondAndArmouredOnesAfterFive) {
    MakeDirector();
    director_->followEnd = true;  // the arrow has landed
    Enemy armoured = MakeEnemy({0, 0, 10}, 100, EnemyType::ArmoredEnemy);
    armoured.root->AddComponent<Engine::RagdollManager>();
    armoured.head->gameObject().AddComponent<Engine::RagdollBodyPart>()->bodyPart = Engine::BodyPart::Head;
    Enemy plain = MakeEnemy({3, 0, 10});
    Enemy dying = MakeEnemy({6, 0, 10});
    EnemyManager::Instance()->enemyList = {Engine::Handle<Engine::GameObject>(armoured.root),
                                           Engine::Handle<Engine::GameObject>(plain.root),
                                           Engine::Handle<Engine::GameObject>(dying.root)};
    StepFrames(1);
    armoured.damage->doHitReaction(&armoured.head->gameObject(), {0, 0, 100});
    EXPECT_FLOAT_EQ(armoured.damage->m_HitForce, DamageManager::kDefaultHitForce);
    ASSERT_EQ(armoured.root->GetComponent<Engine::RagdollManager>()->Reactions().size(), 1u);
    // One hit records one reaction, its z force scaled from 100 to 100 * 16 * 0.01 = 16.
    EXPECT_NEAR(armoured.root->GetComponent<Engine::RagdollManager>()->Reactions()[0].force.z, 100 * 16 * 0.01f, 1e-3f);
    dying.damage->hp = 0;  // dies before its wake-up comes
    // 1.1 s is past the plain delay and short of the armoured one; 4.0 s more make 5.1 and pass
    // that too.
    StepSeconds(1.1);
    EXPECT_EQ(plain.controller->_enemyState, EnemyStates::OnFire);
    EXPECT_EQ(armoured.controller->_enemyState, EnemyStates::Idle);
    StepSeconds(4.0);
    EXPECT_EQ(armoured.controller->_enemyState, EnemyStates::OnFire);
    // The cover-stop view once the finger is off and one second of real time has passed.
    EXPECT_TRUE(CoverStopShown());
}

}  // namespace
}  // namespace CombatTesting
