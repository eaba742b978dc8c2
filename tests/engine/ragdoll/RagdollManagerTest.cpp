/*
 * Drives a RagdollManager on a two-part enemy through its states: animated, hit reaction, full
 * ragdoll and the blend back to animation. Each test steps the runtime by fixed frame times, so
 * waits and distances can be worked out in advance. The manager's callbacks append to one shared
 * log, which lets the tests check the order of events as well as their number.
 */
#include "engine/ragdoll/RagdollManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ragdoll/RagdollBodyPart.h"

namespace Engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The assets path is joined at compile time from the source folder macro, so the tests do not
// depend on the working directory.
RuntimeOptions Options() {
    RuntimeOptions options;
    options.assetsPath = QUIVER_SOURCE_DIR "/assets";
    return options;
}

// An enemy at the origin with two parts: hips (a box at y 1) and, under them, the head (a ball at y 3, clear
// of the hips). Nothing else is in the world; frames of 0.02 s run one physics step each.
class RagdollManagerTest : public ::testing::Test {
protected:
    RagdollManagerTest() {
        // The enemy is created inactive and switched on only after its parts, manager and
        // callbacks are in place, so the manager comes alive with a complete body.
        GameObject* enemy = GameObject::Create("Enemy", nullptr, false);
        hips = AddPart<BoxCollider>("Hips", {0, 1, 0}, BodyPart::Spine, &enemy->transform());
        head = AddPart<SphereCollider>("Head", {0, 3, 0}, BodyPart::Head, &hips->transform());
        ragdoll = enemy->AddComponent<RagdollManager>();
        ragdoll->onHit = [this](const RagdollHitReaction& reaction) {
            log.push_back("hit " + std::to_string(reaction.partIndex));
        };
        ragdoll->onTimeEnd = [this] { log.push_back("time end"); };
        ragdoll->onLastEvent = [this] { log.push_back("last event"); };
        enemy->SetActive(true);
        StepFrames(1);
    }

    // Builds one body part with collider type C and returns its rigidbody. The position is in
    // world space: the head at y 3 under the hips at y 1 ends up at local y 2.
    template <class C>
    Rigidbody* AddPart(const std::string& name, glm::vec3 position, BodyPart kind, Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        object->AddComponent<C>();
        object->AddComponent<RagdollBodyPart>()->bodyPart = kind;
        return object->AddComponent<Rigidbody>();
    }
    void StepFrames(int frames, double frameSec = 0.02) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(frameSec);
        }
    }

    // Declared first because the constructor body creates game objects, which need a live runtime.
    // The pointers below refer to components of those objects and are not deleted here.
    Runtime runtime{Options()};
    Rigidbody* hips = nullptr;
    Rigidbody* head = nullptr;
    RagdollManager* ragdoll = nullptr;
    std::vector<std::string> log;
};

TEST_F(RagdollManagerTest, PartsStayKinematicWhileAnimated) {
    EXPECT_TRUE(hips->isKinematic());
    EXPECT_TRUE(head->isKinematic());
    // 25 frames are 0.5 s; a part under normal gravity would have dropped more than a metre by
    // then.
    StepFrames(25);
    ExpectNear(head->transform().position(), {0, 3, 0}, 1e-5f);
    EXPECT_EQ(ragdoll->State(), RagdollState::Animated);
}

struct ImpulseCase {
    bool onAllParts;
    float hipsZ;  // after 0.2 s
};

TEST_F(RagdollManagerTest, GoesDynamicWithAnImpulseOnTheHitPart) {
    const int headIndex = head->GetComponent<RagdollBodyPart>()->Index();
    ASSERT_EQ(headIndex, 1);
    // Hits the head only. The given vector shows up as its velocity at once, before a frame is
    // stepped, while the hips go dynamic but start at rest.
    ragdoll->StartRagdoll(headIndex, {0, 0, 5});
    EXPECT_FALSE(hips->isKinematic());
    EXPECT_FALSE(head->isKinematic());
    EXPECT_TRUE(hips->useGravity());
    ExpectNear(head->velocity(), {0, 0, 5}, 1e-4f);
    ExpectNear(hips->velocity(), {0, 0, 0}, 1e-4f);
    EXPECT_TRUE(ragdoll->IsRagdolled());
    EXPECT_EQ(log, std::vector<std::string>{"hit 1"});
    ASSERT_EQ(ragdoll->Reactions().size(), 1u);
    EXPECT_TRUE(ragdoll->Reactions()[0].fullRagdoll);
    EXPECT_EQ(ragdoll->Reactions()[0].bodyPart, BodyPart::Head);

    // 10 frames are 0.2 s, so a head moving at 5 along z covers 5 * 0.2 = 1.0. Gravity lowers both
    // parts by roughly 0.2 in that time, past the 0.1 the checks ask for.
    StepFrames(10);
    EXPECT_NEAR(head->transform().position().z, 1.0f, 0.05f);
    EXPECT_LT(head->transform().position().y, 2.9f);  // falling
    EXPECT_NEAR(hips->transform().position().z, 0.0f, 1e-3f);
    EXPECT_LT(hips->transform().position().y, 0.9f);
}

TEST_F(RagdollManagerTest, ImpulseOnAllPartsPushesEveryPart) {
    // The third argument gives the push to every part instead of just part 0.
    ragdoll->StartRagdoll(0, {0, 0, 5}, true);
    ExpectNear(hips->velocity(), {0, 0, 5}, 1e-4f);
    ExpectNear(head->velocity(), {0, 0, 5}, 1e-4f);
}

TEST_F(RagdollManagerTest, HitReactionIsRecordedAndTheTimeEndFollowsTheLatestHit) {
    // 1.5 s is 75 frames of 0.02 s.
    ragdoll->eventTimeSec = 1.5f;
    // Replaces the fixture's callback with one that also starts the blend, which shows that the
    // state may be changed from inside the event.
    ragdoll->onTimeEnd = [this] {
        log.push_back("time end");
        ragdoll->BlendToAnimation();
    };
    ragdoll->StartHitReaction(0, {0, 0, -4});
    EXPECT_TRUE(hips->isKinematic());
    EXPECT_EQ(ragdoll->State(), RagdollState::HitReaction);
    const RagdollHitReaction& reaction = ragdoll->Reactions().back();
    EXPECT_EQ(reaction.partIndex, 0);
    EXPECT_EQ(reaction.bodyPart, BodyPart::Spine);
    EXPECT_EQ(reaction.force, glm::vec3(0, 0, -4));
    // The direction is the force at unit length: (0, 0, -4) / 4.
    EXPECT_EQ(reaction.direction, glm::vec3(0, 0, -1));
    EXPECT_FALSE(reaction.fullRagdoll);

    StepFrames(50);  // 1 s: a second hit starts the wait again
    ragdoll->StartHitReaction(1, {1, 0, 0});
    // Without the restart, the first hit's wait would end 25 frames into this run. With it, 74
    // frames reach only 1.48 s and the log stays as it was.
    StepFrames(74);
    EXPECT_EQ(log, (std::vector<std::string>{"hit 0", "hit 1"}));
    StepFrames(1);  // 1.5 s after the second hit
    EXPECT_EQ(log, (std::vector<std::string>{"hit 0", "hit 1", "time end"}));
    EXPECT_EQ(ragdoll->State(), RagdollState::BlendingToAnimation);
    StepFrames(25);  // the 0.5 s blend
    EXPECT_EQ(log, (std::vector<std::string>{"hit 0", "hit 1", "time end", "last event"}));
    EXPECT_EQ(ragdoll->State(), RagdollState::Animated);
    // Two more seconds show that neither event fires again.
    StepFrames(100);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RagdollManagerTest, BlendsBackToTheAnimatedPose) {
    // Long enough to keep the time end event out of this test, so the blend starts only when it is
    // asked for.
    ragdoll->eventTimeSec = 10.0f;
    ragdoll->StartRagdoll(0, {3, 0, 0});
    StepFrames(25);
    const glm::vec3 fallen = hips->transform().localPosition();
    // The push at 3 along x for 0.5 s moves the hips about 1.5, so there is a clear distance to
    // blend over.
    ASSERT_GT(glm::length(fallen - glm::vec3(0, 1, 0)), 0.5f);

    ragdoll->BlendToAnimation();
    EXPECT_TRUE(hips->isKinematic());
    EXPECT_TRUE(head->isKinematic());
    StepFrames(1, 0.25);  // half of the 0.5 s blend
    // Halfway through, the hips stand at the midpoint between where they fell and their animated
    // place.
    ExpectNear(hips->transform().localPosition(), (fallen + glm::vec3(0, 1, 0)) * 0.5f, 1e-4f);
    StepFrames(1, 0.25);
    ExpectNear(hips->transform().localPosition(), {0, 1, 0}, 1e-5f);
    ExpectNear(head->transform().localPosition(), {0, 2, 0}, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"hit 0", "last event"}));
    StepFrames(10);
    ExpectNear(hips->transform().position(), {0, 1, 0}, 1e-5f);  // kinematic again: stays put
}

TEST_F(RagdollManagerTest, PartsAreFoundByKindAndIndex) {
    EXPECT_EQ(ragdoll->Parts().size(), 2u);
    EXPECT_EQ(ragdoll->FindPart(BodyPart::Head), head->GetComponent<RagdollBodyPart>());
    EXPECT_EQ(ragdoll->FindPart(BodyPart::LeftKnee), nullptr);
    EXPECT_EQ(hips->GetComponent<RagdollBodyPart>()->Manager(), ragdoll);

    LogCapture capture;
    // Only indices 0 and 1 exist. An index past the end or below zero logs an error and leaves
    // both the recorded hits and the physics state untouched.
    ragdoll->StartHitReaction(5, {0, 0, 1});
    ragdoll->StartRagdoll(-1, {0, 0, 1});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "RagdollManager on \"Enemy\": no body part 5"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "RagdollManager on \"Enemy\": no body part -1"));
    EXPECT_TRUE(ragdoll->Reactions().empty());
    EXPECT_TRUE(hips->isKinematic());
}

}  // namespace
}  // namespace Engine
