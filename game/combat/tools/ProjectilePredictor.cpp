/*
 * Launches a physics ball on a click and marks out its flight in advance. Start switches automatic
 * simulation off and sets up two scenes, after which FixedUpdate steps the main world by hand.
 * Launch gives a twin ball the same impulse in a separate world and runs that world ahead within a
 * single call, leaving a marker at each step.
 */
#include "game/combat/tools/ProjectilePredictor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Material.h"

namespace Miscellaneous::Gun {

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ProjectilePredictor>(), true);

Engine::GameObject* MakeSphere(const std::string& name) {
    Engine::GameObject* sphere = Engine::GameObject::Create(name);
    sphere->AddComponent<Engine::SphereCollider>();
    sphere->AddComponent<Engine::MeshRenderer>();
    return sphere;
}
}  // namespace

void ProjectilePredictor::DescribeFields(Engine::FieldTableBuilder<ProjectilePredictor>& t) {
    t.Field("applyForce", &ProjectilePredictor::applyForce);
}

void ProjectilePredictor::Start() {
    // The previous setting is saved before it is changed, so that OnDestroy can put it back.
    autoSimulationBefore_ = Engine::Physics::AutoSimulation();
    Engine::Physics::SetAutoSimulation(false);
    Engine::SceneRoots& scenes = Engine::Runtime::Current().Scenes();
    sceneMain = scenes.CreateScene("MainScene");
    sceneMainPhysics = &Engine::Physics::DefaultWorld();
    scenePrediction = scenes.CreateScene("ScenePredicitonPhysics");
    predictionWorld_ = std::make_unique<Engine::PhysicsWorld>(Engine::PhysicsWorldOptions{});
    // Binding ties the prediction scene to its own world, so stepping it leaves the main ball
    // where it is.
    predictionWorld_->BindScene(scenePrediction);
    scenePredictionPhysics = predictionWorld_.get();
}

void ProjectilePredictor::FixedUpdate() {
    // Automatic simulation is off, so without this call the main world would stand still.
    if (sceneMainPhysics != nullptr) sceneMainPhysics->Step(Engine::Time::FixedDeltaTime());
}

void ProjectilePredictor::Update() {
    if (Engine::Input::GetMouseButtonDown(0)) Launch();
}

void ProjectilePredictor::Launch() {
    if (sceneMainPhysics == nullptr || scenePredictionPhysics == nullptr) return;
    Engine::SceneRoots& scenes = Engine::Runtime::Current().Scenes();
    if (!scenes.IsValid(sceneMain) || !scenes.IsValid(scenePrediction)) return;

    Engine::GameObject* ball = MakeSphere("Ball");
    scenes.MoveToScene(ball, sceneMain);
    ball->AddComponent<Engine::Rigidbody>()->AddForce(applyForce, Engine::ForceMode::Impulse);

    Engine::GameObject* predicted = MakeSphere("PredictedBall");
    scenes.MoveToScene(predicted, scenePrediction);
    auto* predictedBody = predicted->AddComponent<Engine::Rigidbody>();
    // The twin is built in the same way and gets the same impulse as the real ball; a difference
    // between the two would make the markers stray from the real path.
    predictedBody->AddForce(applyForce, Engine::ForceMode::Impulse);

    auto red = std::make_shared<Engine::Material>();
    red->shader = "Diffuse";
    red->SetColor("_Color", Engine::Color{1, 0, 0, 1});

    // The prediction uses the same step length as FixedUpdate, so both balls are integrated alike.
    // At 0.02 s, 500 steps cover 10 seconds of flight.
    const float step = Engine::Time::FixedDeltaTime();
    for (int i = 0; i < kPredictionSteps; ++i) {
        scenePredictionPhysics->Step(step);
        Engine::GameObject* marker = MakeSphere("Marker");
        // Markers share the world with the twin ball; as triggers they do not block it in the
        // steps that follow.
        marker->GetComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        marker->transform().SetLocalScale(glm::vec3(kMarkerScale));
        // Read after the step, so the first marker shows the position one step after launch and
        // not the starting point.
        marker->transform().SetPosition(predicted->transform().position());
        if (auto* renderer = marker->GetComponent<Engine::MeshRenderer>()) renderer->sharedMaterial = red;
        scenes.MoveToScene(marker, scenePrediction);
    }
    // The twin is removed at once, so it is gone before another launch steps this world; the
    // markers stay to show the path.
    Engine::DestroyImmediate(predicted);
    // The debug pause only takes effect under an editor; the headless engine has none.
}

void ProjectilePredictor::OnDestroy() {
    Engine::Physics::SetAutoSimulation(autoSimulationBefore_);
    // Cleared pointers make FixedUpdate and Launch do nothing from here on; the prediction world
    // itself is freed by its unique_ptr.
    scenePredictionPhysics = nullptr;
    sceneMainPhysics = nullptr;
}

}  // namespace Miscellaneous::Gun
