/*
 * Hits three kinds of scenery zones, a barrier, a line and a mine, and checks which objects they
 * set loose. Bodies start out kinematic, so a cleared flag is the sign that a zone has handed them
 * to physics. Each test builds its props, steps one frame for start-up, calls OnHit directly and
 * reads the result, in part before any further step.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/CombatTestFixture.h"
#include "game/combat/hits/Hit_Barrier.h"
#include "game/combat/hits/Hit_Line.h"
#include "game/combat/props/ExplosionMine.h"

namespace CombatTesting {
namespace {

class HitPropsZonesTest : public CombatTestFixture {
protected:
    // Builds a piece that rests until something frees it: kinematic, so no force moves it, and a
    // trigger, so nothing collides with it. The body is returned because the tests reach the
    // object and its collider through it.
    Engine::Rigidbody* LoosePiece(const char* name, glm::vec3 position) {
        Engine::GameObject* piece = Engine::GameObject::Create(name);
        piece->transform().SetPosition(position);
        piece->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        auto* body = piece->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
};

TEST_F(HitPropsZonesTest, ABarrierThrowsItsPartsAndBecomesUnhittable) {
    Engine::GameObject* barrier = Engine::GameObject::Create("Barrier");
    barrier->AddComponent<Engine::BoxCollider>();
    auto* zone = barrier->AddComponent<Hit_Barrier>();
    zone->radius = 3.0f;
    zone->radiusexp = 3.0f;
    zone->explosionPower = 10.0f;
    // With both radii at 3, the plank at distance 1 is within reach and the one at 10 is not, so
    // the second must stay kinematic.
    Engine::Rigidbody* part = LoosePiece("Plank", {1, 0, 0});
    Engine::Rigidbody* farPart = LoosePiece("FarPlank", {10, 0, 0});
    StepFrames(1);
    zone->OnHit(HitOn(*zone), *LaunchedArrow());
    EXPECT_FALSE(part->isKinematic());
    EXPECT_FALSE(part->gameObject().GetComponent<Engine::Collider>()->isTrigger());
    EXPECT_TRUE(farPart->isKinematic());
    EXPECT_TRUE(barrier->CompareTag("Unhittable"));
    // A thrown part is removed within about five seconds; the handle shows this as empty, while
    // the part pointer must not be used after the step.
    Engine::Handle<Engine::GameObject> thrown(&part->gameObject());
    StepSeconds(5.1);
    EXPECT_FALSE(thrown);
}

TEST_F(HitPropsZonesTest, ALineReleasesWhatHangsOnIt) {
    Engine::GameObject* rope = Engine::GameObject::Create("Rope");
    rope->AddComponent<Engine::BoxCollider>();
    auto* body = rope->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* animator = rope->AddComponent<Engine::Animator>();
    auto* zone = rope->AddComponent<Hit_Line>();
    StepFrames(1);
    zone->OnHit(HitOn(*zone), *LaunchedArrow());
    EXPECT_FALSE(body->isKinematic());
    // The animator has to stop together with the release, or it could go on posing the rope
    // against the physics.
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(HitPropsZonesTest, AMineSwapsTheSceneryAndThrowsItsRagdolls) {
    Engine::GameObject* mineObject = Engine::GameObject::Create("Mine");
    mineObject->AddComponent<Engine::BoxCollider>();
    auto* mine = mineObject->AddComponent<ExplosionMine>();
    // The truck and the doll start inactive and the blocker active, so the explosion must flip all
    // three for the checks to pass.
    Engine::GameObject* truck = Engine::GameObject::Create("Truck", nullptr, false);
    Engine::GameObject* blocker = Engine::GameObject::Create("Blocker");
    Engine::GameObject* doll = Engine::GameObject::Create("Doll", nullptr, false);
    auto* dollBody = doll->AddComponent<Engine::Rigidbody>();
    dollBody->SetIsKinematic(true);
    // Without gravity the speed read below comes from the explosion alone.
    dollBody->SetUseGravity(false);
    mine->truck = {Engine::Handle<Engine::GameObject>(truck)};
    mine->closingObjects = {Engine::Handle<Engine::GameObject>(blocker)};
    mine->ragdollObjects = {Engine::Handle<Engine::GameObject>(doll)};
    StepFrames(1);
    mine->OnHit(HitOn(*mine), *LaunchedArrow());
    EXPECT_TRUE(truck->ActiveSelf());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_TRUE(doll->ActiveSelf());
    EXPECT_FALSE(dollBody->isKinematic());
    EXPECT_EQ(mine->rigidbodys.size(), 1u);
    // Read straight after the hit, with no step in between, so the upward speed of 15 is set
    // within the call itself.
    EXPECT_NEAR(dollBody->velocity().y, 15.0f, 1e-3f);
    mine->Explode();  // a second explosion appends the bodies again
    EXPECT_EQ(mine->rigidbodys.size(), 2u);
}

}  // namespace
}  // namespace CombatTesting
