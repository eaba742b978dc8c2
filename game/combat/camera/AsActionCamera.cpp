/*
 * Moves a cinematic camera, switches the scene's other cameras off and on around its shot, and
 * eases the global time scale. ActionBullet starts a shot: it saves and disables the cameras, then
 * enables this one; ClearTarget ends it and puts the saved states back. Update runs the time scale
 * and the shot timer, while FixedUpdate moves the camera and then tests for walls, so a wall found
 * in one step shapes the next. Both timers use real time, so slow motion does not stretch them.
 * Other classes steer it by writing its public fields, as AsActionPreset does.
 */
#include "game/combat/camera/AsActionCamera.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/camera/AsActionPreset.h"
#include "game/combat/hits/AsBulletHiter.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsActionCamera>(), true);

struct ActionCameraStatics {
    float initialFixedTimeStep = 1.0f;
};

ActionCameraStatics& Statics() { return CorvaneGames::Pellmark::FrameworkScope::Get<ActionCameraStatics>(); }

constexpr int kUiLayer = 5;
// Every layer except layer 2 takes part in the wall test.
constexpr int kWallTestMask = ~(1 << 2);

double RealNow() { return Engine::Time::RealtimeSinceStartupAsDouble(); }

}  // namespace

float AsActionCamera::initialFixedTimeStep() { return Statics().initialFixedTimeStep; }

void AsActionCamera::DescribeFields(Engine::FieldTableBuilder<AsActionCamera>& t) {
    t.Field("ActionPresets", &AsActionCamera::ActionPresets);
    t.Field("PresetIndex", &AsActionCamera::PresetIndex);
    t.Field("RandomIndex", &AsActionCamera::RandomIndex);
    t.Field("TimeDuration", &AsActionCamera::TimeDuration);
    t.Field("SlowTimeDuration", &AsActionCamera::SlowTimeDuration);
    t.Field("Length", &AsActionCamera::Length);
    t.Field("LengthMult", &AsActionCamera::LengthMult);
    t.Field("BaseDistance", &AsActionCamera::BaseDistance);
    t.Field("IgnoreCameraLayer", &AsActionCamera::IgnoreCameraLayer);
    t.Field("ColliderOffset", &AsActionCamera::ColliderOffset);
    t.Field("CollisionEnabled", &AsActionCamera::CollisionEnabled);
    t.Field("CameraOffset", &AsActionCamera::CameraOffset);
    t.Field("LookAtOffset", &AsActionCamera::LookAtOffset);
    t.Field("SpotLight", &AsActionCamera::SpotLight);
    t.Field("HaveAnotherTimeSytem", &AsActionCamera::HaveAnotherTimeSytem);
}

void AsActionCamera::Awake() {
    AsHoldrakeKit::SetActionCam(this);
    // This pose is the one CameraRestore returns to, so it is taken before anything here moves the
    // camera.
    initialPositionTmp = transform().position();
    initialRotationTmp = transform().rotation();
}

void AsActionCamera::OnDestroy() {
    // The shared reference is cleared only while it still points here, so destroying an old camera
    // does not drop a newer one that has registered since.
    if (AsHoldrakeKit::ActionCamObject() == this)
        AsHoldrakeKit::SetActionCamObject(nullptr);
}

void AsActionCamera::Start() {
    for (const Engine::Handle<AsActionPreset>& preset : ActionPresets) {
        if (AsActionPreset* live = preset.Get())
            live->Initialize();
    }
    if (auto* camera = gameObject().GetComponent<Engine::RenderCamera>()) {
        // The lens value at start becomes the rest value for ClearCommon and ResetFOV; without a
        // camera component the default of 60 stays.
        fovTemp = camera->fieldOfView;
        MainCamera = camera;
    }
    // TimeUpdate multiplies this value by the time scale, so it stands for the physics step at
    // scale 1. It is shared by all action cameras, and the last one to start sets it.
    Statics().initialFixedTimeStep = Engine::Time::FixedDeltaTime();
    cameraPosition = transform().position();
}

AsActionPreset* AsActionCamera::GetPresets() {
    if (ActionPresets.empty())
        return nullptr;
    const int count = static_cast<int>(ActionPresets.size());
    // The draw is made even when a fixed index is used, so each call with presets consumes one
    // random number.
    const int drawn = Engine::Random::Range(0, count);
    if (RandomIndex)
        return ActionPresets[static_cast<size_t>(drawn)].Get();
    if (PresetIndex >= 0 && PresetIndex < count)
        return ActionPresets[static_cast<size_t>(PresetIndex)].Get();
    PresetIndex = 0;
    return ActionPresets[static_cast<size_t>(drawn)].Get();
}

void AsActionCamera::FixedUpdate() {
    CameraUpdate();
    CameraCollision();
}

void AsActionCamera::Update() {
    TimeUpdate();
    // Once the window has passed, ClearTarget runs on every frame and holds the camera at its
    // starting pose. The saved camera states are still put back only once, because CameraRestore
    // clears cameraTemp.
    if (RealNow() < timeTemp + TimeDuration)
        InAction = false;
    else
        ClearTarget();
    if (cameraTemp) {
        // Repeated each frame during a take-over, so a camera that was created or enabled after
        // CameraActive cannot draw over the shot. UI cameras stay on.
        for (Engine::RenderCamera* camera : Engine::FindObjectsOfType<Engine::RenderCamera>()) {
            if (camera != MainCamera.Get() && &camera->gameObject() != &gameObject() &&
                camera->gameObject().Layer() != kUiLayer)
                camera->SetEnabled(false);
        }
    } else if (MainCamera && SpotLight) {
        SpotLight->SetEnabled(MainCamera->Enabled());
    }
}

void AsActionCamera::LateUpdate() { PassedTargetCheck(); }

void AsActionCamera::TimeUpdate() {
    if (!timeSetByASK && HaveAnotherTimeSytem)
        return;
    const float scale = Engine::Time::TimeScale();
    // Closes a share of the gap each frame: at 1/60 s the share is 0.5, so going from 1 to a
    // target of 0.2 gives 0.6, then 0.4. The clamp stops a long frame from overshooting.
    const float next =
        scale + (timeScaleTarget - scale) * Engine::MathUtil::Clamp01(Engine::Time::UnscaledDeltaTime() * 30.0f);
    Engine::Time::SetTimeScale(next);
    // Shrinking the physics step along with the scale keeps the number of steps per real second
    // steady: a step of 0.02 at scale 0.5 becomes 0.01.
    Engine::Time::SetFixedDeltaTime(initialFixedTimeStep() * Engine::Time::TimeScale());
    Models::TopBarModel* topBar = Models::TopBarModel::Find();
    if (RealNow() < slowtimeTemp + SlowTimeDuration) {
        if (topBar != nullptr) topBar->SettingsButtonState.SetValue(false);
    } else {
        timeSetByASK = false;
        const Managers::GameManager* game = Utilities::FindManager<Managers::GameManager>();
        // When the slow window is over the target returns to normal speed, or to 0 while the game
        // is paused, so that this easing does not undo a pause.
        timeScaleTarget = game != nullptr && game->Paused.Value() ? 0.0f : 1.0f;
        if (topBar != nullptr) topBar->SettingsButtonState.SetValue(true);
    }
}

void AsActionCamera::CameraUpdate() {
    if (Engine::GameObject* target = ObjectLookAt.Get())
        lookAtPosition = target->transform().position();
    const float step = Engine::Time::FixedUnscaledDeltaTime();
    const glm::vec3 forward = transform().forward();
    if (onWallCollision) {
        // Against a wall the camera jumps to the hit distance without blending, since easing would
        // leave it behind the wall for some steps.
        const glm::vec3 position = lookAtPosition - forward * lengthCast;
        transform().SetPosition(position);
        cameraPosition = position;
    } else {
        const glm::vec3 goal = cameraPosition - forward * BaseDistance;
        // At a step of 0.02 the camera covers 0.6 of the remaining distance.
        transform().SetPosition(glm::mix(transform().position(), goal, Engine::MathUtil::Clamp01(step * 30.0f)));
    }
    if (Engine::RenderCamera* camera = MainCamera.Get()) {
        // FOVspeed starts at 0, which holds the lens still until a clear, ResetFOV or SetFOV
        // supplies both a speed and a target.
        camera->fieldOfView +=
            (FOVTarget - camera->fieldOfView) * Engine::MathUtil::Clamp01(step * 30.0f * FOVspeed);
    }
    const glm::vec3 lookPoint = lookAtPosition + LookAtOffset;
    // Looking at a point that coincides with the camera gives no direction, so the old rotation is
    // kept.
    if (glm::dot(lookPoint - transform().position(), lookPoint - transform().position()) > 1e-12f)
        transform().LookAt(lookPoint);
    if (Follow)
        cameraPosition = lookAtPosition - transform().forward() * lengthCast + CameraOffset;
    // Reset last, after the wall and follow code have used the old value. CameraCollision runs
    // next and may shorten it again for the following step.
    lengthCast = Length * LengthMult;
}

void AsActionCamera::CameraCollision() {
    onWallCollision = false;
    if (InAction) {
        const glm::vec3 from = lookAtPosition + LookAtOffset;
        const glm::vec3 towards = transform().position() - from;
        const float length = glm::length(towards);
        // Guards the division that normalizes the ray direction.
        if (length > 1e-6f) {
            std::vector<Engine::RaycastHit> hits =
                Engine::Physics::RaycastAll(from, towards / length, length + ColliderOffset, kWallTestMask);
            // The loop stops at the first usable hit, so the hits must be ordered from nearest to
            // farthest.
            std::sort(hits.begin(), hits.end(),
                      [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
            for (const Engine::RaycastHit& hit : hits) {
                if (hit.collider == nullptr)
                    continue;
                Engine::GameObject& object = hit.collider->gameObject();
                // The camera itself, its ignored layer and objects that arrows can hit do not
                // count as walls; otherwise the struck target would pull the camera in.
                if (&object == &gameObject() || object.Layer() == IgnoreCameraLayer ||
                    object.GetComponent<AsBulletHiter>() != nullptr)
                    continue;
                lengthCast = hit.distance;
                onWallCollision = true;
                break;
            }
        }
    }
    if (!CollisionEnabled)
        onWallCollision = false;
}

void AsActionCamera::PassedTargetCheck() {
    Engine::GameObject* target = TargetShouldHit.Get();
    Engine::GameObject* bullet = CurrentBullet.Get();
    if (target == nullptr || bullet == nullptr || HitTarget || !InAction)
        return;
    const glm::vec3 toTarget = target->transform().position() - bullet->transform().position();
    const glm::vec3 toFirst = PositionFirstDetect - target->transform().position();
    // Normalizing a zero vector would give NaN, so coinciding points end the check.
    if (glm::dot(toTarget, toTarget) < 1e-12f || glm::dot(toFirst, toFirst) < 1e-12f)
        return;
    // A positive dot product means that the arrow and the first detection point lie on opposite
    // sides of the target. On a line with detection at 0 and the target at 10, an arrow at 8 gives
    // 2 and -10, so not passed; at 12 it gives -2 and -10, so passed.
    if (glm::dot(glm::normalize(toTarget), glm::normalize(toFirst)) > 0.0f) {
        ClearTarget();
        Engine::Time::SetTimeScale(1.0f);
        timeScaleTarget = 1.0f;
    }
}

void AsActionCamera::SetTarget() {
    InAction = true;
    // This switches off this object's own camera and listener too, so they must be enabled after
    // it, not before.
    CameraActive();
    if (Engine::RenderCamera* camera = MainCamera.Get())
        camera->SetEnabled(true);
    if (auto* listener = gameObject().GetComponent<Engine::AudioListener>())
        listener->SetEnabled(true);
}

void AsActionCamera::ActionBullet(float actionduration) {
    TimeDuration = actionduration;
    timeTemp = RealNow();
    CollisionEnabled = true;
    SetTarget();
}

void AsActionCamera::SetLookAtPosition(glm::vec3 pos) {
    // CameraUpdate copies the position of a tracked object each step, so the handle has to go or
    // it would overwrite the fixed point.
    ObjectLookAt.Reset();
    lookAtPosition = pos;
}

void AsActionCamera::Slowmotion(float timescale, float slowduration) {
    timeScaleTarget = timescale;
    timeSetByASK = true;
    SlowTimeDuration = slowduration;
    slowtimeTemp = RealNow();
}

// Repeating a call with the scale already targeted does not restart the timer, so it can be made
// every frame without prolonging the effect.
void AsActionCamera::SlowmotionOnce(float timescale, float slowduration) {
    if (timeScaleTarget != timescale)
        Slowmotion(timescale, slowduration);
}

void AsActionCamera::SlowmotionNow(float timescale, float slowduration) {
    Slowmotion(timescale, slowduration);
    Engine::Time::SetTimeScale(timescale);
}

// Leaves the slow timer alone, so TimeUpdate takes the target back once the window of the last
// Slowmotion call has run out.
void AsActionCamera::TimeSet(float scale) {
    timeSetByASK = true;
    timeScaleTarget = scale;
}

void AsActionCamera::TimeSetNow(float scale) {
    TimeSet(scale);
    Engine::Time::SetTimeScale(scale);
}

void AsActionCamera::CameraActive() {
    // A second take-over must not save again, or the disabled states would replace the real ones.
    if (cameraTemp)
        return;
    cams.clear();
    cameraEnabledTemp.clear();
    audiolistenerEnabledTemp.clear();
    for (Engine::RenderCamera* camera : Engine::FindObjectsOfType<Engine::RenderCamera>()) {
        cams.emplace_back(camera);
        auto* listener = camera->gameObject().GetComponent<Engine::AudioListener>();
        cameraEnabledTemp.push_back(camera->Enabled());
        audiolistenerEnabledTemp.push_back(listener != nullptr && listener->Enabled());
        // UI cameras are recorded but left running; recording them keeps the saved lists aligned
        // by index with the camera search.
        if (camera->gameObject().Layer() == kUiLayer)
            continue;
        camera->SetEnabled(false);
        if (listener != nullptr)
            listener->SetEnabled(false);
    }
    cameraTemp = true;
}

void AsActionCamera::CameraRestore() {
    if (cameraTemp) {
        cameraTemp = false;
        std::vector<Engine::RenderCamera*> cameras = Engine::FindObjectsOfType<Engine::RenderCamera>();
        // States are matched by index, so they are applied only when the search finds as many
        // cameras as were saved, and it must return them in the same order.
        if (!cameras.empty() && cameras.size() == cameraEnabledTemp.size()) {
            for (size_t i = 0; i < cameras.size(); ++i) {
                Engine::RenderCamera* camera = cameras[i];
                if (camera->gameObject().Layer() == kUiLayer)
                    continue;
                camera->SetEnabled(cameraEnabledTemp[i]);
                if (auto* listener = camera->gameObject().GetComponent<Engine::AudioListener>())
                    listener->SetEnabled(audiolistenerEnabledTemp[i]);
            }
        }
    }
    transform().SetPosition(initialPositionTmp);
    transform().SetRotation(initialRotationTmp);
}

// Shared end of a shot. keepLookAt leaves the tracked objects and the look offset in place, so the
// camera goes on facing them after the reset.
void AsActionCamera::ClearCommon(bool keepLookAt) {
    Follow = false;
    InAction = false;
    Detected = false;
    HitTarget = false;
    if (!keepLookAt) {
        ObjectLookAt.Reset();
        ObjectLookAtRoot.Reset();
        LookAtOffset = glm::vec3(0.0f);
    }
    lengthCast = 0.0f;
    LengthMult = 1.0f;
    FOVTarget = fovTemp;
    FOVspeed = 1.0f;
    CameraOffset = glm::vec3(0.0f);
    CameraRestore();
}

void AsActionCamera::ClearTarget() { ClearCommon(false); }

void AsActionCamera::ClearPolygonTarget() { ClearCommon(true); }

void AsActionCamera::ClearTime() {
    Engine::Time::SetTimeScale(1.0f);
    timeScaleTarget = 1.0f;
}

void AsActionCamera::ResetFOV() {
    FOVspeed = 1.0f;
    FOVTarget = fovTemp;
}

void AsActionCamera::SetFOV(float target, bool blend, float speed) {
    FOVspeed = speed;
    FOVTarget = target;
    // Without blending the lens jumps now, and the stored target keeps CameraUpdate from moving it
    // away again.
    if (!blend) {
        if (Engine::RenderCamera* camera = MainCamera.Get())
            camera->fieldOfView = target;
    }
}

void AsActionCamera::SetPosition(glm::vec3 position, bool blend) {
    cameraPosition = position;
    if (!blend)
        transform().SetPosition(position);
}

void AsActionCamera::SetPositionDistance(glm::vec3 position, bool blend) {
    // Here CameraOffset is scaled by lengthCast as well, whereas CameraUpdate adds it unscaled:
    // with a length of 15, an offset of 0.1 upwards lifts the camera by 1.5.
    cameraPosition = position + (CameraOffset - transform().forward()) * lengthCast;
    if (!blend)
        transform().SetPosition(cameraPosition);
}
