/*
 * Fires one projectile along +z at a tagged player and checks the damage, the recorded distance,
 * the blood effect and the projectile's removal, all after a single frame.
 */
#include "game/combat/enemies/EnemyBullet.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "game/combat/arrow/CombatTestFixture.h"

namespace CombatTesting {
namespace {

class EnemyBulletTest : public CombatTestFixture {};

TEST_F(EnemyBulletTest, AProjectileDamagesWhatItsRayMeetsAndIsRemovedOnThePlayer) {
    Engine::GameObject* rig = Engine::GameObject::Create("Rig");
    rig->SetTag("Player");
    rig->transform().SetPosition({0, 0, 50});
    rig->AddComponent<Engine::BoxCollider>();
    auto* health = rig->AddComponent<DamageManager>();
    health->IsPlayer = true;
    folders_->WriteAsset("Effects/Blood", R"({"type": "ObjectTemplate", "root": {"name": "Blood"}})");

    Engine::GameObject* shot = Engine::GameObject::Create("Shot", nullptr, false);
    auto* body = shot->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* projectile = shot->AddComponent<EnemyBullet>();
    projectile->BodyHitFX = Engine::Resources::Load<Engine::ObjectTemplate>("Effects/Blood");
    // Activated only now, so the projectile wakes with its effect template and its body already
    // set up.
    shot->SetActive(true);
    body->SetVelocity({0, 0, 10});
    Engine::Handle<Engine::GameObject> shotHandle(shot);
    StepFrames(1);
    EXPECT_EQ(health->hp, 90);
    // The shot starts at z = 0 and the box around z = 50 reaches 0.5 towards it, so the ray meets
    // it at 49.5. At speed 10 the projectile itself is still far away.
    EXPECT_FLOAT_EQ(health->distancedamage, 49.5f);
    EXPECT_NE(Engine::GameObject::Find("Blood(Clone)"), nullptr);
    EXPECT_FALSE(shotHandle);
}

}  // namespace
}  // namespace CombatTesting
