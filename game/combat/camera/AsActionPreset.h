#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"

class AsActionCamera;
class AsBullet;
class AsBulletHiter;

// The per-arrow link to the action camera: an arrow gets one when it is created and reports to it when it
// detects, locks and strikes a target; the preset writes those facts into the action camera.
class AsActionPreset : public Engine::Behaviour {
    ENGINE_COMPONENT(AsActionPreset)

public:
    Engine::Handle<AsActionCamera> ActionCam;
    float BaseDistance = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<AsActionPreset>& t);

    // Finds the scene's action camera.
    void Initialize();

    virtual void Shoot(Engine::GameObject* bullet);
    virtual void FirstDetected(AsBullet* bullet, AsBulletHiter* target, glm::vec3 point);
    virtual void TargetDetected(AsBullet* bullet, AsBulletHiter* target, glm::vec3 point);
    virtual void TargetHited(AsBullet* bullet, AsBulletHiter* target, glm::vec3 point);
    virtual void OnBulletDestroy();

    // Placement helpers.
    Engine::RaycastHit PositionOnTerrain(glm::vec3 position) const;
    glm::vec3 TerrainFloor(glm::vec3 position) const;
    glm::vec3 GetRandomArea(glm::vec3 position, float size) const;

protected:
    void Start() override;

private:
    void Detected(AsBulletHiter* target);
};
