/*
 * Lets a wandering enemy live in a bare physics scene and watches it frame by frame. The fixture
 * supplies a floor and a wanderer with two looping clips, and keeps the Animation in clips_ so a
 * test can compare the playing clip with the movement. One test records each change of patrol
 * target and checks distance, clip, arrival and timing; the other compares a fall with and without
 * a floor.
 */
#include "game/combat/enemies/Enemy.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/CombatTestFixture.h"

namespace CombatTesting {
namespace {

class WanderingEnemyTest : public CombatTestFixture {
protected:
    // A floor whose top is at y = 0.
    void MakeFloor() {
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at -0.5 + 0.5 = 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(200.0f, 1.0f, 200.0f));
    }

    ::Enemy* MakeWanderer(glm::vec3 position) {
        // Created inactive, so the clips and the patrol settings are in place before
        // SetActive(true) brings the wanderer to life.
        Engine::GameObject* object = Engine::GameObject::Create("Wanderer", nullptr, false);
        object->transform().SetPosition(position);
        clips_ = object->AddComponent<Engine::Animation>();
        clips_->AddClip("Run", 0.8f, true);
        clips_->AddClip("Idle", 2.0f, true);
        ::Enemy* wanderer = object->AddComponent<::Enemy>();
        wanderer->PatolDistance = 5.0f;
        wanderer->AiDelayMin = 1.0f;
        wanderer->AiDelayMax = 2.0f;
        wanderer->RunSpeed = 4.0f;
        object->SetActive(true);
        return wanderer;
    }

    Engine::Animation* clips_ = nullptr;
};

TEST_F(WanderingEnemyTest, ItPatrolsRandomPointsAroundItsStartRunningThereAndIdlingOnArrival) {
    MakeFloor();
    ::Enemy* wanderer = MakeWanderer({10, 0, 10});
    StepFrames(1);
    EXPECT_EQ(clips_->PlayingClip(), "Idle");
    EXPECT_EQ(wanderer->Origin(), glm::vec3(10, 0, 10));

    std::vector<float> choiceTimes;
    // Taken after the first frame, so the target the wanderer starts with is not counted as a
    // choice.
    glm::vec3 target = wanderer->PatrolTarget();
    bool sawRun = false;
    bool sawArrival = false;
    // 3600 frames are 120 s at 30 frames per second. Ten choices at most 2 s apart need only about
    // 20 s.
    for (int frame = 0; frame < 120 * 30; ++frame) {
        StepFrames(1);
        if (wanderer->PatrolTarget() != target) {
            target = wanderer->PatrolTarget();
            choiceTimes.push_back(Engine::Time::TimeSinceStart());
            glm::vec3 offset = target - wanderer->Origin();
            EXPECT_LE(glm::length(offset), 5.0f + 1e-4f);
            EXPECT_FLOAT_EQ(offset.y, 0.0f);
        }
        if (wanderer->Running()) {
            // One sighting of the run clip is enough, whereas the idle clip is required on every
            // frame spent standing after the first choice.
            sawRun = sawRun || clips_->PlayingClip() == "Run";
        } else if (!choiceTimes.empty()) {
            // Before the first choice no walk can have ended, so standing still does not yet count
            // as an arrival.
            sawArrival = true;
            EXPECT_EQ(clips_->PlayingClip(), "Idle");
            const glm::vec3 at = wanderer->transform().position();
            EXPECT_NEAR(at.x, target.x, 1e-3f);
            EXPECT_NEAR(at.z, target.z, 1e-3f);
        }
        EXPECT_NEAR(wanderer->transform().position().y, 0.0f, 1e-4f);
    }
    ASSERT_GE(choiceTimes.size(), 10u);
    EXPECT_TRUE(sawRun);
    EXPECT_TRUE(sawArrival);
    for (size_t i = 1; i < choiceTimes.size(); ++i) {
        // Measured from choice to choice with the walk included, so the delay runs from the moment
        // a target is chosen and not from the arrival.
        const float wait = choiceTimes[i] - choiceTimes[i - 1];
        EXPECT_GE(wait, 1.0f - 0.01f);
        EXPECT_LE(wait, 2.0f + 0.01f);
    }
}

TEST_F(WanderingEnemyTest, ItFallsUnderGravityUntilItStandsOnSomething) {
    struct Case {
        bool floor;
        float heightAfterTwoSeconds;  // below: still falling
    };
    for (const Case& c : {Case{true, 0.0f}, Case{false, -10.0f}}) {
        // Both cases share one scene, so the objects of the former case go at once, before new
        // ones with the same names are made. In the first round Find has nothing to return.
        for (Engine::GameObject* old : {Engine::GameObject::Find("Floor"), Engine::GameObject::Find("Wanderer")})
            if (old != nullptr) Engine::DestroyImmediate(old);
        if (c.floor) MakeFloor();
        ::Enemy* wanderer = MakeWanderer({0, 5, 0});
        wanderer->AiDelayMin = wanderer->AiDelayMax = 100.0f;  // stays put
        // At 9.81 m/s² a fall from 5 m takes about 1 s, so the wanderer has landed by now. Without
        // a floor it is near 5 - 19.6 = -14.6, well below the limit of -10.
        StepSeconds(2.0);
        if (c.floor) {
            EXPECT_NEAR(wanderer->transform().position().y, 0.0f, 1e-4f);
            EXPECT_TRUE(wanderer->Grounded());
        } else {
            EXPECT_LT(wanderer->transform().position().y, c.heightAfterTwoSeconds);
            EXPECT_FALSE(wanderer->Grounded());
        }
    }
}

}  // namespace
}  // namespace CombatTesting
