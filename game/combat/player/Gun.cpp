/*
 * Runs the bow as a small state machine and turns a release into flying arrows. Shoot checks the
 * clip, the fire rate and gunState, spawns the arrows, has IsHuman classify the aim ray for each,
 * and passes the result to the camera through a shared event. UpdateGun, called from Update and
 * from the holder's shoot action, then steps gunState through cooldown, bolting and reloading
 * until Shoot accepts again. Clip holds the arrow count, and AmmoIn tells whether one is nocked.
 * The bow that woke last is the one gun() returns.
 */
#include "game/combat/player/Gun.h"

#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/RenderCamera.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/combat/player/ArrowRigController.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/GunHanddle.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/topbar/TopBarView.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Gun>(), true);

// Shared by all bows in the framework scope: the bow that woke last, and the event that Shoot
// raises for the camera.
struct GunStatics {
    Engine::Handle<Gun> current;
    Gun::CameraShootEventType cameraShootEvent;
};

GunStatics& Statics() { return CorvaneGames::Pellmark::FrameworkScope::Get<GunStatics>(); }

constexpr int kTutorialArrows = 150;

PlayerController* Rig() { return Utilities::FindManager<PlayerController>(); }

CameraFollow* Director() { return CombatScene::CameraDirector(); }

ArrowRigController* ArrowRig() {
    return Utilities::FindManager<ArrowRigController>();
}

// Enemies carry either tag on their colliders, so both count as a hit on a human.
bool TaggedHuman(const Engine::GameObject& object) {
    return object.CompareTag("Human") || object.CompareTag("EnemyRoot");
}

}  // namespace

Gun::CameraShootEventType& Gun::CameraShootEvent() { return Statics().cameraShootEvent; }

Gun* Gun::gun() {
    GunStatics* statics = CorvaneGames::Pellmark::FrameworkScope::Find<GunStatics>();
    return statics != nullptr ? statics->current.Get() : nullptr;
}

void Gun::DescribeFields(Engine::FieldTableBuilder<Gun>& t) {
    t.Field("Active", &Gun::Active);
    t.Field("Bullets", &Gun::Bullets);
    t.Field("MuzzlePoint", &Gun::MuzzlePoint);
    t.Field("MuzzleFX", &Gun::MuzzleFX);
    t.Field("NormalCamera", &Gun::NormalCamera);
    t.Field("sceneFieldOfView", &Gun::sceneFieldOfView);
    t.Field("FireRate", &Gun::FireRate);
    t.Field("KickPower", &Gun::KickPower);
    t.Field("CooldownTime", &Gun::CooldownTime);
    t.Field("SoundGunFire", &Gun::SoundGunFire);
    t.Field("SoundGunFireList", &Gun::SoundGunFireList);
    t.Field("SoundBoltStart", &Gun::SoundBoltStart);
    t.Field("SoundBoltEnd", &Gun::SoundBoltEnd);
    t.Field("SoundReloadStart", &Gun::SoundReloadStart);
    t.Field("SoundReloadEnd", &Gun::SoundReloadEnd);
    t.Field("MouseSensitive", &Gun::MouseSensitive);
    t.Field("SemiAuto", &Gun::SemiAuto);
    t.Field("Shell", &Gun::Shell);
    t.Field("ShellSpawn", &Gun::ShellSpawn);
    t.Field("InfinityAmmo", &Gun::InfinityAmmo);
    t.Field("BulletNum", &Gun::BulletNum);
    t.Field("Clip", &Gun::Clip);
    t.Field("ClipSize", &Gun::ClipSize);
    t.Field("AmmoIn", &Gun::AmmoIn);
    t.Field("AmmoPack", &Gun::AmmoPack);
    t.Field("IdlePose", &Gun::IdlePose);
    t.Field("ShootPose", &Gun::ShootPose);
    t.Field("ReloadPose", &Gun::ReloadPose);
    t.Field("BoltPose", &Gun::BoltPose);
    t.Field("AnimationObject", &Gun::AnimationObject);
    t.Field("shotPoint", &Gun::shotPoint);
}

// Takes the rest pose and the camera's field of view as baselines before any sway or forced view
// changes them. UpdateFixedGun, CycleTail and SetActive return to these values.
void Gun::Awake() {
    SubscribeToHolder();
    Statics().current = this;
    rotationTemp = transform().localRotation();
    positionTemp = transform().localPosition();
    audiosource = gameObject().GetComponent<Engine::AudioSource>();
    Engine::Transform* root = &transform();
    // The search starts at the top of the hierarchy, so the aim controller is found even when it
    // sits on a branch beside the bow's.
    while (root->parent() != nullptr)
        root = root->parent();
    FPSmotor = root->gameObject().GetComponentInChildren<FPSController>(true);
    Zooming = false;
    if (Engine::RenderCamera* camera = NormalCamera.Get())
        fovTemp = camera->fieldOfView;
    // At most one arrow is nocked, whatever the field table supplied.
    if (AmmoIn > 1)
        AmmoIn = 1;
}

// Called from both Awake and Start: the holder may not be reachable yet at Awake, so Start tries
// again. subscribed_ keeps a success in Awake from adding a second handler, which would step the
// state machine twice for one shot.
void Gun::SubscribeToHolder() {
    if (subscribed_)
        return;
    GunHanddle* holder = nullptr;
    if (PlayerController* rig = Rig(); rig != nullptr && rig->characterControl)
        holder = rig->characterControl->GetComponent<GunHanddle>();
    // Falls back to a holder above the bow when the rig is absent, has no character or its
    // character carries no holder.
    if (holder == nullptr)
        holder = gameObject().GetComponentInParent<GunHanddle>(true);
    if (holder == nullptr)
        return;
    holder->PlayerShootAction.Subscribe(PlayerController::ShootAction(this, &Gun::OnShoot));
    subscribed_ = true;
}

void Gun::Start() {
    SubscribeToHolder();
    if (!AnimationObject)
        AnimationObject = gameObject().GetComponent<Engine::Animation>();
}

void Gun::OnDestroy() {
    GunStatics* statics = CorvaneGames::Pellmark::FrameworkScope::Find<GunStatics>();
    // Cleared only while it still points at this bow, so destroying an old bow after a new one
    // woke leaves the new one registered.
    if (statics != nullptr && statics->current.Get() == this)
        statics->current.Reset();
}

void Gun::Update() { UpdateGun(); }

void Gun::LateUpdate() {
    // The immediate-mode pass forces the scene's field of view onto the first-person camera.
    Engine::RenderCamera* camera = NormalCamera.Get();
    // Runs after Update, so this value replaces the easing that CycleTail has just applied to the
    // same camera. A zoom made through sceneFieldOfView, as FPSInputController does, becomes
    // visible here.
    if (Active && camera != nullptr && camera->IsActiveAndEnabled() && !Zooming)
        camera->fieldOfView = sceneFieldOfView;
}

// A missing clip or a disabled source is skipped silently, so callers can pass optional sounds
// without testing them.
void Gun::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = audiosource.Get();
    if (clip && source != nullptr && source->IsActiveAndEnabled())
        source->PlayOneShot(clip);
}

void Gun::ShowClipText() const {
    Views::TopBarView* topBar = CombatScene::TopBarView();
    if (topBar != nullptr && topBar->BulletIndicator() != nullptr)
        topBar->BulletIndicator()->SetText("x" + std::to_string(Clip));
}

void Gun::ReportOutOfArrows() {
    CombatScene::SetDefeatInformation("Out Of Arrow");
    CombatScene::ReportLevel(false);
}

bool Gun::TutorialLevel() {
    const Managers::GameManager* game = Utilities::FindManager<Managers::GameManager>();
    return Models::PlayerData::LastPlayedLevel() == 0 && game != nullptr && game->TutorialLevelEnabled;
}

void Gun::OnShoot() { UpdateGun(); }

void Gun::SetActive(bool active) {
    Active = active;
    gameObject().SetActive(active);
    // The zoom is dropped and the view goes back to its baseline on both switching on and
    // switching off, so no zoom carries over to the next use.
    Zooming = false;
    zoomIndex = 0;
    if (Engine::RenderCamera* camera = NormalCamera.Get())
        camera->fieldOfView = fovTemp;
}

// Readies the bow for a new round: an arrow nocked, the state idle and the clip refilled from the
// player data. The final count is then copied to the rig, the top bar model and the text, so every
// change to Clip belongs above those lines.
void Gun::GunReset() {
    AmmoIn = 1;
    gunState = 0;
    Clip = Models::PlayerData::GunAmmo();
    if (TutorialLevel())
        Clip = kTutorialArrows;
    auto* defeat = Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>();
    if (Models::DefeatModel* model = defeat != nullptr ? defeat->Model() : nullptr; model != nullptr && model->AdSuccess) {
        // Clearing the flag makes the bonus count once. It is added after the tutorial override,
        // so a tutorial round with the bonus starts with 153 arrows.
        model->AdSuccess = false;
        Clip += 3;
    }
    if (PlayerController* rig = Rig())
        rig->gunClipControl = static_cast<float>(Clip);
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
        topBar->Bullet.SetValue(Clip);
    ShowClipText();
}

void Gun::Shoot() {
    if (Clip <= 0 || !Active)
        return;
    // All three must hold: FireRate seconds have passed since the last shot, the state machine is
    // idle and an arrow is nocked. The nocked test also covers the moment between the end of the
    // cooldown and the bolt, when gunState is already 0 but AmmoIn is still 0.
    if (!(Engine::Time::TimeSinceStart() > timefire + FireRate) || gunState != 0 || AmmoIn <= 0)
        return;
    if (!Bullets) {
        // A bow without an arrow template would spend the nocked arrow on nothing: refuse the release.
        if (!missingArrowLogged_) {
            missingArrowLogged_ = true;
            Engine::Log::Error("Gun: the bow '" + gameObject().Name() +
                               "' has no arrow template (the selected arrow item sets none); it cannot shoot");
        }
        return;
    }
    // The aim controller uses this kick to raise its lower pitch limit and lets it fade while
    // aiming is allowed.
    if (FPSController* aim = FPSmotor.Get())
        aim->stunY = KickPower;
    if (SoundGunFire && !SoundGunFireList.empty())
        PlayOnce(SoundGunFireList.front());

    PlayerController* rig = Rig();
    for (int i = 0; i < BulletNum && Bullets; ++i) {
        if (rig != nullptr && rig->_animationController)
            rig->_animationController->AnyStateAnimControl("KestanIdle", "KestanIdle", false);
        if (rig != nullptr)
            rig->isGunControl = false;
        Engine::Transform* origin = shotPoint ? &shotPoint->transform() : &transform();
        Engine::GameObject* arrow = Engine::Instantiate(Bullets, origin->position(), origin->rotation());
        // Must come before the event values are collected: it writes _distance and explosionState,
        // starts the routine that sets _isInfinity, and may call DoubleShotCount on the arrow
        // whose hitcount is read below.
        const bool human = IsHuman(arrow);
        bool follow = false;
        if (auto* controller = Engine::FindObjectOfType<EnemyAdvancedContoller>();
            controller != nullptr && controller->enemySpawner)
            follow = controller->enemySpawner->isFollow;
        EnemyManager* enemies = Utilities::FindManager<EnemyManager>();
        const int count = enemies != nullptr ? static_cast<int>(enemies->enemyList.size()) : 0;
        AsBullet* bullet = arrow != nullptr ? arrow->GetComponent<AsBullet>() : nullptr;
        const int hitCount = bullet != nullptr ? bullet->hitcount : 0;

        CameraShootEventType& event = CameraShootEvent();
        // The event is rebuilt for each arrow. Without the clear, each pass would add another
        // subscription for the director, and the third arrow would notify it three times. It also
        // means that handlers added elsewhere do not survive a shot.
        event.Clear();
        if (CameraFollow* director = Director())
            event.Subscribe(CameraFollow::CameraEvent(director, &CameraFollow::ShootFollowEventControl));
        const CameraFollow::CameraEventArgs values{human,         follow,     explosionState, _isInfinity,
                                                   int32_t{hitCount}, int32_t{count}, _distance,      arrow};
        event.Raise(values);

        // The nocked model is hidden because the spawned arrow now stands in for it.
        if (ArrowRigController* arrowRig = ArrowRig()) {
            if (Engine::GameObject* model = arrowRig->CurrentArrowCheck())
                model->SetActive(false);
            arrowRig->BowReset();
        }
        // The character stays visible only for a shot whose ray met nothing; otherwise it is
        // switched off.
        if (rig != nullptr && rig->characterControl)
            rig->characterControl->SetActive(_isInfinity);
        if (MuzzleFX && MuzzlePoint) {
            Engine::GameObject* flash = Engine::Instantiate(MuzzleFX, MuzzlePoint->position(), MuzzlePoint->rotation(),
                                                            MuzzlePoint.Get());
            if (flash != nullptr)
                Engine::Destroy(flash, 3.0f);
        }
    }
    ShootAnimation();
    // Two timers start together: timefire holds Shoot back for FireRate, and cooldowntime holds
    // gunState at 1 for CooldownTime. The longer one decides, so with 0.5 and 1 second the next
    // shot waits at least 1 second.
    timefire = cooldowntime = Engine::Time::TimeSinceStart();
    // Without SemiAuto the nocked arrow is spent here and UpdateGun takes the next one from Clip
    // when it bolts. Starting with Clip 3 and one nocked, the shots leave Clip at 2, 1 and 0,
    // which makes three shots in all.
    if (!SemiAuto) {
        gunState = 1;
        AmmoIn -= 1;
        return;
    }
    if (Shell && ShellSpawn) {
        Engine::GameObject* shell = Engine::Instantiate(Shell, ShellSpawn->position(), ShellSpawn->rotation());
        if (shell != nullptr) {
            if (auto* body = shell->GetComponent<Engine::Rigidbody>()) {
                body->AddForce(2.0f * ShellSpawn->right());
                // A random turn of up to a full circle about a random axis gives each shell its
                // own tumble. Its Euler angles are converted to degrees and multiplied by ten, so
                // a part of 90 degrees becomes a torque of 900.
                const glm::quat spin = glm::angleAxis(Engine::Random::Range(0.0f, 6.2831853f),
                                                      glm::normalize(Engine::Random::OnUnitSphere()));
                body->AddTorque(10.0f * glm::degrees(glm::eulerAngles(spin)));
            }
            Engine::Destroy(shell, 5.0f);
        }
    }
    if (Clip <= 0) {
        gunState = 3;
    } else {
        // With SemiAuto the next arrow is nocked at once and paid for from Clip here, so the
        // bolting state is not needed.
        AmmoIn = 1;
        Clip -= 1;
    }
}

// Besides answering whether the aim ray meets an enemy, this starts the miss handling and records
// the distance and explosion flag for the shoot event. An exception is logged and counts as no
// enemy, so the release still goes through.
bool Gun::IsHuman(Engine::GameObject* arrow) {
    try {
        Engine::Transform* origin = shotPoint ? &shotPoint->transform() : &transform();
        Engine::RaycastHit hit;
        const bool didHit = Engine::Physics::Raycast(origin->position(), origin->forward(), hit, 300.0f);
        // Started before the early return so that a miss is handled too. The arrow goes in as a
        // handle because the routine outlives this call.
        StartCoroutine(IsInfinityShot(didHit, Engine::Handle<Engine::GameObject>(arrow)));
        if (!didHit || hit.collider == nullptr)
            return false;
        IsExplosionObject(hit);
        if (TaggedHuman(hit.collider->gameObject())) {
            _distance = hit.distance;
            // Only an enemy hit runs the arrow's own check along the same ray, limited to 200
            // units.
            if (AsBullet* bullet = arrow != nullptr ? arrow->GetComponent<AsBullet>() : nullptr)
                bullet->DoubleShotCount(origin->position(), origin->forward(), 200.0f);
            return true;
        }
        return false;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Gun: aim ray classification failed: ") + error.what());
        return false;
    }
}

void Gun::IsExplosionObject(const Engine::RaycastHit& hit) {
    if (hit.collider != nullptr && hit.collider->gameObject().CompareTag("ExplosionObject")) {
        _distance = hit.distance;
        explosionState = true;
    } else {
        // Writing false for other targets keeps an explosive hit from marking the next arrow that
        // strikes something else.
        explosionState = false;
    }
}

// On a hit this only clears the flag. On a miss it resets the aim, waits a quarter of a second,
// starts the director's camera effect and removes the arrow a second later.
Engine::Routine Gun::IsInfinityShot(bool hit, Engine::Handle<Engine::GameObject> arrow) {
    if (hit) {
        _isInfinity = false;
        co_return;
    }
    _isInfinity = true;
    if (FPSController* aim = FPSController::fpsController())
        aim->FpsControllerReset();
    // Waits in real time, so slow motion does not stretch the delay.
    co_await Engine::WaitForSecondsRealtime{0.25f};
    // The arrow may have been destroyed during the wait, so the handle is resolved again before
    // use.
    if (Engine::GameObject* flying = arrow.Get()) {
        if (CameraFollow* director = Director())
            StartCoroutine(director->CoverStopCamEffect(0.2f));
        Engine::Destroy(flying, 1.0f);
    }
    _isInfinity = false;
}

// Returns true for a tagged target under the crosshair and sets the reticle's focus to match. When
// the ray finds nothing or an untagged object, it returns false and leaves the focus as it was, so
// resetting it is up to the caller.
bool Gun::CrosshairTarget() {
    Engine::Transform* origin = shotPoint ? &shotPoint->transform() : &transform();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin->position(), origin->forward(), hit, 1000.0f) || hit.collider == nullptr)
        return false;
    Engine::AimReticle* reticle = nullptr;
    if (CameraFollow* director = Director())
        reticle = director->aimReticle.Get();
    if (reticle == nullptr)
        reticle = Engine::FindObjectOfType<Engine::AimReticle>();
    const Engine::GameObject& target = hit.collider->gameObject();
    auto focus = [reticle](Engine::ReticleFocus state) {
        if (reticle != nullptr)
            reticle->SetFocusState(state);
    };
    if (target.CompareTag("Human")) {
        focus(Engine::ReticleFocus::Enemy);
        return true;
    }
    // An enemy's root counts as a target but leaves the reticle's focus unchanged.
    if (target.CompareTag("EnemyRoot"))
        return true;
    if (target.CompareTag("ExplosionObject")) {
        focus(Engine::ReticleFocus::Explosion);
        return true;
    }
    if (target.CompareTag("Trap")) {
        focus(Engine::ReticleFocus::Trap);
        return true;
    }
    if (target.CompareTag("Ally")) {
        focus(Engine::ReticleFocus::Ally);
        return true;
    }
    return false;
}

void Gun::ShootAnimation() {
    if (Engine::Animation* clips = AnimationObject.Get()) {
        // Stopping first makes the pose start from its beginning even when the previous shot's
        // pose is still playing.
        clips->Stop();
        clips->Play(ShootPose);
    }
}

void Gun::UpdateFixedGun() {
    FPSController* aim = FPSmotor.Get();
    if (!Active || aim == nullptr)
        return;
    // The sway: back towards the rest pose, turned by the aim's change of view since the last moving frame.
    const float step = Engine::MathUtil::Clamp01(Engine::Time::FixedDeltaTime() * 10.0f);
    transform().SetLocalPosition(glm::mix(transform().localPosition(), positionTemp, step));
    const glm::quat target = rotationTemp * glm::quat(glm::radians(aim->rotationDif));
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), target, step));
}

// Runs at the end of each UpdateGun call that gets past its first check. It copies MouseSensitive
// over both of the aim controller's multipliers, so values set there directly do not last while
// the bow is active.
void Gun::CycleTail() {
    if (FPSController* aim = FPSmotor.Get()) {
        aim->sensitivityXMult = MouseSensitive;
        aim->sensitivityYMult = MouseSensitive;
    }
    if (Engine::RenderCamera* camera = NormalCamera.Get())
        camera->fieldOfView += (fovTemp - camera->fieldOfView) / 10.0f;
    if (Engine::AudioSource* source = audiosource.Get()) {
        const float scale = Engine::Time::TimeScale();
        // The sound slows down with the game but not below half pitch: a time scale of 0.2 gives
        // 0.5, and 1 gives 1.
        source->pitch = scale < 0.5f ? 0.5f : scale;
    }
}

// States: 0 idle, 1 cooling down after a shot, 2 bolting, 3 out of arrows, 4 reloading. Each call
// makes at most one transition. Without an Animation component nothing advances, so a bow that is
// not SemiAuto would stay in state 1 after its first shot and refuse further ones.
void Gun::UpdateGun() {
    Engine::Animation* clips = AnimationObject.Get();
    if (clips == nullptr || !Active)
        return;
    const float now = Engine::Time::TimeSinceStart();
    switch (gunState) {
        case 0:
            if (AmmoIn <= 0) {
                if (Clip <= 0) {
                    gunState = 3;
                } else {
                    // The arrow is moved from Clip to the string here, but Shoot still refuses
                    // because gunState becomes 2 in the same step.
                    AmmoIn = 1;
                    Clip -= 1;
                    clips->clip = BoltPose;
                    clips->CrossFade(BoltPose, 0.5f, Engine::AnimationPlayMode::StopAll);
                    gunState = 2;
                    PlayOnce(SoundBoltStart);
                }
            }
            break;
        case 1:
            if (now >= cooldowntime + CooldownTime)
                gunState = 0;
            break;
        // Bolting ends on the next call, whether that comes from Update or from the shoot action.
        case 2:
            clips->CrossFade(IdlePose, 0.5f, Engine::AnimationPlayMode::StopAll);
            gunState = 0;
            AmmoIn = 1;
            PlayOnce(SoundBoltEnd);
            break;
        case 3:
            if (AmmoPack > 0 || InfinityAmmo) {
                // The refill depends on the progress of ReloadPose, so a bow without that clip
                // goes back to idle with nothing refilled.
                if (!clips->HasClip(ReloadPose)) {
                    gunState = 0;
                    break;
                }
                clips->clip = ReloadPose;
                clips->CrossFade(ReloadPose, 0.5f, Engine::AnimationPlayMode::StopAll);
                gunState = 4;
                Zooming = false;
                PlayOnce(SoundReloadStart);
            } else {
                gunState = 0;
            }
            break;
        case 4:
            if (!clips->HasClip(ReloadPose)) {
                gunState = 0;
                break;
            }
            // If another clip has taken over, the reload is started again, because the progress
            // test below reads ReloadPose.
            if (clips->clip != ReloadPose) {
                clips->clip = ReloadPose;
                clips->Play(ReloadPose);
            }
            // The arrows arrive at 80 percent of the clip, shortly before the movement ends.
            if (clips->NormalizedTime(ReloadPose) > 0.8f) {
                gunState = 0;
                if (InfinityAmmo) {
                    Clip = ClipSize;
                } else {
                    // Clip is set first because both lines need the old AmmoPack. With ClipSize 5,
                    // a pack of 12 gives Clip 5 and leaves 7, while a pack of 3 gives Clip 3 and
                    // leaves 0.
                    Clip = AmmoPack < ClipSize ? AmmoPack : ClipSize;
                    AmmoPack = AmmoPack < ClipSize ? 0 : AmmoPack - ClipSize;
                }
                if (Clip >= 1)
                    PlayOnce(SoundReloadEnd);
            }
            break;
        default:
            break;
    }
    CycleTail();
}
