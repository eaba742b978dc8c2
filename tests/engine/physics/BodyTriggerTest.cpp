/*
 * Moves a trigger sphere on a gravity-free dynamic body past a post and checks that one enter and
 * one exit event are logged, in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsTestKit.h"

namespace {

using namespace PhysicsTestKit;

// A trigger carried by a moving dynamic body sweeps over what it passes, like the body's solid parts.
TEST(BodyTriggerTest, ATriggerOnAMovingDynamicBodyMeetsWhatItPasses) {
    Engine::Runtime runtime(Options());
    Engine::Time::SetFixedDeltaTime(0.02f);
    std::vector<std::string> log;
    MakeBody("Post", {1, 0, 12}, true);
    Engine::GameObject* mover = MakeObject("Mover", {0, 0, 0});
    auto* body = mover->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* sphere = mover->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(2.5f);
    sphere->SetIsTrigger(true);
    mover->AddComponent<EventRecorder>(&log);
    body->SetVelocity({0, 0, 10});
    // At speed 10 the mover ends near z = 20, well past the post at z = 12. The post stands 1 to
    // the side, within the 2.5 radius.
    runtime.StepSeconds(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"Mover TriggerEnter Post", "Mover TriggerExit Post"}));
}

}  // namespace
