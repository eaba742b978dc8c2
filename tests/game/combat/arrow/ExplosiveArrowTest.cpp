/*
 * Fires explosive arrows down the z axis and checks what the blast does around the point of
 * impact. One test follows a direct hit through damage, a crate thrown loose, the hud icon and the
 * crate's later removal. The other puts an explosive barrel beside the wall that is hit and checks
 * that the arrow's blast then stops short of waking enemies.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/hits/Hit_Normal.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/props/ExplosionObjects.h"

namespace CombatTesting {
namespace {

class ExplosiveArrowTest : public CombatTestFixture {
protected:
    void SetUp() override {
        // The base set-up creates the runtime and the level, so it has to come before the hud
        // objects.
        CombatTestFixture::SetUp();
        Engine::GameObject* hud = Engine::GameObject::Create("Hud");
        banner_ = hud->AddComponent<DistanceGUIManager>();
        banner_->DistancePanel = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Panel", &hud->transform()));
        banner_->showImage = Engine::Handle<Engine::UI::Image>(
            Engine::GameObject::Create("Icon", &banner_->DistancePanel->transform())->AddComponent<Engine::UI::Image>());
        banner_->ExplosionIcon = "explosion";
    }

    DistanceGUIManager* banner_ = nullptr;
};

TEST_F(ExplosiveArrowTest, TheBlastDamagesTheCharactersAroundAndThrowsLooseBodies) {
    Enemy enemy = MakeEnemy({0, 0, 30}, 12);
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    crate->transform().SetPosition({1.5f, 0.5f, 29});
    crate->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
    auto* crateBody = crate->AddComponent<Engine::Rigidbody>();
    // Starts kinematic so that the later check for a non-kinematic body proves the blast released
    // it.
    crateBody->SetIsKinematic(true);
    MakeArrow({0, 0.5f, 0}, 10, 100.0f, {0, 0, 1}, ArrowType::ExplosiveArrow);
    StepSeconds(0.5);
    // 10 from the body zone, then 2 from the blast on the holder's own collider: dead.
    EXPECT_LE(enemy.damage->hp, 0);
    EXPECT_FALSE(crateBody->isKinematic());
    EXPECT_EQ(crate->transform().parent(), &level_->transform());
    EXPECT_EQ(banner_->showImage->sprite(), "explosion");
    // The handle is taken while the crate exists and reads false once it is destroyed, where the
    // raw pointer would dangle.
    Engine::Handle<Engine::GameObject> crateHandle(crate);
    StepSeconds(15.1);
    EXPECT_FALSE(crateHandle);
}

TEST_F(ExplosiveArrowTest, AnExplosiveObjectInTheBlastGoesOffAndEndsTheArrowsOwnBlast) {
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 30});
    wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4.0f, 4.0f, 0.2f));
    wall->AddComponent<Hit_Normal>();
    Engine::GameObject* barrel = Engine::GameObject::Create("Barrel");
    barrel->transform().SetPosition({1, 0, 29});
    barrel->AddComponent<Engine::BoxCollider>();
    barrel->AddComponent<ExplosionObjects>();
    Enemy far = MakeEnemy({0, 0, 200});
    EnemyManager::Instance()->enemyList = {Engine::Handle<Engine::GameObject>(far.root)};
    Engine::Handle<Engine::GameObject> barrelHandle(barrel);
    MakeArrow({0, 0, 0}, 10, 100.0f, {0, 0, 1}, ArrowType::ExplosiveArrow);
    // At speed 100 the wall's front face at z = 29.9 is reached after about 0.3 s, so the blast
    // has happened by now.
    StepSeconds(0.5);
    EXPECT_TRUE(barrelHandle);
    StepSeconds(2.0);
    EXPECT_EQ(far.controller->_enemyState, EnemyStates::Idle);  // nobody was woken by the arrow's blast
    // The total is now 6.5 s; a barrel set off at about 0.3 s is due to go at about 6.3 s.
    StepSeconds(4.0);
    EXPECT_FALSE(barrelHandle);  // the barrel's own explosion removes it after 6 s
}

}  // namespace
}  // namespace CombatTesting
