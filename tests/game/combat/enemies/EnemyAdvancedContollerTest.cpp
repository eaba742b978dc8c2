/*
 * Follows an enemy from its wake-up through firing to the player's death, and checks what ends the
 * firing early. OnShoot or a raise of the damage component's DamageShootAction starts the routine;
 * the overlay comes on after 2 s, the rig begins to die at 20 s, and the level is lost 2 s later.
 * The fixture records overlay changes in `damageEffect_` and level results in `outcomes_`, which
 * the tests read after stepping time.
 */
#include "game/combat/enemies/EnemyAdvancedContoller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "engine/rigging/AimConstraint.h"
#include "engine/rigging/RigBuilder.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/ObjectPool.h"

namespace CombatTesting {
namespace {

class EnemyAdvancedContollerTest : public CombatTestFixture {
protected:
    void SetUp() override {
        CombatTestFixture::SetUp();
        // The rig exists before a test creates its first enemy. It stands at z = -20 and the
        // enemies at z = 10, so an enemy facing the player looks along -z.
        player_ = &MakeRig()->gameObject();
        player_->transform().SetPosition({0, 0, -20});
    }

    // The rig's dying routine has started (it takes the bow away at once).
    bool Dying() const { return !rig_->isGunControl; }
    bool OverlayWasOn() const {
        // `damageEffect_` is a history: searching it tells whether the overlay was ever on, while
        // its last entry tells whether it is on now.
        return std::find(damageEffect_.begin(), damageEffect_.end(), true) != damageEffect_.end();
    }

    // A muzzle under the enemy's root with its flash template (a particle system) as the muzzle's child.
    static Engine::GameObject* GiveMuzzleFlash(const Enemy& enemy) {
        Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle", &enemy.root->transform());
        Engine::GameObject* flashObject = Engine::GameObject::Create("Flash", &muzzle->transform());
        auto* flash = flashObject->AddComponent<Engine::ParticleSystem>();
        enemy.controller->oneShotMuzzleFX = Engine::Handle<Engine::ParticleSystem>(flash);
        enemy.controller->MuzzlePoint = Engine::Handle<Engine::Transform>(&muzzle->transform());
        // The template is returned because the pool counts copies per template, and its parent
        // leads back to the muzzle.
        return flashObject;
    }

    Engine::GameObject* player_ = nullptr;
};

struct FireCase {
    EnemyType type;
    bool dies;
};

class EnemyFireTest : public EnemyAdvancedContollerTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(EnemyFireTest, TwentySecondsOfFireKillThePlayer) {
    const FireCase& c = GetParam();
    Enemy enemy = MakeEnemy({0, 0, 10}, 100, c.type);
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    StepFrames(1);
    enemy.controller->OnShoot();
    EXPECT_EQ(enemy.controller->_enemyState, EnemyStates::OnFire);
    // Time since OnShoot runs 19.9 s (alive), 20.2 s (dying, overlay off again), 21.9 s (no result
    // yet) and 22.1 s (level lost), so each check sits just before or just after a limit.
    StepSeconds(19.9);
    EXPECT_FALSE(Dying());
    StepSeconds(0.3);
    EXPECT_EQ(Dying(), c.dies);
    // Calling back() on an empty vector is undefined, so the last entry is read only where the
    // overlay must have come on.
    if (c.dies) {
        EXPECT_FALSE(damageEffect_.back());
    }
    // The overlay came on after 2 s only for an enemy that really fires.
    EXPECT_EQ(OverlayWasOn(), c.dies);
    // The rig dies 2 s later: the level is lost with its reason.
    StepSeconds(1.7);
    EXPECT_TRUE(outcomes_.empty());
    StepSeconds(0.2);
    EXPECT_EQ(outcomes_, c.dies ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(DefeatText(), c.dies ? "You Died" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyFireTest,
                         ::testing::Values(FireCase{EnemyType::RifleEnemy, true}, FireCase{EnemyType::ArmoredEnemy, true},
                                           FireCase{EnemyType::CowardEnemy, false}));

TEST_F(EnemyAdvancedContollerTest, TheLimitCountsGameTimeSoSlowMotionStretchesIt) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    StepFrames(1);
    enemy.controller->OnShoot();
    Engine::Time::SetTimeScale(0.5f);
    StepSeconds(30.0);  // 15 s of game time
    EXPECT_FALSE(Dying());
    // 30 + 11 = 41 s of real time at half speed are 20.5 s of game time, just past the 20 s limit.
    StepSeconds(11.0);
    EXPECT_TRUE(Dying());
}

TEST_F(EnemyAdvancedContollerTest, ASecondRaiseWithoutANewSubscriptionDoesNothing) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    StepFrames(1);
    enemy.controller->GunActionChange();
    enemy.damage->DamageShootAction.Raise();
    // A raise uses up its subscribers, so the one 5 s later finds nobody to call. The first
    // routine still runs undisturbed: 5 + 15.5 = 20.5 s after its start the player is dying.
    EXPECT_EQ(enemy.damage->DamageShootAction.SubscriberCount(), 0u);
    StepSeconds(5.0);
    enemy.damage->DamageShootAction.Raise();
    StepSeconds(15.5);
    // One firing routine: the player dies once, 20 s after the first raise.
    EXPECT_TRUE(Dying());
    StepSeconds(5.0);
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
}

TEST_F(EnemyAdvancedContollerTest, AnEnemyKilledWhileFiringStopsFiringAndTheOverlay) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    // A second enemy stays alive in the list, so the kill does not clear the group and the
    // switched-off overlay has to come from the death itself.
    EnemyManager::Instance()->enemyList = {Engine::Handle<Engine::GameObject>(enemy.root),
                                           Engine::Handle<Engine::GameObject>(MakeEnemy({4, 0, 10}).root)};
    StepFrames(1);
    enemy.controller->OnShoot();
    StepSeconds(3.0);
    ASSERT_TRUE(damageEffect_.back());
    enemy.damage->ApplyDamage(500, {0, 0, 1}, nullptr, 0.0f);
    StepSeconds(0.1);
    EXPECT_FALSE(damageEffect_.back());
    // By now 23.1 s have passed since OnShoot, so a routine that had survived its enemy would have
    // reached the 20 s limit.
    StepSeconds(20.0);
    EXPECT_FALSE(Dying());
}

TEST_F(EnemyAdvancedContollerTest, AnEnemyWithoutRagdollBodiesKilledWhileFiringSwitchesTheOverlayOff) {
    // Built by hand without any ragdoll body, so the overlay must go off on this path too. The
    // object stays inactive until both components are attached, so neither wakes without the
    // other.
    Engine::GameObject* root = Engine::GameObject::Create("Plain", nullptr, false);
    root->transform().SetPosition({0, 0, 10});
    auto* controller = root->AddComponent<EnemyAdvancedContoller>();
    auto* damage = root->AddComponent<DamageManager>();
    root->SetActive(true);
    EnemyManager::Instance()->enemyList = {Engine::Handle<Engine::GameObject>(root),
                                           Engine::Handle<Engine::GameObject>(MakeEnemy({4, 0, 10}).root)};
    StepFrames(1);
    controller->OnShoot();
    StepSeconds(3.0);
    ASSERT_TRUE(damageEffect_.back());
    damage->ApplyDamage(500, {0, 0, 1}, nullptr, 0.0f);
    StepSeconds(0.1);
    EXPECT_TRUE(damage->IsDead());
    EXPECT_FALSE(damageEffect_.back());
    // A second look one second later shows that nothing switches the overlay back on.
    StepSeconds(1.0);
    EXPECT_FALSE(damageEffect_.back());
}

TEST_F(EnemyAdvancedContollerTest, ARestartEndsTheFiring) {
    // The scene's game manager, looked up before it wakes (its start-up is not part of this test).
    Engine::GameObject* gameObject = Engine::GameObject::Create("Game", nullptr, false);
    gameObject->AddComponent<Managers::GameManager>();
    Managers::GameManager* game = Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    Enemy enemy = MakeEnemy({0, 0, 10});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    StepFrames(1);
    enemy.controller->OnShoot();
    StepSeconds(5.0);
    // Set 5 s into the firing; the 20 s that follow bring the total to 25, past the point where
    // the player would start to die.
    game->restart = true;
    StepSeconds(20.0);
    EXPECT_FALSE(Dying());
    EXPECT_FALSE(damageEffect_.back());
}

TEST_F(EnemyAdvancedContollerTest, TheFiringEnemyTurnsToFaceThePlayer) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    StepFrames(1);
    enemy.controller->OnShoot();
    StepSeconds(1.0);
    EXPECT_EQ(enemy.controller->Target.Get(), player_);
    EXPECT_FALSE(enemy.controller->isLook);
    // From z = 10 to the player at z = -20 the direction is (0, 0, -30), which normalises to a
    // forward z of -1.
    const glm::vec3 forward = enemy.root->transform().forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
}

TEST_F(EnemyAdvancedContollerTest, ReloadEventsGateTheShot) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    StepFrames(1);
    // The event's argument decides the flag: 0 leaves `reloadBool` false and 2.0 makes it true,
    // and ShootTarget is called with it true.
    enemy.controller->AnimReload(0.0f);
    EXPECT_FALSE(enemy.controller->reloadBool);
    enemy.controller->AnimReload(2.0f);
    EXPECT_TRUE(enemy.controller->reloadBool);
    enemy.controller->ShootTarget({0, 1, 10}, {0, 0, -1});
    EXPECT_EQ(enemy.controller->_enemyState, EnemyStates::OnFire);
}

}  // namespace
}  // namespace CombatTesting

namespace CombatTesting {
namespace {

TEST_F(EnemyAdvancedContollerTest, TheWokenEnemyAimsItsRigAtThePlayerAndFlashesAtItsShotRate) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    // The builder, the constraint and the flash are in place before the first frame. The
    // constraint starts without a source here; after the wake-up it is bound to the player's
    // transform.
    enemy.root->AddComponent<Engine::RigBuilder>();
    Engine::GameObject* spine = Engine::GameObject::Create("Spine", &enemy.root->transform());
    auto* aim = spine->AddComponent<Engine::AimConstraint>();
    Engine::GameObject* flashObject = GiveMuzzleFlash(enemy);
    StepFrames(1);
    enemy.controller->OnShoot();
    StepSeconds(0.6);
    EXPECT_EQ(aim->BoundSource(), &player_->transform());
    EXPECT_EQ(Utilities::ObjectPool::Instance()->CopyCount(flashObject), 0u);
    StepSeconds(0.6);  // more than 1 s since the wake-up: the first flash
    EXPECT_EQ(Utilities::ObjectPool::Instance()->CopyCount(flashObject), 1u);
    // At 4.2 s the count is still 1, which holds only if each flash returns its copy before the
    // next one needs it.
    StepSeconds(3.0);  // later flashes reuse the returned copy
    EXPECT_EQ(Utilities::ObjectPool::Instance()->CopyCount(flashObject), 1u);
}

TEST_F(EnemyAdvancedContollerTest, AFlashGoesBackToThePoolWhenItsEnemyDiesFirst) {
    Enemy enemy = MakeEnemy({0, 0, 10});
    EnemyManager::Instance()->enemyList.emplace_back(enemy.root);
    Engine::GameObject* flashObject = GiveMuzzleFlash(enemy);
    Engine::Transform* muzzle = flashObject->transform().parent();
    StepFrames(1);
    enemy.controller->OnShoot();
    StepSeconds(1.2);  // the first flash is out
    ASSERT_EQ(Utilities::ObjectPool::Instance()->CopyCount(flashObject), 1u);
    // Two children are the template and the copy placed beside it. Destroying just the controller
    // leaves the muzzle alive, so the count can show that the copy left: 2 becomes 1.
    ASSERT_EQ(muzzle->childCount(), 2);
    Engine::Destroy(enemy.controller);  // a death removes the controller, the body stays
    StepSeconds(3.0);
    EXPECT_EQ(muzzle->childCount(), 1) << "the flash copy is still out under the dead enemy";
}

}  // namespace
}  // namespace CombatTesting
