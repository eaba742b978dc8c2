/*
 * Launches a predicted shot and checks the markers it leaves in the prediction scene, the Ball in
 * the shared world and the global auto-simulation switch, which is off while the predictor runs
 * and on again once its object is destroyed.
 */
#include "game/combat/tools/ProjectilePredictor.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/combat/arrow/CombatTestFixture.h"

namespace CombatTesting {
namespace {

using Miscellaneous::Gun::ProjectilePredictor;

class ProjectilePredictorTest : public CombatTestFixture {};

TEST_F(ProjectilePredictorTest, ALaunchBeforeTheWorldsExistDoesNothing) {
    // Created inactive, so the component has not started and Launch has no worlds to work in.
    auto* predictor = Engine::GameObject::Create("Predictor", nullptr, false)->AddComponent<ProjectilePredictor>();
    predictor->Launch();
    EXPECT_EQ(Engine::GameObject::Find("Ball"), nullptr);
}

TEST_F(ProjectilePredictorTest, EachLaunchLeavesFiveHundredMarkersAlongThePredictedPath) {
    auto* predictor = Engine::GameObject::Create("Predictor")->AddComponent<ProjectilePredictor>();
    // The worlds come with the component's start, so a frame has to pass before Launch.
    StepFrames(1);
    EXPECT_FALSE(Engine::Physics::AutoSimulation());
    predictor->Launch();
    Engine::SceneRoots& scenes = Engine::Runtime::Current().Scenes();
    const auto& roots = scenes.Roots(predictor->scenePrediction);
    EXPECT_EQ(roots.size(), 500u);
    // The markers fall under gravity from the launch impulse: the last one is below the first.
    EXPECT_LT(roots.back()->transform().position().y, roots.front()->transform().position().y);
    // Markers of an earlier launch stay: 500 + 500 = 1000.
    predictor->Launch();
    EXPECT_EQ(scenes.Roots(predictor->scenePrediction).size(), 1000u);
    // The shared world keeps running under the tool's stepping.
    Engine::GameObject* ball = Engine::GameObject::Find("Ball");
    ASSERT_NE(ball, nullptr);
    const float before = ball->transform().position().z;
    StepSeconds(0.2);
    EXPECT_GT(ball->transform().position().z, before);
    Engine::DestroyImmediate(&predictor->gameObject());
    EXPECT_TRUE(Engine::Physics::AutoSimulation());
}

}  // namespace
}  // namespace CombatTesting
