/*
 * Passes an arrow's progress on to the action camera by writing the camera's public fields. Shoot
 * names the arrow, the detection calls name the target, TargetHited records the strike, and
 * OnBulletDestroy ends the shot if no strike was recorded. Each of these calls does nothing until
 * Initialize has found a camera. The camera acts on the fields later, in its own updates.
 */
#include "game/combat/camera/AsActionPreset.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/camera/AsActionCamera.h"
#include "game/combat/hits/AsBulletHiter.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsActionPreset>(), true);
}

void AsActionPreset::DescribeFields(Engine::FieldTableBuilder<AsActionPreset>& t) {
    t.Field("ActionCam", &AsActionPreset::ActionCam);
    t.Field("BaseDistance", &AsActionPreset::BaseDistance);
}

void AsActionPreset::Start() { Initialize(); }

// Runs from Start and also from the camera's own Start for its listed presets; repeating it only
// renews the handle.
void AsActionPreset::Initialize() { ActionCam = Engine::FindObjectOfType<AsActionCamera>(); }

void AsActionPreset::Shoot(Engine::GameObject* bullet) {
    AsActionCamera* camera = ActionCam.Get();
    if (camera == nullptr)
        return;
    camera->CurrentBullet = bullet;
    camera->BaseDistance = BaseDistance;
}

void AsActionPreset::Detected(AsBulletHiter* target) {
    AsActionCamera* camera = ActionCam.Get();
    if (camera == nullptr)
        return;
    camera->Detected = true;
    camera->BaseDistance = BaseDistance;
    // A null target clears both handles, so the camera no longer has a target to test the arrow
    // against.
    camera->ObjectLookAtRoot = target != nullptr ? target->RootObject.Get() : nullptr;
    camera->TargetShouldHit = target != nullptr ? &target->gameObject() : nullptr;
}

void AsActionPreset::FirstDetected(AsBullet* bullet, AsBulletHiter* target, glm::vec3 point) {
    (void)point;
    Detected(target);
    if (AsActionCamera* camera = ActionCam.Get(); camera != nullptr && bullet != nullptr)
        camera->PositionFirstDetect = bullet->transform().position();
}

void AsActionPreset::TargetDetected(AsBullet* bullet, AsBulletHiter* target, glm::vec3 point) {
    FirstDetected(bullet, target, point);
}

void AsActionPreset::TargetHited(AsBullet* bullet, AsBulletHiter* target, glm::vec3 point) {
    (void)bullet;
    (void)target;
    AsActionCamera* camera = ActionCam.Get();
    if (camera == nullptr)
        return;
    camera->PositionHit = point;
    // This flag stops PassedTargetCheck and OnBulletDestroy from cutting the shot short after a
    // hit.
    camera->HitTarget = true;
    camera->BaseDistance = BaseDistance;
}

void AsActionPreset::OnBulletDestroy() {
    AsActionCamera* camera = ActionCam.Get();
    if (camera == nullptr)
        return;
    camera->BaseDistance = BaseDistance;
    if (!camera->HitTarget) {
        camera->ClearTarget();
        // Marks the request as the camera's own, so TimeUpdate eases back towards 1 even when
        // HaveAnotherTimeSytem is set.
        camera->timeSetByASK = true;
        camera->timeScaleTarget = 1.0f;
    }
}

Engine::RaycastHit AsActionPreset::PositionOnTerrain(glm::vec3 position) const {
    // The engine has no terrain: the ray finds nothing and the position stands.
    Engine::Log::Info("No Terrain");
    Engine::RaycastHit hit;
    hit.point = position;
    return hit;
}

glm::vec3 AsActionPreset::TerrainFloor(glm::vec3 position) const { return position; }

// The size is a half extent: around x 10 and z 10 with size 3, both land between 7 and 13, while
// the height stays the same.
glm::vec3 AsActionPreset::GetRandomArea(glm::vec3 position, float size) const {
    position.x += Engine::Random::Range(-size, size);
    position.z += Engine::Random::Range(-size, size);
    return position;
}
