/*
 * Checks what a physics world does when it steps: which trigger and contact messages it delivers
 * and in what order, how ignored pairs and departing colliders affect them, and how worlds relate
 * to scenes and the frame loop. Each test gets a new runtime and reaches its default world through
 * a reference held by the fixture. A test either steps a world by hand or advances the runtime,
 * then compares the recorders' shared log with exact lines, so a repeated, absent or reordered
 * message fails it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneRoots.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace Engine;
using namespace PhysicsTestKit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Seconds per step, so 50 steps make one simulated second. The frame loop test also relies on it
// being equal to the runtime's own fixed step.
constexpr float kDt = 0.02f;

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Steps the world directly without running a frame, so work that waits for the end of a frame,
    // such as Destroy, does not happen here.
    void StepWorld(int steps) {
        for (int i = 0; i < steps; ++i) {
            world.Step(kDt);
        }
    }

    // Members are initialised in declaration order, so the runtime already exists when the next
    // line asks for the default world.
    Runtime runtime{Options()};
    PhysicsWorld& world = Physics::DefaultWorld();
    std::vector<std::string> log;
};

// A kinematic body carrying a trigger, moved through a static box one step at a time.
TEST_F(PhysicsWorldTest, TriggerEnterAndExitReachBothSidesOnce) {
    world.SetAutoSimulation(false);
    auto* wall = MakeBox("Wall", {0, 0, 0});
    wall->gameObject().AddComponent<EventRecorder>(&log);
    Rigidbody* mover = MakeBody<SphereCollider>("Mover", {-3, 0, 0}, true);
    mover->GetComponent<Collider>()->SetIsTrigger(true);
    mover->gameObject().AddComponent<EventRecorder>(&log);

    std::vector<std::vector<std::string>> perStep;
    // The wall spans x -0.5 to 0.5 and the mover has radius 0.5. At -2 it ends at -1.5 and is
    // still clear; at -0.5 it spans -1 to 0 and enters; at 0 and 0.5 it stays inside; at 2 it
    // begins at 1.5 and has left.
    for (float x : {-2.0f, -0.5f, 0.0f, 0.5f, 2.0f, 3.0f}) {
        mover->MovePosition({x, 0, 0});
        // Emptied before each step, so every entry of perStep holds the messages of that step
        // alone.
        log.clear();
        world.Step(kDt);
        perStep.push_back(log);
    }
    // A step reads the contacts where MovePosition put the mover.
    EXPECT_THAT(perStep[0], IsEmpty());
    EXPECT_THAT(perStep[1], ElementsAre("Wall TriggerEnter Mover", "Mover TriggerEnter Wall"));
    EXPECT_THAT(perStep[2], IsEmpty());
    EXPECT_THAT(perStep[3], IsEmpty());
    EXPECT_THAT(perStep[4], ElementsAre("Wall TriggerExit Mover", "Mover TriggerExit Wall"));
    EXPECT_THAT(perStep[5], IsEmpty());
    EXPECT_EQ(mover->position(), glm::vec3(3, 0, 0));
}

TEST_F(PhysicsWorldTest, TwoStaticCollidersNeverMeet) {
    auto* trigger = MakeBox("Trigger", {0, 0, 0});
    trigger->SetIsTrigger(true);
    trigger->gameObject().AddComponent<EventRecorder>(&log);
    // Two unit boxes 0.3 apart overlap by 0.7 on x. Neither has a body, so even the trigger raises
    // nothing.
    MakeBox("Static", {0.3f, 0, 0})->gameObject().AddComponent<EventRecorder>(&log);
    StepWorld(3);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PhysicsWorldTest, EventsOfOneStepComeInAFixedOrder) {
    // Triggers first (enters, then exits), then contact begins; pairs in instance-id order.
    auto* zoneA = MakeBox("ZoneA", {0, 0, 0});
    zoneA->SetIsTrigger(true);
    auto* zoneB = MakeBox("ZoneB", {5, 0, 0});
    zoneB->SetIsTrigger(true);
    // The floor gets no recorder, so its contact with the faller adds one line to the log instead
    // of two.
    MakeBox("Floor", {0, -10, 0}, {20, 1, 20});
    for (auto* zone : {zoneA, zoneB}) {
        zone->gameObject().AddComponent<EventRecorder>(&log);
    }
    // Second is made before First, yet First's messages are expected earlier: its pair contains
    // ZoneA, which is older than ZoneB. Creating the bodies in this order shows that the zones'
    // ids decide here, not the bodies'.
    Rigidbody* second = MakeBody("Second", {5, 0, 0}, true);
    Rigidbody* first = MakeBody("First", {0.2f, 0, 0}, true);
    second->gameObject().AddComponent<EventRecorder>(&log);
    first->gameObject().AddComponent<EventRecorder>(&log);
    // The box's underside is at -9.5, exactly the floor's top (-10 + 0.5), so the contact begins
    // in the very first step, together with the triggers.
    Rigidbody* faller = MakeBody("Faller", {0, -9.0f, 0});
    faller->gameObject().AddComponent<EventRecorder>(&log);
    world.Step(kDt);
    EXPECT_THAT(log, ElementsAre("ZoneA TriggerEnter First", "First TriggerEnter ZoneA", "ZoneB TriggerEnter Second",
                                 "Second TriggerEnter ZoneB", "Faller CollisionEnter Floor"));
}

TEST_F(PhysicsWorldTest, ContactBeginFillsTheCollisionForBothSides) {
    auto* floor = MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
    auto* floorRecorder = floor->gameObject().AddComponent<EventRecorder>(&log);
    // The ball's collider sits on a child: the body's object hears of the contact as well.
    GameObject* ball = MakeObject("Ball", {0, 2, 0});
    GameObject* shell = MakeObject("Shell", {0, 2, 0}, 0, &ball->transform());
    auto* shellCollider = shell->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballRecorder = ball->AddComponent<EventRecorder>(&log);
    shell->AddComponent<EventRecorder>(&log);

    // The ball's underside starts at 1.5 and the floor's top is at 0.5, so it falls 1 m in about
    // 0.45 s, or 23 steps. In the remaining steps it has already landed, and the log must not
    // grow.
    StepWorld(60);
    EXPECT_THAT(log, ElementsAre("Floor CollisionEnter Shell", "Shell CollisionEnter Floor",
                                 "Ball CollisionEnter Floor"));
    ASSERT_EQ(floorRecorder->collisions.size(), 1u);
    const Collision& onFloor = floorRecorder->collisions[0];
    EXPECT_EQ(onFloor.collider, shellCollider);
    EXPECT_EQ(onFloor.rigidbody, body);
    EXPECT_EQ(onFloor.gameObject, ball);  // the body's object, as the common engine reports it
    EXPECT_NEAR(onFloor.normal.y, -1.0f, 1e-3f);      // points from the ball toward the floor
    EXPECT_LT(onFloor.relativeVelocity.y, -3.0f);     // the ball came down at about 4.4 m/s
    EXPECT_NEAR(onFloor.point.y, 0.5f, 0.05f);
    ASSERT_EQ(ballRecorder->collisions.size(), 1u);
    // The same contact from the other side: normal and relative velocity change sign, and the
    // rigidbody is null because the floor has none.
    const Collision& onBall = ballRecorder->collisions[0];
    EXPECT_EQ(onBall.collider, floor);
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_NEAR(onBall.normal.y, 1.0f, 1e-3f);
    EXPECT_GT(onBall.relativeVelocity.y, 3.0f);
}

TEST_F(PhysicsWorldTest, IgnoreCollisionLetsABodyFallThrough) {
    auto* floor = MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
    Rigidbody* body = MakeBody("Box", {0, 2, 0});
    body->gameObject().AddComponent<EventRecorder>(&log);
    auto* boxCollider = body->GetComponent<Collider>();
    Physics::IgnoreCollision(*floor, *boxCollider);
    // Asked with the arguments swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*boxCollider, *floor));
    // One second of free fall is about 5 m, which takes the box from 2 to about -3, right through
    // the floor.
    StepWorld(50);
    EXPECT_LT(body->position().y, -1.0f);
    EXPECT_THAT(log, IsEmpty());

    // Collisions again: a body dropped from above lands.
    Physics::IgnoreCollision(*floor, *boxCollider, false);
    body->SetPosition({0, 2, 0});
    // The first fall left the body moving down at about 9.8 m/s, and SetPosition is not relied on
    // to stop it. The second drop starts from rest.
    body->SetVelocity({0, 0, 0});
    StepWorld(100);
    // The floor's top at 0.5 plus half the box's height.
    EXPECT_NEAR(body->position().y, 1.0f, 0.05f);
    EXPECT_THAT(log, ElementsAre("Box CollisionEnter Floor"));
}

TEST_F(PhysicsWorldTest, ReshapingATouchingTriggerDoesNotEnterAgain) {
    auto* zone = MakeSphere("Zone", {0, 0, 0}, 1.0f);
    zone->SetIsTrigger(true);
    zone->gameObject().AddComponent<EventRecorder>(&log);
    MakeBody("Visitor", {0.8f, 0, 0}, true);  // spans x 0.3 .. 1.3
    world.Step(kDt);
    // Radius 1.5 times scale 1.2 gives 1.8, so the zone still covers the visitor. Changing the
    // shape twice between steps must look like neither an exit nor a new enter.
    zone->SetRadius(1.5f);
    zone->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    world.Step(kDt);
    EXPECT_THAT(log, ElementsAre("Zone TriggerEnter Visitor"));
    // Now the zone ends at x 0.01 while the visitor begins at 0.3, so the next step finds them
    // apart and reports one exit.
    zone->SetRadius(0.01f);
    zone->transform().SetLocalScale({1, 1, 1});
    world.Step(kDt);
    EXPECT_THAT(log, ElementsAre("Zone TriggerEnter Visitor", "Zone TriggerExit Visitor"));
}

TEST_F(PhysicsWorldTest, IgnoredTriggerPairsRaiseNothing) {
    auto* zone = MakeBox("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    zone->gameObject().AddComponent<EventRecorder>(&log);
    Rigidbody* body = MakeBody("Visitor", {5, 0, 0}, true);
    // Ignored while the two are still 5 apart, so there is no earlier overlap that could have
    // raised an enter or could still owe an exit.
    Physics::IgnoreCollision(*zone, *body->GetComponent<Collider>());
    body->transform().SetPosition({0, 0, 0});
    StepWorld(3);
    EXPECT_THAT(log, IsEmpty());
}

// A handler that switches another collider off: that collider hears nothing more.
class DisableOnEnter : public Behaviour {
    ENGINE_COMPONENT(DisableOnEnter)
    Collider* victim = nullptr;

protected:
    // Uses victim without a check, so a test must assign it before the first step that can deliver
    // an enter.
    void OnTriggerEnter(Collider&) override { victim->SetEnabled(false); }
};

TEST_F(PhysicsWorldTest, CollidersThatLeaveDuringDeliveryHearNothing) {
    auto* zone = MakeBox("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    Rigidbody* visitor = MakeBody("Visitor", {0, 0, 0}, true);
    auto* killer = zone->gameObject().AddComponent<DisableOnEnter>();
    killer->victim = visitor->GetComponent<Collider>();
    visitor->gameObject().AddComponent<EventRecorder>(&log);
    world.Step(kDt);
    EXPECT_THAT(log, IsEmpty());  // the zone's handler ran first and switched the visitor's collider off
    StepWorld(2);
    EXPECT_THAT(log, IsEmpty());  // no exit either: it left the world
}

TEST_F(PhysicsWorldTest, ADestroyedColliderLeavesWithoutEvents) {
    auto* zone = MakeBox("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    zone->gameObject().AddComponent<EventRecorder>(&log);
    Rigidbody* visitor = MakeBody("Visitor", {0, 0, 0}, true);
    world.Step(kDt);
    EXPECT_THAT(log, ElementsAre("Zone TriggerEnter Visitor"));
    // Drops the enter message so that the final check sees only what came after the destruction.
    log.clear();
    Destroy(&visitor->gameObject());
    runtime.Step();  // the destruction happens at the end of the frame
    StepWorld(2);
    EXPECT_THAT(log, IsEmpty());
    // The zone is still there, but it is a collider without a body and does not count.
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(PhysicsWorldTest, TheFrameLoopStepsTheDefaultWorldEveryFixedStep) {
    Rigidbody* body = MakeBody<SphereCollider>("Ball", {0, 100, 0});
    runtime.StepSeconds(1.0);
    // The checks below use the real count, since 1.0 s divided into 0.02 s steps may come out one
    // short of 50. With n = 50 the expected drop is 9.81 * 0.0004 * 1275, about 5.0 m.
    const int n = world.StepCount();
    EXPECT_GE(n, 49);
    EXPECT_LE(n, 50);
    // Semi-implicit Euler: after n steps of dt the drop is g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(body->position().y, 100.0f - 9.81f * kDt * kDt * n * (n + 1) / 2, 1e-3f);
    EXPECT_NEAR(body->velocity().y, -9.81f * kDt * n, 1e-3f);

    world.SetAutoSimulation(false);
    runtime.StepSeconds(0.5);
    EXPECT_EQ(world.StepCount(), n);
    // Time is stopped before the automatic simulation is switched back on. That way each of the
    // two settings is shown to hold the step count still by itself.
    Time::SetTimeScale(0.0f);
    world.SetAutoSimulation(true);
    runtime.StepSeconds(0.5);
    EXPECT_EQ(world.StepCount(), n);
}

TEST_F(PhysicsWorldTest, WorldsMadeInCodeAreSteppedByHand) {
    SceneId sideScene = runtime.Scenes().CreateScene("Side");
    PhysicsWorld side(PhysicsWorldOptions{{0, -1, 0}, false});
    // Must come before SideBall is made: a collider or body joins the world bound to its object's
    // scene, and new objects go into the active scene.
    side.BindScene(sideScene);

    Rigidbody* mainBall = MakeBody<SphereCollider>("MainBall", {0, 10, 0});
    runtime.Scenes().SetActiveScene(sideScene);
    Rigidbody* sideBall = MakeBody<SphereCollider>("SideBall", {0, 10, 0});
    EXPECT_EQ(sideBall->World(), &side);
    EXPECT_EQ(mainBall->World(), &world);

    // Queries of one world do not see the other's colliders.
    EXPECT_EQ(Physics::RaycastAll({0, 10, -5}, {0, 0, 1}).size(), 1u);
    // Both balls stand at the same point, so if the worlds shared their colliders each query would
    // return 2 hits.
    EXPECT_EQ(side.RaycastAll({0, 10, -5}, {0, 0, 1}).size(), 1u);

    runtime.StepSeconds(0.2);  // the frame loop steps the default world only
    EXPECT_EQ(side.StepCount(), 0);
    EXPECT_EQ(sideBall->position().y, 10.0f);
    EXPECT_LT(mainBall->position().y, 10.0f);
    for (int i = 0; i < 10; ++i) {
        side.Step(kDt);
    }
    // Ten steps of 0.02 s under the side world's gravity of -1 give -0.2 m/s; the default gravity
    // would give about -1.96.
    EXPECT_NEAR(sideBall->velocity().y, -1.0f * 0.2f, 1e-4f);
}

TEST_F(PhysicsWorldTest, DestroyingAWorldReleasesItsColliders) {
    SceneId sideScene = runtime.Scenes().CreateScene("Side");
    auto side = std::make_unique<PhysicsWorld>(PhysicsWorldOptions{});
    side->BindScene(sideScene);
    runtime.Scenes().SetActiveScene(sideScene);
    Rigidbody* ball = MakeBody<SphereCollider>("Ball", {0, 0, 0});
    auto* collider = ball->GetComponent<Collider>();
    ASSERT_EQ(collider->World(), side.get());
    // The world goes first while its ball and collider live on, so it has to clear their pointers
    // to it.
    side.reset();
    EXPECT_EQ(collider->World(), nullptr);
    EXPECT_EQ(ball->World(), nullptr);
    // Enabled again, the objects of the unbound scene join the default world.
    ball->gameObject().SetActive(false);
    // Switching the object off and on makes its components look for a world again. The side scene
    // is no longer bound to one, so they end up in the default world.
    ball->gameObject().SetActive(true);
    EXPECT_EQ(collider->World(), &world);
}

TEST_F(PhysicsWorldTest, BadStepsAreRefused) {
    LogCapture capture;
    world.Step(0.0f);
    world.Step(-1.0f);
    // A refused step leaves the counter alone as well, so the count tells how many steps really
    // ran.
    EXPECT_EQ(world.StepCount(), 0);
    EXPECT_EQ(capture.Count("PhysicsWorld: Step needs a positive time step; ignored"), 2u);
}

TEST_F(PhysicsWorldTest, GravityCanBeChanged) {
    Rigidbody* ball = MakeBody<SphereCollider>("Ball", {0, 0, 0});
    world.SetGravity({2, 0, 0});
    EXPECT_EQ(Physics::Gravity(), glm::vec3(2, 0, 0));
    StepWorld(10);
    // Ten steps last 0.2 s, so the speed is 0.4. The y check below shows that the new gravity
    // replaces the old one and is not added to it.
    EXPECT_NEAR(ball->velocity().x, 2.0f * 0.2f, 1e-4f);
    EXPECT_NEAR(ball->velocity().y, 0.0f, 1e-6f);
}

}  // namespace
