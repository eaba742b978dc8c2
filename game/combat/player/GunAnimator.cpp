/*
 * Runs the bow's cycle by setting animator triggers and moving gunState from one value to the
 * next, one state per step. Start loads the arrow count into Clip and copies it to the rig's
 * counter, the arrow label and the top bar model. UpdateGun then takes arrows out of Clip one at a
 * time, and AmmoIn carries the nocked one, so nothing more is taken while it is above zero.
 */
#include "game/combat/player/GunAnimator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/topbar/TopBarView.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<GunAnimator>(), true);

constexpr int kTutorialArrows = 150;

PlayerController* Rig() { return Utilities::FindManager<PlayerController>(); }

}  // namespace

void GunAnimator::DescribeFields(Engine::FieldTableBuilder<GunAnimator>& t) {
    Gun::DescribeFields(t.Base<Gun>());
    t.Field("animator", &GunAnimator::animator);
    t.Field("bulletRot", &GunAnimator::bulletRot);
}

void GunAnimator::Start() {
    if (!animator)
        animator = gameObject().GetComponent<Engine::Animator>();
    if (Engine::GameObject* point = shotPoint.Get())
        point->transform().SetLocalEulerAngles(bulletRot);
    // The tutorial level ignores the stored ammunition and starts with the fixed count.
    Clip = TutorialLevel() ? kTutorialArrows : Models::PlayerData::GunAmmo();
    if (PlayerController* rig = Rig())
        rig->gunClipControl = static_cast<float>(Clip);
    ShowClipText();
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
        topBar->Bullet.SetValue(Clip);
    Managers::AudioManager* audio = Utilities::FindManager<Managers::AudioManager>();
    if (audio != nullptr && audiosource)
        audio->Register(audiosource.Get());
}

// The arrow count is hidden in the tutorial level, and this is decided again each time the bow is
// enabled.
void GunAnimator::OnEnable() {
    Views::TopBarView* view = CombatScene::TopBarView();
    if (view != nullptr && view->BuletView() != nullptr)
        view->BuletView()->SetActive(!TutorialLevel());
}

void GunAnimator::ShootAnimation() {
    if (Engine::Animator* machine = animator.Get())
        machine->SetTrigger("Shoot");
}

void GunAnimator::UpdateGun() {
    Engine::Animator* machine = animator.Get();
    // Without an animator, or while inactive, the whole step is skipped, CycleTail included, so
    // gunState stays where it was.
    if (machine == nullptr || !Active)
        return;
    const Engine::AnimatorStateInfo state = machine->GetCurrentAnimatorStateInfo(0);
    const float now = Engine::Time::TimeSinceStart();
    switch (gunState) {
        case 0:
            if (AmmoIn > 0)
                break;
            if (Clip <= 0) {
                gunState = 3;
                break;
            }
            // The arrow leaves Clip as nocking starts and reaches AmmoIn one step later. With Clip
            // 5 and AmmoIn 0, this step gives Clip 4 and state 2, and the next gives AmmoIn 1 and
            // state 0.
            Clip -= 1;
            ShowClipText();
            machine->SetTrigger("Bolt");
            gunState = 2;
            if (FPSController* aim = FPSmotor.Get(); aim != nullptr && Zooming) {
                aim->CameraForceRotation(glm::vec3(0.0f, 0.0f, 20.0f));
                aim->stunY = 0.2f;
            }
            PlayOnce(SoundBoltStart);
            break;
        case 1:
            if (now >= cooldowntime + CooldownTime)
                gunState = 0;
            break;
        case 2:
            if (Clip <= 0 && AmmoPack <= 0)
                ReportOutOfArrows();
            gunState = 0;
            AmmoIn = 1;
            PlayOnce(SoundBoltEnd);
            break;
        case 3:
            if (AmmoPack > 0 || InfinityAmmo) {
                machine->SetTrigger("Reload");
                gunState = 4;
                Zooming = false;
            } else {
                // With no reserve the cycle returns to 0, and comes back to 3 on the next step for
                // as long as Clip is empty and nothing is nocked.
                gunState = 0;
            }
            break;
        case 4:
            machine->SetTrigger("Reload");
            if (state.IsName(ReloadPose) && state.normalizedTime > 0.8f) {
                gunState = 0;
                if (InfinityAmmo) {
                    Clip = ClipSize;
                } else {
                    // Clip is worked out first because the next line changes AmmoPack. With
                    // ClipSize 30, a pack of 90 gives Clip 30 and leaves 60, while a pack of 20
                    // gives Clip 20 and leaves 0.
                    Clip = AmmoPack < ClipSize ? AmmoPack : ClipSize;
                    AmmoPack = AmmoPack < ClipSize ? 0 : AmmoPack - ClipSize;
                }
                if (Clip >= 1) {
                    // The trigger was set on every step of the reload, so it is cleared here to
                    // keep a leftover one from starting another reload.
                    machine->ResetTrigger("Reload");
                    PlayOnce(SoundReloadEnd);
                }
            }
            break;
        default:
            break;
    }
    CycleTail();
}
