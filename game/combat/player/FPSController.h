#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/RenderCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The first-person aim controller: turns the aim pivot from the pointer delta with a sway scaled by the
// bow's stability, a recoil kick after each shot, yaw and pitch limits, and edge zones at the left and right
// screen borders that swing the view towards its yaw limits. Acts only while the rig has bow control and the
// first-person camera has blended in.
class FPSController : public Engine::Behaviour {
    ENGINE_COMPONENT(FPSController)

public:
    // Width in pixels of the edge zones at the left and right screen borders.
    static constexpr float kEdgeZonePx = 75.0f;

    // The instance created last.
    static FPSController* fpsController();

    glm::vec2 mouseDirection{0.0f};
    Engine::Handle<Engine::RenderCamera> FPSCamera;
    Engine::Handle<Engine::GameObject> FPSmain;
    float sensitivityXMult = 1.0f;
    float sensitivityYMult = 1.0f;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float Speed = 30.0f;
    float noiseX = 0.1f;
    float noiseY = 0.1f;
    bool Noise = false;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationXtemp = 0.0f;
    float rotationYtemp = 0.0f;
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float noisedeltaX = 0.0f;
    float noisedeltaY = 0.0f;
    float stunY = 0.0f;
    float breathHolderValtarget = 1.0f;
    float breathHolderVal = 1.0f;
    glm::vec3 direction{0.0f};
    glm::vec3 rotationDif{0.0f};
    glm::vec3 positionDif{0.0f};
    glm::vec3 lastRotation{0.0f};
    glm::vec3 localCameraPositionTemp{0.0f};
    glm::quat localCameraRotationTemp{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localCameraRotationOffset{0.0f};
    float vertical = 0.0f;
    float horizontal = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<FPSController>& t);

    static float ClampAngle(float angle, float min, float max);

    void FpsControllerReset();
    void Aim(glm::vec2 delta) { mouseDirection = delta; }
    void Holdbreath(float value) { breathHolderValtarget = value; }
    void Stun(float value) { stunY = value; }
    // Kept for the bow's re-nock while zoomed; it changes nothing.
    void CameraForceRotation(glm::vec3 rotation);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    static bool GatePassed();
    bool touchBeganThisFrame_ = false;
};
