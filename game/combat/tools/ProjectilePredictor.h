#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneRoots.h"
#include "engine/physics/PhysicsWorld.h"

namespace Miscellaneous::Gun {

// Development tool for test scenes: a click launches a ball and draws its path as predicted by a copy run
// ahead in a physics world of its own. It takes over the stepping of the shared physics world while it
// exists.
class ProjectilePredictor : public Engine::Behaviour {
    ENGINE_COMPONENT(ProjectilePredictor)

public:
    static constexpr int kPredictionSteps = 500;
    static constexpr float kMarkerScale = 0.8f;

    glm::vec3 applyForce{0.0f, 20.0f, 15.0f};
    Engine::SceneId sceneMain{};
    Engine::PhysicsWorld* sceneMainPhysics = nullptr;
    Engine::SceneId scenePrediction{};
    Engine::PhysicsWorld* scenePredictionPhysics = nullptr;

    static void DescribeFields(Engine::FieldTableBuilder<ProjectilePredictor>& t);

    // Launches the ball and its predicted copy; nothing unless both worlds exist.
    void Launch();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Engine::PhysicsWorld> predictionWorld_;
    bool autoSimulationBefore_ = true;
};

}  // namespace Miscellaneous::Gun
