/*
 * Checks how a rigid body moves and what it accepts: falling, resting and sleeping, force modes
 * and explosions, kinematic posing, constraints, drag, refused values and loading from templates.
 * The fixture turns off automatic simulation, so the default world advances only when a test steps
 * it. FloatingBody supplies a body free of gravity and drag, whose velocity after a push can be
 * worked out by hand and compared closely. Tests that loop over cases destroy their objects
 * immediately, so that one case cannot disturb the next.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace Engine;
using namespace PhysicsTestKit;

namespace {

constexpr float kDt = 0.02f;

class RigidbodyTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so world already refers to the new
    // runtime's default world.
    RigidbodyTest() { world.SetAutoSimulation(false); }

    void StepWorld(int steps) {
        for (int i = 0; i < steps; ++i) {
            world.Step(kDt);
        }
    }
    // A body that no gravity pulls, for exact force arithmetic.
    Rigidbody* FloatingBody(glm::vec3 position, float mass = 2.0f) {
        Rigidbody* body = MakeBody<SphereCollider>("Body", position);
        body->SetUseGravity(false);
        // Linear drag needs no call, as it starts at 0; BadValuesAreRefused depends on that too.
        body->SetAngularDrag(0.0f);
        body->SetMass(mass);
        return body;
    }

    Runtime runtime{Options()};
    PhysicsWorld& world = Physics::DefaultWorld();
};

TEST_F(RigidbodyTest, BodiesFallAndComeToRestOnAFloor) {
    MakeBox("Floor", {0, 0, 0}, {20, 1, 20});
    Rigidbody* box = MakeBody("Box", {0, 3, 0});
    Rigidbody* ball = MakeBody<SphereCollider>("Ball", {3, 5, 0});
    // Three seconds are ample: the box needs about 0.64 s for its 2 m and the ball about 0.9 s for
    // its 4 m.
    StepWorld(150);
    // The floor's top is at 0.5; both shapes are 1 high.
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(box->velocity()), 0.05f);
    // Resting is not yet sleeping. These further three seconds give the still box time to fall
    // asleep.
    StepWorld(150);
    EXPECT_TRUE(box->IsSleeping());
    // A force wakes it.
    box->AddForce({0, 500, 0});
    // Checked before the step: the call itself must wake the body, otherwise the next step would
    // skip it and the force would be lost.
    EXPECT_FALSE(box->IsSleeping());
    world.Step(kDt);
    EXPECT_GT(box->velocity().y, 1.0f);
}

TEST_F(RigidbodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        glm::vec3 input;
        bool atOnce;           // the velocity changes before any step
        glm::vec3 afterStep;   // mass 2, one step of 0.02 s
    };
    // Force is divided by mass and spread over time: 10 / 2 * 0.02 = 0.1. Acceleration leaves out
    // the mass: 10 * 0.02 = 0.2. Impulse leaves out the time: 10 / 2 = 5. VelocityChange leaves
    // out both and adds the full 10.
    const Case cases[] = {
        {ForceMode::Force, {10, 0, 0}, false, {0.1f, 0, 0}},
        {ForceMode::Acceleration, {10, 0, 0}, false, {0.2f, 0, 0}},
        {ForceMode::Impulse, {10, 0, 0}, true, {5, 0, 0}},
        {ForceMode::VelocityChange, {10, 0, 0}, true, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = FloatingBody({0, 0, 0});
        body->AddForce(c.input, c.mode);
        EXPECT_EQ(body->velocity() != glm::vec3(0.0f), c.atOnce);
        world.Step(kDt);
        EXPECT_NEAR(body->velocity().x, c.afterStep.x, 1e-4f);
        world.Step(kDt);  // a force acts for one step only
        EXPECT_NEAR(body->velocity().x, c.afterStep.x, 1e-4f);
        // The next case puts its body at the same point, where it would collide with this one if
        // it were still there.
        DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffLinearlyToTheRadius) {
    struct Case {
        float distance;
        float expectedSpeed;  // impulse 10 on mass 2 times the fall-off
    };
    // The speed is 5 * (1 - distance / 4). At 1 that is 5 * 0.75 = 3.75, at 3.9 it is 5 * 0.025 =
    // 0.125, and from 4 outward it is 0 and never negative.
    const Case cases[] = {{0.0f, 5.0f}, {1.0f, 3.75f}, {2.0f, 2.5f}, {3.9f, 0.125f}, {4.0f, 0.0f}, {6.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Rigidbody* body = FloatingBody({c.distance, 0, 0});
        body->AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 0.0f, ForceMode::Impulse);
        EXPECT_NEAR(glm::length(body->velocity()), c.expectedSpeed, 1e-4f);
        // At distance 0 there is no direction away from the centre, so only the speed is checked
        // there.
        if (c.expectedSpeed > 0.0f && c.distance > 0.0f) {
            EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f);  // straight away from the centre
        }
        DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, TheUpwardsModifierLowersTheCentreForTheDirectionOnly) {
    Rigidbody* body = FloatingBody({2, 0, 0});
    body->AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 2.0f, ForceMode::Impulse);
    // Direction from (0, -2, 0) to (2, 0, 0); strength from the true distance 2.
    glm::vec3 expected = glm::normalize(glm::vec3(2, 2, 0)) * 2.5f;
    // Expected is about (1.77, 1.77, 0), a speed of 2.5. If the strength were also taken from the
    // lowered centre, 2.83 away, the speed would be only about 1.46.
    EXPECT_NEAR(body->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(body->velocity().y, expected.y, 1e-4f);

    // A radius of 0 pushes at any distance with the full force.
    Rigidbody* far = FloatingBody({0, 0, 100});
    // VelocityChange ignores the mass of 2, so the full 10 arrives as speed.
    far->AddExplosionForce(10.0f, {0, 0, 0}, 0.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(far->velocity().z, 10.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformsAndIgnoreForces) {
    Rigidbody* body = MakeBody("Kinematic", {0, 5, 0}, true);
    // On a dynamic body this mode changes the velocity at once, so the zero velocity below shows
    // that the push was dropped and not merely delayed.
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    StepWorld(10);
    EXPECT_EQ(body->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    body->MovePosition({1, 5, 0});
    world.Step(kDt);
    EXPECT_EQ(body->transform().position(), glm::vec3(1, 5, 0));
    EXPECT_NEAR(body->velocity().x, 1.0f / kDt, 1e-2f);  // the sweep's velocity, for the bodies it pushes

    // Made dynamic, it falls from where its object stands.
    body->transform().SetPosition({4, 5, 0});
    body->SetIsKinematic(false);
    StepWorld(10);
    // The sweep's 50 m/s must not survive the switch to dynamic, nor may the jump from x 1 to 4
    // count as motion; either would carry the body away from 4.
    EXPECT_NEAR(body->transform().position().x, 4.0f, 1e-4f);
    // Ten steps of falling take it down about 0.22, to 4.78.
    EXPECT_LT(body->transform().position().y, 4.9f);
}

// Kinematic bodies (ragdoll parts before death) are posed by their transforms, their parents' or
// MovePosition: the queries find them where they stand after any of these, and still where they stood
// when nothing moved them.
TEST_F(RigidbodyTest, QueriesFindKinematicBodiesWhereverTheyWerePosed) {
    enum class Move { None, OwnTransform, ParentTransform, MovePosition };
    const struct {
        const char* name;
        Move move;
    } cases[] = {{"unmoved", Move::None},
                 {"own transform", Move::OwnTransform},
                 {"parent transform", Move::ParentTransform},
                 {"MovePosition", Move::MovePosition}};
    for (const auto& c : cases) {
        GameObject* hips = MakeObject("Hips", {0, 0, 0});
        Rigidbody* part = MakeBody("Part", {0, 0, 0}, true);
        // Both objects stand at the origin, so the part's world position is the same before and
        // after it gets its parent.
        part->transform().SetParent(&hips->transform());
        // Lets the world settle with the part at rest, so the move that follows has to be noticed
        // afterwards and is not simply the starting pose.
        StepWorld(3);
        switch (c.move) {
            case Move::None:
                break;
            case Move::OwnTransform:
                part->transform().SetPosition({5, 0, 0});
                break;
            case Move::ParentTransform:
                hips->transform().SetPosition({5, 0, 0});
                break;
            case Move::MovePosition:
                part->MovePosition({5, 0, 0});
                break;
        }
        StepWorld(3);
        // The first ray goes down where the part should be and the second at the other of the two
        // places, 0 or 5. The second one catches a collider left behind at its old position, or
        // one that moved without cause.
        const float x = c.move == Move::None ? 0.0f : 5.0f;
        EXPECT_TRUE(world.Raycast({x, 10, 0}, {0, -1, 0}, 20.0f)) << c.name;
        EXPECT_FALSE(world.Raycast({5.0f - x, 10, 0}, {0, -1, 0}, 20.0f)) << c.name;
        // Takes the part along as its child, so it cannot be hit by the rays of the next case.
        DestroyImmediate(hips);
    }
}

TEST_F(RigidbodyTest, AKinematicSweepPushesADynamicBody) {
    MakeBox("Floor", {0, 0, 0}, {40, 1, 40});
    Rigidbody* pusher = MakeBody("Pusher", {-2, 1, 0}, true);
    Rigidbody* crate = MakeBody("Crate", {0, 1, 0});
    // The pusher advances 0.05 per step, or 2.5 m/s, from -2 to 0.5. It reaches the crate when its
    // centre is at -1, and at the end its front face is at 1.0, which puts the crate's centre near
    // 1.5. The limit of 0.9 leaves room for solver error.
    for (int i = 1; i <= 50; ++i) {
        pusher->MovePosition({-2.0f + 0.05f * i, 1, 0});
        world.Step(kDt);
    }
    EXPECT_GT(crate->transform().position().x, 0.9f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* body = MakeBody("Body", {0, 10, 0});
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    StepWorld(10);
    EXPECT_NEAR(body->transform().position().y, 10.0f, 1e-5f);
    // 3 m/s for ten steps of 0.02 s is 0.6, so freezing y leaves x free.
    EXPECT_NEAR(body->transform().position().x, 0.6f, 1e-3f);
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));

    body->SetConstraints(RigidbodyConstraints::None);
    // The same torque that was discarded under FreezeRotation now acts at once, without a step.
    body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->angularVelocity().y, 5.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsTheBody) {
    Rigidbody* body = FloatingBody({0, 0, 0});
    body->SetDrag(5.0f);
    body->SetVelocity({10, 0, 0});
    world.Step(kDt);
    // Drag is one linear factor per step: 10 * (1 - 0.1) = 9. An exponential decay would give
    // about 9.05, outside the tolerance.
    EXPECT_NEAR(body->velocity().x, 10.0f * (1.0f - 5.0f * kDt), 1e-4f);
}

TEST_F(RigidbodyTest, DynamicBodiesWriteTheirPoseToChildrenThroughTheParent) {
    // A body on a parent object: the child's collider moves with it.
    Rigidbody* body = MakeBody("Parent", {0, 10, 0});
    auto* child = MakeSphere("Child", {0, 10, 3});
    child->transform().SetParent(&body->transform());
    // The child has no body of its own and finds the one on its parent.
    EXPECT_EQ(child->attachedRigidbody(), body);
    StepWorld(20);
    EXPECT_NEAR(child->transform().position().y, body->transform().position().y, 1e-5f);
    EXPECT_TRUE(Physics::Raycast({0, body->transform().position().y, -5}, {0, 0, 1}));
    RaycastHit hit;
    // Coming from z 5, the ray meets the child at z 3 before the body at z 0. It is cast at the
    // body's height after the fall, so it hits only if the child's collider came down too.
    ASSERT_TRUE(Physics::Raycast({0, body->transform().position().y, 5}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, child);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    Rigidbody* body = MakeBody("Body", {0, 10, 0});
    body->SetVelocity({0, -3, 0});
    // Sleeping holds the body in place despite its downward velocity and gravity, until WakeUp.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    StepWorld(5);
    EXPECT_EQ(body->transform().position(), glm::vec3(0, 10, 0));
    body->WakeUp();
    StepWorld(5);
    EXPECT_LT(body->transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, BadValuesAreRefused) {
    LogCapture capture;
    Rigidbody* body = FloatingBody({0, 0, 0});
    body->SetMass(0.0f);
    // NaN compares false with everything, so a plain check for mass <= 0 would let it through.
    // Each refused call keeps the old value and logs one error, which makes three.
    body->SetMass(std::nanf(""));
    body->SetDrag(-1.0f);
    EXPECT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 3u);
}

TEST_F(RigidbodyTest, TemplatesCarryBodiesAndColliders) {
    auto document = nlohmann::json::parse(R"({
        "type": "ObjectTemplate",
        "root": { "name": "Enemy", "layer": 8,
            "components": [ { "type": "Rigidbody", "fields": { "mass": 3, "isKinematic": true,
                                                               "constraints": "FreezeRotation" } },
                            { "type": "CapsuleCollider", "fields": { "radius": 0.25, "height": 1.5,
                                                                     "direction": 2, "center": [0, 1, 0] } } ],
            "children": [ { "name": "Sense", "transform": { "position": [0, 0, 5] },
                            "components": [ { "type": "SphereCollider",
                                              "fields": { "radius": 2, "isTrigger": true } } ] },
                          { "name": "Crate", "transform": { "position": [5, 0, 0] },
                            "components": [ { "type": "BoxCollider", "fields": { "size": [2, 2, 2] } },
                                            { "type": "MeshCollider", "fields": { "convex": true } } ] } ] } })");
    std::shared_ptr<ObjectTemplate> source = ObjectTemplate::FromDocument(document, "enemy.json", nullptr);
    ASSERT_NE(source, nullptr);
    GameObject* enemy = Instantiate(source, {0, 0, 10}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(enemy, nullptr);
    auto* body = enemy->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    auto* capsule = enemy->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 2);
    // The solid colliders make the body's compound; the trigger stands alone.
    EXPECT_EQ(body->Colliders().size(), 3u);
    auto* sense = enemy->transform().Find("Sense")->gameObject().GetComponent<SphereCollider>();
    EXPECT_TRUE(sense->isTrigger());
    EXPECT_EQ(sense->attachedRigidbody(), body);

    RaycastHit hit;
    // The mask has to cover layer 8, which the template gives to the root and so to the capsule.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.0f, LayerMask::GetMask("DoubleShot")));
    EXPECT_EQ(hit.collider, capsule);
    // The capsule lies along z with its centre at (0, 1, 10), and half its height of 1.5 is 0.75,
    // so the ray meets its tip at 9.25.
    EXPECT_NEAR(hit.distance, 10.0f - 0.75f, 1e-4f);
    // The child's local z of 5 plus the enemy's 10 puts the trigger at z 15. The query has to ask
    // for triggers with Collide.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Collide),
              std::vector<Collider*>{sense});
}

TEST_F(RigidbodyTest, ATemplateMassThatIsNotPositiveFallsBackToOne) {
    LogCapture capture;
    auto document = nlohmann::json::parse(R"({ "type": "ObjectTemplate",
        "root": { "name": "Rock", "components": [ { "type": "Rigidbody", "fields": { "mass": -2 } } ] } })");
    std::shared_ptr<ObjectTemplate> source = ObjectTemplate::FromDocument(document, "rock.json", nullptr);
    ASSERT_NE(source, nullptr);
    GameObject* rock = Instantiate(source);
    // SetMass can keep the previous mass when it refuses a value; a body being loaded falls back
    // to 1 instead, and the object is still created.
    EXPECT_EQ(rock->GetComponent<Rigidbody>()->mass(), 1.0f);
    // The message carries the instance's name with its (Clone) suffix, not the template's plain
    // Rock.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Rigidbody on \"Rock(Clone)\": mass -2 is not positive; using 1"));
}

}  // namespace
