/*
 * Holds the list of weapons, keeps one of them current and decides whether a release may fire it.
 * Start collects the weapons, gives them the camera and selects the first. Shoot then checks the
 * rig, the arrow model and the shot state in turn, fires the current weapon, and updates the
 * counters before raising the shot event.
 */
#include "game/combat/player/GunHanddle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/RenderCamera.h"
#include "game/combat/player/ArrowRigController.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/Gun.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<GunHanddle>(), true);

PlayerController* Rig() { return Utilities::FindManager<PlayerController>(); }

}  // namespace

void GunHanddle::DescribeFields(Engine::FieldTableBuilder<GunHanddle>& t) {
    t.Field("FPScamera", &GunHanddle::FPScamera);
    t.Field("Guns", &GunHanddle::Guns);
    t.Field("GunIndex", &GunHanddle::GunIndex);
}

void GunHanddle::Start() {
    // Child weapons are searched for only when the list came in empty, so a list that is already
    // filled keeps its order and its indices.
    if (Guns.empty()) {
        for (Gun* weapon : gameObject().GetComponentsInChildren<Gun>(false))
            Guns.emplace_back(weapon);
    }
    if (Engine::RenderCamera* camera = FPScamera.Get()) {
        for (const Engine::Handle<Gun>& handle : Guns) {
            if (Gun* weapon = handle.Get()) {
                weapon->NormalCamera = camera;
                // Each weapon gets the camera's field of view as it is at start.
                weapon->fovTemp = camera->fieldOfView;
            }
        }
    }
    SwitchGun(0);
}

void GunHanddle::SwitchGun(int index) {
    Engine::RenderCamera* camera = FPScamera.Get();
    if (camera == nullptr || !camera->Enabled())
        return;
    // Every weapon is switched off before the index is checked. An index out of range therefore
    // leaves them all off, while GunIndex and CurrentGun keep their previous values.
    for (const Engine::Handle<Gun>& handle : Guns) {
        if (Gun* weapon = handle.Get())
            weapon->SetActive(false);
    }
    if (index < 0 || index >= static_cast<int>(Guns.size()))
        return;
    GunIndex = index;
    CurrentGun = Guns[static_cast<size_t>(index)];
    if (Gun* weapon = CurrentGun.Get())
        weapon->SetActive(true);
}

void GunHanddle::HoldBreath(int noiseMult) {
    Gun* weapon = CurrentGun.Get();
    if (weapon != nullptr && weapon->FPSmotor)
        weapon->FPSmotor->breathHolderValtarget = static_cast<float>(noiseMult);
}

void GunHanddle::Shoot() {
    Gun* weapon = CurrentGun.Get();
    if (weapon == nullptr)
        return;
    PlayerController* rig = Rig();
    if (rig == nullptr || !rig->isGunControl)
        return;
    if (!rig->characterControl || !rig->characterControl->ActiveInHierarchy())
        return;
    ArrowRigController* arrowRig = Utilities::FindManager<ArrowRigController>();
    Engine::GameObject* model = arrowRig != nullptr ? arrowRig->CurrentArrowCheck() : nullptr;
    // A release counts only while the current arrow's model is visible in the hierarchy.
    if (model == nullptr || !model->ActiveInHierarchy())
        return;
    if (!HasShotBits(rig->shotState, ShotState::ShotisReady))
        return;

    // Both gates are closed before the weapon fires, so a further call is refused until
    // isGunControl and shotState are set again elsewhere.
    rig->isGunControl = false;
    rig->shotState = ShotState::ShotisNotReady;
    weapon->Shoot();

    // The count, the rig's counter, the haptic and the shot event follow every accepted release, also one
    // that the bow refused.
    if (Gun* bow = Gun::gun()) {
        if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
            topBar->Bullet.SetValue(bow->Clip);
        bow->ShowClipText();
    }
    rig->gunClipControl -= 1.0f;
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Rigid);
    if (PlayerShootAction.SubscriberCount() > 0)
        PlayerShootAction.Raise();
}
