/*
 * Turns pointer drags into a smoothed rotation of the FPSmain pivot. FixedUpdate records where a
 * press began, and Update measures the drag from that point. The drag delta is added to
 * rotationXtemp and rotationYtemp, rotationX and rotationY trail behind those, and the pivot is
 * then eased towards the resulting rotation. Both updates do nothing until GatePassed allows
 * aiming. FPSInputController supplies mouseDirection and the sway target, while Gun sets stunY and
 * reads rotationDif back for its own sway.
 */
#include "game/combat/player/FPSController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/effects/AimReticle.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/services/SceneManagers.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<FPSController>(), true);

struct LatestAim {
    Engine::Handle<FPSController> instance;
};

// Distance from the recorded press point that counts as a drag. With a press at x 500, a pointer
// at 502 is still a tap and 503 starts to turn the view.
constexpr float kDragThresholdPx = 2.0f;
constexpr float kRecordThresholdPx = 1.0f;

// The camera director's reticle is preferred, and the scene-wide search runs only when there is no
// director or it has no reticle set.
Engine::AimReticle* Reticle() {
    if (CameraFollow* director = Utilities::FindManager<CameraFollow>(); director != nullptr && director->aimReticle)
        return director->aimReticle.Get();
    return Engine::FindObjectOfType<Engine::AimReticle>();
}

// The top bar's two touch guide lines.
void SetTouchLines(bool left, bool right) {
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) {
        topBar->LeftTouchLine.SetValue(left);
        topBar->RightTouchLine.SetValue(right);
    }
}

}  // namespace

FPSController* FPSController::fpsController() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<LatestAim>().instance.Get();
}

void FPSController::DescribeFields(Engine::FieldTableBuilder<FPSController>& t) {
    t.Field("FPSCamera", &FPSController::FPSCamera);
    t.Field("FPSmain", &FPSController::FPSmain);
    t.Field("sensitivityXMult", &FPSController::sensitivityXMult);
    t.Field("sensitivityYMult", &FPSController::sensitivityYMult);
    t.Field("sensitivityX", &FPSController::sensitivityX);
    t.Field("sensitivityY", &FPSController::sensitivityY);
    t.Field("minimumX", &FPSController::minimumX);
    t.Field("maximumX", &FPSController::maximumX);
    t.Field("minimumY", &FPSController::minimumY);
    t.Field("maximumY", &FPSController::maximumY);
    t.Field("Speed", &FPSController::Speed);
    t.Field("noiseX", &FPSController::noiseX);
    t.Field("noiseY", &FPSController::noiseY);
    t.Field("Noise", &FPSController::Noise);
}

// Corrects by a single turn at most before limiting: with limits of -60 and 60, 370 becomes 10,
// while 800 becomes 440 and ends at 60. Exactly 360 or -360 is not wrapped.
float FPSController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return Engine::MathUtil::Clamp(angle, min, max);
}

void FPSController::Awake() { CorvaneGames::Pellmark::FrameworkScope::Get<LatestAim>().instance = this; }

void FPSController::Start() {
    Engine::Input::SetMultiTouchEnabled(false);
    if (!FPSCamera)
        FPSCamera = gameObject().GetComponentInChildren<Engine::RenderCamera>(true);
    if (Engine::RenderCamera* camera = FPSCamera.Get()) {
        localCameraPositionTemp = camera->transform().localPosition();
        localCameraRotationTemp = camera->transform().localRotation();
        camera->SetEnabled(true);
    }
}

void FPSController::OnDisable() {
    rotationX = 0.0f;
    rotationY = 0.0f;
    mouseDirection = glm::vec2(0.0f);
}

void FPSController::FpsControllerReset() {
    rotationX = 0.0f;
    rotationY = 0.0f;
    // glm quaternions take w first, so this is the identity rotation.
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    mouseDirection = glm::vec2(0.0f);
}

void FPSController::CameraForceRotation(glm::vec3 rotation) { (void)rotation; }

// Gun::Shoot clears isGunControl for each arrow it spawns, so a release also freezes the aim until
// the rig gets control back.
bool FPSController::GatePassed() {
    PlayerController* rig = Utilities::FindManager<PlayerController>();
    return rig != nullptr && rig->isGunControl && HasShotBits(rig->shotState, ShotState::FpsisReady);
}

void FPSController::FixedUpdate() {
    if (!GatePassed())
        return;
    if (Engine::Input::GetMouseButtonDown(0)) {
        const glm::vec2 pointer = Engine::Input::mousePosition();
        // The press point is the anchor for the drag test in Update, and it stays put for the
        // whole drag. Shifts of a pixel or less keep the old anchor.
        if (std::fabs(pointer.y - vertical) > kRecordThresholdPx ||
            std::fabs(pointer.x - horizontal) > kRecordThresholdPx) {
            vertical = pointer.y;
            horizontal = pointer.x;
        }
    }
    localCameraRotationOffset +=
        (glm::vec3(0.0f) - localCameraRotationOffset) * Engine::MathUtil::Clamp01(3.0f * Engine::Time::DeltaTime());
}

void FPSController::Update() {
    if (!GatePassed())
        return;
    // Runs before the drag test so that the kick fades even with no finger down. Each update
    // removes a twentieth: 10 becomes 9.5, then 9.025.
    stunY += (0.0f - stunY) / 20.0f;
    if (Noise) {
        const float t = Engine::Time::TimeSinceStart();
        const float s = Engine::Time::TimeScale();
        const float r = static_cast<float>(Engine::Random::Range(-10, 10));
        const float r2 = static_cast<float>(Engine::Random::Range(-10, 10));
        // The sway creeps one hundredth of the way to a random target each update. With noiseX
        // 0.1, r 10 and cos(t) 1 the target is 0.2, so the first step from zero is 0.002. The time
        // scale slows the sway in slow motion and stops it at zero.
        noisedeltaX += s * (noiseX * std::cos(t) * r / 5.0f - noisedeltaX) / 100.0f;
        noisedeltaY += s * (noiseY * std::sin(t) * r2 / 5.0f - noisedeltaY) / 100.0f;
    } else {
        noisedeltaX = 0.0f;
        noisedeltaY = 0.0f;
    }

    const glm::vec2 pointer = Engine::Input::mousePosition();
    const bool moved = std::fabs(pointer.x - horizontal) > kDragThresholdPx ||
                       std::fabs(pointer.y - vertical) > kDragThresholdPx;
    // All the steps below, including the easing of breathHolderVal and the update of rotationDif,
    // happen only on frames with a held drag, so a tap leaves the view where it is.
    if (!Engine::Input::GetMouseButton(0) || !moved)
        return;

    rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX * breathHolderVal;
    rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY * breathHolderVal;
    // k is the share of the old lag that is kept. With Speed 30 and a fixed step of 0.02 it is
    // 0.6, so a rotationX of 0 chasing a target of 10 moves to 4.
    const float k = Engine::MathUtil::Clamp01(Speed * Engine::Time::FixedDeltaTime());
    rotationX = rotationXtemp + (rotationX - rotationXtemp) * k;
    rotationY = rotationYtemp + (rotationY - rotationYtemp) * k;

    if (Engine::AimReticle* reticle = Reticle()) {
        // Aim movement widens the reticle: a sideways delta of -2 adds 3 to the radius. Vertical
        // movement counts only when it is positive and there is no sideways part.
        if (mouseDirection.x != 0.0f)
            reticle->currentRadius += 1.5f * std::fabs(mouseDirection.x);
        else if (mouseDirection.y > 0.0f)
            reticle->currentRadius += 1.5f * mouseDirection.y;
    }

    // Both the smoothed angle and its target go back to zero together. If the target kept its
    // value, the next update would pull rotationX straight back towards the full turn.
    if (rotationX >= 360.0f || rotationX <= -360.0f) {
        rotationX = 0.0f;
        rotationXtemp = 0.0f;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    rotationXtemp = ClampAngle(rotationXtemp, minimumX, maximumX);
    // The recoil lifts the lower pitch limit of the target only: with minimumY -60 and stunY 10
    // the floor is -50, and it sinks back to -60 as stunY fades. rotationY follows through the
    // smoothing above.
    rotationYtemp = ClampAngle(rotationYtemp, minimumY + stunY, maximumY);

    if (Engine::GameObject* pivotObject = FPSmain.Get()) {
        Engine::Transform& pivot = pivotObject->transform();
        const float width = static_cast<float>(Engine::Screen::width());
        const float dt = Engine::Time::DeltaTime();
        // On a screen 1080 pixels wide, normal aiming covers x from 76 to 1004 in whole pixels,
        // and the border strips on either side swing the view instead.
        if (pointer.x > kEdgeZonePx && pointer.x < width - kEdgeZonePx) {
            SetTouchLines(false, false);
            const glm::quat yaw = glm::angleAxis(glm::radians(rotationX), glm::vec3(0.0f, 1.0f, 0.0f));
            const glm::quat pitch = glm::angleAxis(glm::radians(rotationY), glm::vec3(-1.0f, 0.0f, 0.0f));
            // Yaw stands left of pitch so that pitch turns about the already yawed side axis,
            // which adds no roll relative to originalRotation.
            pivot.SetLocalRotation(glm::slerp(pivot.localRotation(), originalRotation * yaw * pitch,
                                              Engine::MathUtil::Clamp01(dt * Speed)));
        } else {
            const bool left = pointer.x <= kEdgeZonePx;
            SetTouchLines(left, !left);
            // The normal branch applies yaw and pitch on top of originalRotation, so it is moved
            // along with the swing. Otherwise a drag returning to the middle would turn the view
            // back to the old base.
            originalRotation = pivot.localRotation();
            const glm::vec3 euler = pivot.localEulerAngles();
            // The engine's Euler order (Z, X, Y), so the kept pitch and roll come back as they were read.
            const glm::quat towards =
                Engine::Transform::EulerToQuat(glm::vec3(euler.x, left ? minimumX : maximumX, euler.z));
            // The swing uses a tenth of the normal rate: at Speed 30 and a frame of 0.02 seconds
            // it covers 0.06 of the remaining turn, against 0.6 in the middle of the screen.
            pivot.SetLocalRotation(
                glm::slerp(pivot.localRotation(), towards, Engine::MathUtil::Clamp01(dt * Speed / 10.0f)));
            breathHolderValtarget = 0.0f;
            const glm::quat now = pivot.localRotation();
            rotationX = rotationXtemp = now.y;
            rotationY = rotationYtemp = now.x;
            Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Light);
        }
    }

    // Closes a tenth of the gap on each drag frame, so the sway weight fades instead of jumping:
    // from 1 towards 0 it goes 0.9, then 0.81.
    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;
    if (Engine::RenderCamera* camera = FPSCamera.Get()) {
        const glm::vec3 e = camera->transform().eulerAngles();
        // Change of the camera's Euler angles, in degrees, since the last frame that got this far.
        // Gun::UpdateFixedGun converts it to radians to tilt the bow.
        rotationDif = e - lastRotation;
        lastRotation = e;
        positionDif = camera->transform().localPosition() - positionDif;
    }
}
