#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/RenderCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/Light.h"

class AsActionPreset;

// A scene camera that can take over the view to show an arrow's flight and impact, with a slow-motion time
// scale of its own. Its time step moves the engine's time scale every frame unless HaveAnotherTimeSytem is
// set (then only while one of its own requests is active).
class AsActionCamera : public Engine::Behaviour {
    ENGINE_COMPONENT(AsActionCamera)

public:
    std::vector<Engine::Handle<AsActionPreset>> ActionPresets;
    int PresetIndex = 0;
    bool RandomIndex = true;
    float TimeDuration = 2.0f;
    float SlowTimeDuration = 2.0f;
    float Length = 15.0f;
    float LengthMult = 0.0f;
    float BaseDistance = 0.0f;
    int IgnoreCameraLayer = 11;
    float ColliderOffset = 1.0f;
    bool CollisionEnabled = true;
    glm::vec3 CameraOffset{0.0f};
    glm::vec3 LookAtOffset{0.0f};
    Engine::Handle<Engine::Light> SpotLight;
    bool HaveAnotherTimeSytem = false;

    // Run-time state.
    Engine::Handle<Engine::RenderCamera> MainCamera;
    float fovTemp = 60.0f;
    float FOVTarget = 0.0f;
    float FOVspeed = 0.0f;
    Engine::Handle<Engine::GameObject> ObjectLookAt;
    Engine::Handle<Engine::GameObject> ObjectLookAtRoot;
    Engine::Handle<Engine::GameObject> TargetShouldHit;
    Engine::Handle<Engine::GameObject> CurrentBullet;
    glm::vec3 PositionHit{0.0f};
    glm::vec3 PositionFirstDetect{0.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 lookAtPosition{0.0f};
    float lengthCast = 0.0f;
    bool InAction = false;
    bool Detected = false;
    bool HitTarget = false;
    bool Follow = false;
    bool onWallCollision = false;
    float timeScaleTarget = 1.0f;
    bool timeSetByASK = false;
    double timeTemp = 0.0;
    double slowtimeTemp = 0.0;
    bool cameraTemp = false;
    std::vector<Engine::Handle<Engine::RenderCamera>> cams;
    std::vector<bool> cameraEnabledTemp;
    std::vector<bool> audiolistenerEnabledTemp;
    glm::vec3 initialPositionTmp{0.0f};
    glm::quat initialRotationTmp{1.0f, 0.0f, 0.0f, 0.0f};

    // The engine's fixed step when a camera started (1 until then).
    static float initialFixedTimeStep();

    static void DescribeFields(Engine::FieldTableBuilder<AsActionCamera>& t);

    // The preset for a new arrow; none when there are no presets.
    AsActionPreset* GetPresets();

    void ActionBullet(float actionduration);
    void SetLookAtPosition(glm::vec3 pos);
    void Slowmotion(float timescale, float slowduration);
    void SlowmotionOnce(float timescale, float slowduration);
    void SlowmotionNow(float timescale, float slowduration);
    void TimeSet(float scale);
    void TimeSetNow(float scale);
    void CameraActive();
    void CameraRestore();
    void ClearTarget();
    void ClearPolygonTarget();
    void ClearTime();
    void ResetFOV();
    void SetFOV(float target, bool blend, float speed);
    void SetPosition(glm::vec3 position, bool blend);
    void SetPositionDistance(glm::vec3 position, bool blend);

    // The frame's time-scale step (scaled towards timeScaleTarget at 30 x the unscaled frame time).
    void TimeUpdate();
    // The physics step's camera move and wall test.
    void CameraUpdate();
    void CameraCollision();
    // After the frame's updates: a locked target the arrow flew past clears the take-over.
    void PassedTargetCheck();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetTarget();
    void ClearCommon(bool keepLookAt);
};
