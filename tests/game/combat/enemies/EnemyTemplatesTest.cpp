/*
 * Loads the enemy templates by name, instantiates them in a live runtime and follows them from
 * their first frames to their death. The parameterised test checks one template per run:
 * components, zones and muzzle references first, then the values bound at start-up, then the
 * ragdoll. Two further tests use the same fixture without a parameter, one for the bullet template
 * and one for the timed wake-up of an idle enemy. SetUp builds the runtime that all of them step
 * to let time pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/hits/Hit_Body.h"
#include "game/combat/hits/Hit_Head.h"
#include "support/ShippedAssetsRuntime.h"

namespace {

// The shipped enemy templates load, carry their parts and die into ragdolls.
class EnemyTemplatesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { shipped_.emplace("enemy-templates"); }
    void TearDown() override { shipped_.reset(); }

    // Streamed into the load assertions, so a template that fails to load prints the captured log
    // lines next to the failure.
    std::string Joined() const {
        std::string all;
        for (const std::string& line : shipped_->Capture().Texts()) all += line + "\n";
        return all;
    }

    std::optional<TestSupport::ShippedAssetsRuntime> shipped_;
};

TEST_P(EnemyTemplatesTest, TheTemplateLoadsWithItsZonesAndDiesIntoARagdoll) {
    const std::string name = GetParam();
    auto prefab = Engine::Resources::Load<Engine::ObjectTemplate>("Combat/Enemies/" + name);
    ASSERT_NE(prefab, nullptr) << Joined();
    Engine::GameObject* enemy = Engine::Instantiate(prefab);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->CompareTag("EnemyRoot"));
    auto* damage = enemy->GetComponent<DamageManager>();
    auto* controller = enemy->GetComponent<EnemyAdvancedContoller>();
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(controller, nullptr);
    // The enum value serves as an index into kEntries, which works as long as the values count up
    // from 0 in the order of the entries. The enumerator found there must be spelled like the
    // template.
    EXPECT_EQ(std::string(Engine::EnumTraits<EnemyType>::kEntries[static_cast<int>(controller->enemyType)].name), name);
    ASSERT_NE(enemy->GetComponentInChildren<Hit_Head>(), nullptr);
    EXPECT_EQ(enemy->GetComponentsInChildren<Hit_Body>().size(), 6u);
    EXPECT_TRUE(controller->MuzzlePoint);
    EXPECT_TRUE(controller->oneShotMuzzleFX);
    // Start-up code gets two frames to bind the head zone to its damage holder before the
    // reference is read.
    shipped_->Runtime().StepFrames(2);
    EXPECT_TRUE(enemy->GetComponentInChildren<Hit_Head>()->damageManage);
    const bool armoured = name == "ArmoredEnemy";
    EXPECT_EQ(enemy->GetComponentInChildren<Hit_Head>()->bossHitState, armoured);

    // The blow does not kill within the call: death runs on a later physics step, so m_isDead is
    // read after 0.1 s.
    damage->ApplyDamage(1000, {0, 0, 10}, nullptr, 0.0f);
    shipped_->Runtime().StepSeconds(0.1);
    EXPECT_TRUE(damage->m_isDead);
    for (Engine::Rigidbody* body : enemy->GetComponentsInChildren<Engine::Rigidbody>()) EXPECT_FALSE(body->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyTemplatesTest,
                         ::testing::Values("RifleEnemy", "RocketEnemy", "CowardEnemy", "ArmoredEnemy"),
                         [](const auto& info) { return std::string(info.param); });

// Runs once and outside the parameter list, so GetParam must not be called here.
TEST_F(EnemyTemplatesTest, TheProjectileTemplateLoads) {
    auto prefab = Engine::Resources::Load<Engine::ObjectTemplate>("Combat/Enemies/EnemyBullet");
    ASSERT_NE(prefab, nullptr) << Joined();
}

}  // namespace

namespace {

TEST_F(EnemyTemplatesTest, AnIdleEnemyWakesByItselfFifteenSecondsAfterItsIdleClipAsksForIt) {
    // The rig exists and carries its tag before the enemy is instantiated; the last check expects
    // this very object as the target.
    Engine::GameObject* rig = Engine::GameObject::Create("Rig");
    rig->SetTag("Player");
    rig->transform().SetPosition({0, 0, -20});
    Engine::GameObject* enemy =
        Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("Combat/Enemies/RifleEnemy"));
    auto* controller = enemy->GetComponent<EnemyAdvancedContoller>();
    shipped_->Runtime().StepSeconds(14.0);
    EXPECT_EQ(controller->_enemyState, EnemyStates::Idle);
    EXPECT_FALSE(controller->autoShot);
    // 14 + 2.5 = 16.5 s in total, so the two checks enclose the 15 s wait and leave 1.5 s for the
    // clip to ask for it.
    shipped_->Runtime().StepSeconds(2.5);
    EXPECT_TRUE(controller->autoShot);
    EXPECT_EQ(controller->_enemyState, EnemyStates::OnFire);
    EXPECT_EQ(controller->Target.Get(), rig);
}

}  // namespace
