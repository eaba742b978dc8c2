/*
 * Switches the player's view by turning camera objects on and off, and drives the arrow chase and
 * slow motion that go with it. A view is normally opened by closing the others and then enabling
 * one; when the blend ends, the relay's event leads to Closed, which sets the rig's gun control
 * from the views then active. A shot enters through ShootFollowEventControl and SetBulletFollow,
 * an impact through ShootHitEventControl, which leads on to the cover stop or back to aiming.
 * Coroutines fetch objects again after a wait, since these may be gone by then.
 */
#include "game/combat/camera/CameraFollow.h"

#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/spline/SplineFollower.h"
#include "engine/util/MathUtil.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/AsRotation.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/camera/CameraBlendRelay.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/player/FPSInputController.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tutorial/KestanTutorialBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/services/WaitUtils.h"
#include "game/flow/services/SceneManagers.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<CameraFollow>(), true);

constexpr float kAimFovOnTarget = 50.0f;
constexpr float kAimFovDefault = 60.0f;
constexpr float kAimFovSmoothSec = 0.5f;
constexpr float kPhysicsStepSec = 0.02f;

PlayerController* Rig() { return Utilities::FindManager<PlayerController>(); }

// The tutorial overlay while the tutorial is not done; none otherwise.
KestanTutorialBehaviour* LiveTutorial() {
    if (Models::PlayerData::DidKestanTutorial())
        return nullptr;
    return KestanTutorialBehaviour::_KestanTutorial();
}

EnemyManager* Enemies() { return Utilities::FindManager<EnemyManager>(); }

Managers::GameManager* Game() { return Utilities::FindManager<Managers::GameManager>(); }

// The live enemies of the current group (entries whose object is gone are skipped).
std::vector<Engine::GameObject*> LiveEnemies() {
    // The result holds plain pointers, so use it at once and ask again after a wait; the handles
    // in enemyList are what notice a destroyed enemy.
    std::vector<Engine::GameObject*> live;
    if (EnemyManager* enemies = Enemies()) {
        for (const Engine::Handle<Engine::GameObject>& handle : enemies->enemyList) {
            if (Engine::GameObject* enemy = handle.Get())
                live.push_back(enemy);
        }
    }
    return live;
}

// The path follower may sit on the enemy itself or on a parent that carries it; the enemy's own
// one is preferred.
Engine::SplineFollower* FollowerOf(Engine::GameObject& enemy) {
    if (auto* follower = enemy.GetComponent<Engine::SplineFollower>())
        return follower;
    return enemy.GetComponentInParent<Engine::SplineFollower>();
}

// Values of one kind from a camera event, in the array's order.
template <class T>
std::vector<T> ValuesOf(const CameraFollow::CameraEventArgs& values) {
    std::vector<T> result;
    for (const std::any& value : values) {
        // The pointer form of any_cast gives null on another type instead of throwing, so other
        // kinds are skipped. The match is exact: an element stored as double is not found as
        // float. From {arrow, true, 3, false} the bools are {true, false}, so a flag's index
        // counts bools only.
        if (const T* typed = std::any_cast<T>(&value))
            result.push_back(*typed);
    }
    return result;
}

}  // namespace

void CameraFollow::DescribeFields(Engine::FieldTableBuilder<CameraFollow>& t) {
    t.Field("PlayerMainCamera", &CameraFollow::PlayerMainCamera);
    t.Field("StartMenuCamera", &CameraFollow::StartMenuCamera);
    t.Field("CoverStopCamera", &CameraFollow::CoverStopCamera);
    t.Field("TPSFollowCamera", &CameraFollow::TPSFollowCamera);
    t.Field("FPSCamera", &CameraFollow::FPSCamera);
    t.Field("FullFollowCamera", &CameraFollow::FullFollowCamera);
    t.Field("HalfFollowCamera", &CameraFollow::HalfFollowCamera);
    t.Field("EnemyShowDead", &CameraFollow::EnemyShowDead);
    t.Field("aimReticle", &CameraFollow::aimReticle);
    t.Field("blendRelay", &CameraFollow::blendRelay);
    t.Field("_bulletSpeed", &CameraFollow::_bulletSpeed);
    t.Field("slowDownFactor", &CameraFollow::slowDownFactor);
    t.Field("slowDownFLength", &CameraFollow::slowDownFLength);
}

bool CameraFollow::IsOn(const Engine::VirtualCamera* camera) {
    return camera != nullptr && camera->IsActiveAndEnabled();
}

// For a group only the object's active state counts; there is no check of an enabled component as
// there is for a camera.
bool CameraFollow::IsOn(const Engine::TargetGroup* group) {
    return group != nullptr && group->gameObject().ActiveInHierarchy();
}

bool CameraFollow::FpsActive() const { return IsOn(FPSCamera.Get()); }
bool CameraFollow::FullFollowActive() const { return IsOn(FullFollowCamera.Get()); }
bool CameraFollow::HalfFollowActive() const { return IsOn(HalfFollowCamera.Get()); }
bool CameraFollow::TpsActive() const { return IsOn(TPSFollowCamera.Get()); }
bool CameraFollow::CoverStopActive() const { return IsOn(CoverStopCamera.Get()); }

// Switches the whole object, not just the component. An unset camera is skipped, so a scene may
// leave views out.
void CameraFollow::SetView(const Engine::Handle<Engine::VirtualCamera>& camera, bool on) {
    if (Engine::VirtualCamera* view = camera.Get())
        view->gameObject().SetActive(on);
}

void CameraFollow::SetView(const Engine::Handle<Engine::FreeLookCamera>& camera, bool on) {
    if (Engine::FreeLookCamera* view = camera.Get())
        view->gameObject().SetActive(on);
}

// The brain is expected on the same object as the render camera; callers must handle null.
Engine::CameraBrain* CameraFollow::Brain() const {
    Engine::RenderCamera* camera = PlayerMainCamera.Get();
    return camera != nullptr ? camera->gameObject().GetComponent<Engine::CameraBrain>() : nullptr;
}

void CameraFollow::Awake() {
    // Nothing is rendered until TpsCamOpen enables the camera again, which it does before its
    // first wait.
    if (Engine::RenderCamera* camera = PlayerMainCamera.Get())
        camera->SetEnabled(false);
    CloseVirtualCams();
    StartCoroutine(TpsCamOpen(0.0f, {}, {}));
}

void CameraFollow::Start() {
    CameraBlendRelay* relay = blendRelay.Get();
    if (relay == nullptr)
        relay = Engine::FindObjectOfType<CameraBlendRelay>();
    if (relay == nullptr)
        return;
    // A relay found by search is not written to blendRelay, so the one actually subscribed to is
    // kept here for OnDestroy to unsubscribe from.
    boundRelay_ = relay;
    relayToken_ = relay->onCameraBlendToCompleteEvent.AddListener(this, &CameraFollow::OnBlendToComplete);
}

void CameraFollow::OnDestroy() {
    if (CameraBlendRelay* relay = boundRelay_.Get())
        relay->onCameraBlendToCompleteEvent.RemoveListener(relayToken_);
    // This override hides the singleton base's own teardown, so it has to be called explicitly.
    CorvaneGames::Pellmark::SingletonBehaviour<CameraFollow>::OnDestroy();
}

// The camera passed in is not needed, because Closed checks for itself which views are active.
void CameraFollow::OnBlendToComplete(Engine::VirtualCamera* to) {
    (void)to;
    Closed();
}

// Closes every view and drops the targets of the chases and the dead-enemy view, so none of them
// holds on to an old arrow or enemy. Call it before setting such targets, not after. The
// third-person targets are kept on purpose: TpsCamOpen sets them before its wait and calls this
// afterwards.
void CameraFollow::CloseVirtualCams() {
    SetView(StartMenuCamera, false);
    SetView(FPSCamera, false);
    // The next aim starts from the wide view instead of from wherever the last zoom stopped.
    if (Engine::VirtualCamera* fps = FPSCamera.Get())
        fps->lens.fieldOfView = kAimFovDefault;
    SetView(EnemyShowDead, false);
    SetView(FullFollowCamera, false);
    SetView(HalfFollowCamera, false);
    if (Engine::TargetGroup* group = CoverStopCamera.Get())
        group->gameObject().SetActive(false);
    SetView(TPSFollowCamera, false);
    // The casts give the list one element type, since the chases are free-look cameras and the
    // third is a plain virtual camera.
    for (Engine::VirtualCamera* view : {static_cast<Engine::VirtualCamera*>(FullFollowCamera.Get()),
                                        static_cast<Engine::VirtualCamera*>(HalfFollowCamera.Get()),
                                        EnemyShowDead.Get()}) {
        if (view != nullptr) {
            view->follow.Reset();
            view->lookAt.Reset();
        }
    }
    // The camera rig has no impulses of its own; they would follow the game's time scale anyway.
    if (Engine::CameraBrain* brain = Brain())
        brain->updateMethod = Engine::CameraUpdateMethod::SmartUpdate;
}

void CameraFollow::StartCamEffect() {
    CloseVirtualCams();
    SetView(StartMenuCamera, true);
}

void CameraFollow::FpsCamEffect() {
    CloseVirtualCams();
    SetView(FPSCamera, true);
}

// Unlike the other openers this one closes nothing, so a chase view may still be on; the impact
// code releases that chase's targets itself. A null transform leaves the view with nothing to look
// at.
void CameraFollow::ShowEnemyDead(Engine::Transform* t) {
    SetView(EnemyShowDead, true);
    if (Engine::VirtualCamera* view = EnemyShowDead.Get())
        view->lookAt = t;
}

void CameraFollow::DoSlowMotion(bool slowState) {
    // Passing false does not end a running slow motion; that happens in Update once the time scale
    // is back at 1.
    if (!slowState)
        return;
    SlowMotion = true;
    Engine::Time::SetTimeScale(slowDownFactor);
    // With the default factor of 0.05 the physics step becomes 0.05 * 0.02 = 0.001 s, so at that
    // scale physics still steps about every 0.02 s of real time.
    Engine::Time::SetFixedDeltaTime(Engine::Time::TimeScale() * kPhysicsStepSec);
}

// The checks run in sequence without else, so when several views are active the last match decides
// gun control: cover stop beats the chases, and third-person beats cover stop. The dead-enemy view
// is not tested and changes nothing by itself.
void CameraFollow::Closed() {
    PlayerController* rig = Rig();
    if (rig == nullptr)
        return;
    if (FpsActive()) {
        rig->isGunControl = true;
        // The ready bit is added to the shot state without disturbing other bits, and only once
        // the blend into the aim view is over.
        rig->shotState |= ShotState::FpsisReady;
        if (AnimationController* animation = rig->_animationController.Get())
            animation->AnyStateAnimControl("Fps", "Fps", false);
    }
    if (FullFollowActive())
        rig->isGunControl = false;
    if (HalfFollowActive())
        rig->isGunControl = false;
    if (CoverStopActive())
        rig->isGunControl = true;
    if (TpsActive())
        rig->isGunControl = false;
}

void CameraFollow::Update() {
    if (FpsActive()) {
        Gun* bow = Gun::gun();
        // Without a bow the aim counts as off target, which also eases the field of view back out.
        const bool onTarget = bow != nullptr && bow->CrosshairTarget();
        if (KestanTutorialBehaviour* tutorial = LiveTutorial())
            tutorial->OnAim(onTarget);
        Engine::AimReticle* reticle = aimReticle.Get();
        if (reticle == nullptr)
            reticle = Engine::FindObjectOfType<Engine::AimReticle>();
        if (reticle != nullptr)
            reticle->SetTarget(onTarget);
        if (Engine::VirtualCamera* fps = FPSCamera.Get()) {
            // The easing speed lives in m_BlendVelocity between frames, so when the crosshair
            // enters or leaves a target midway the zoom turns around smoothly instead of jumping.
            fps->lens.fieldOfView = Engine::MathUtil::SmoothDamp(
                fps->lens.fieldOfView, onTarget ? kAimFovOnTarget : kAimFovDefault, m_BlendVelocity,
                kAimFovSmoothSec, Engine::MathUtil::kInfinity, Engine::Time::DeltaTime());
        }
    }
    if (SlowMotion) {
        // Real time drives the recovery, since scaled time would be slowed by the very scale being
        // restored. With the defaults the scale rises by 1/3 per second, so going from 0.05 to 1
        // takes 0.95 * 3 = 2.85 s.
        float scale = Engine::Time::TimeScale() + (1.0f / slowDownFLength) * Engine::Time::UnscaledDeltaTime();
        scale = Engine::MathUtil::Clamp(scale, 0.0f, 1.0f);
        Engine::Time::SetTimeScale(scale);
        // The exact comparison works because the clamp yields exactly 1.0f once the sum reaches or
        // passes it.
        if (scale == 1.0f)
            SlowMotion = false;
    }
    // Called again each frame of a full chase until the tutorial reports allClosed.
    if (KestanTutorialBehaviour* tutorial = LiveTutorial();
        tutorial != nullptr && FullFollowActive() && !tutorial->allClosed)
        tutorial->Initialize();
}

void CameraFollow::OutOfArrowsCheck() {
    PlayerController* rig = Rig();
    EnemyManager* enemies = Enemies();
    // Both conditions are needed: an empty quiver with no enemy left is not a defeat, and neither
    // is a missing rig or enemy manager.
    if (rig != nullptr && rig->gunClipControl <= 0.0f && enemies != nullptr && enemies->LiveEnemyCount() > 0) {
        CombatScene::SetDefeatInformation("Out Of Arrow");
        CombatScene::ReportLevel(false);
    }
}

Engine::Routine CameraFollow::TpsCamOpen(float time, Engine::Handle<Engine::Transform> FirstlookAt,
                                         Engine::Handle<Engine::Transform> Firstfollow) {
    // The component can be destroyed during the wait, so this handle is tested afterwards before
    // any member is touched. The targets are passed as handles by value for the same reason.
    Engine::Handle<CameraFollow> self(this);
    if (Engine::RenderCamera* camera = PlayerMainCamera.Get(); camera != nullptr && !camera->Enabled())
        camera->SetEnabled(true);
    OutOfArrowsCheck();
    if (Engine::VirtualCamera* tps = TPSFollowCamera.Get()) {
        PlayerController* rig = Rig();
        Engine::Transform* rigTransform = rig != nullptr ? &rig->transform() : nullptr;
        // Each target falls back to the rig separately, so a caller may give only one of them;
        // Awake gives neither.
        tps->lookAt = FirstlookAt ? FirstlookAt.Get() : rigTransform;
        tps->follow = Firstfollow ? Firstfollow.Get() : rigTransform;
    }
    co_await Engine::WaitForSeconds{time};
    if (!self)
        co_return;
    // A cover stop that opened during the wait is left in place.
    if (!CoverStopActive()) {
        CloseVirtualCams();
        SetView(TPSFollowCamera, true);
    }
    // In a first session the start-menu view replaces whatever was just opened, a cover stop
    // included.
    if (Managers::GameManager* game = Game(); game != nullptr && game->firstSession)
        StartCamEffect();
}

void CameraFollow::EnemyFollowersToSpeed(float speed) {
    for (Engine::GameObject* enemy : LiveEnemies()) {
        if (Engine::SplineFollower* follower = FollowerOf(*enemy))
            follower->ChangeSpeed(speed);
    }
}

Engine::Routine CameraFollow::CoverStopCamEffect(float time) {
    Engine::Handle<CameraFollow> self(this);
    OutOfArrowsCheck();
    // Undoes the path slowdown that SlowEnemies applied for the chase.
    EnemyFollowersToSpeed(1.0f);
    // Exactly 1.0f is a mode, not just a duration: wait for the arrow's follow to end and the
    // finger to lift, then one more second. Other values, such as the 0.5f used after impacts, are
    // a plain delay.
    if (time == 1.0f) {
        auto landedAndLifted = [self] {
            // Answering true for a destroyed component ends the wait, so the check below can leave
            // the coroutine.
            if (!self)
                return true;
            FPSInputController* input = Engine::FindObjectOfType<FPSInputController>(true);
            return self->followEnd && (input == nullptr || !input->touchHold);
        };
        co_await Engine::WaitUntil{landedAndLifted};
        // Counted in real time, so a running slow motion does not stretch the pause.
        co_await Engine::WaitForSecondsRealtime{1.0f};
    } else {
        co_await Engine::WaitForSeconds{time};
    }
    if (!self)
        co_return;
    // Read after the wait, as enemies may have died during it. With none left the current view
    // stays, because nothing has been closed yet.
    std::vector<Engine::GameObject*> live = LiveEnemies();
    if (live.empty())
        co_return;
    PlayerController* rig = Rig();
    // Puts the character back to its parent's origin with no rotation and unit scale before the
    // view opens.
    if (rig != nullptr && rig->tpsCharacter) {
        Engine::Transform& character = rig->tpsCharacter->transform();
        character.SetLocalPosition(glm::vec3(0.0f));
        character.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        character.SetLocalScale(glm::vec3(1.0f));
    }
    CloseVirtualCams();
    Engine::TargetGroup* group = CoverStopCamera.Get();
    if (group != nullptr) {
        group->gameObject().SetActive(true);
        // The members are rebuilt at each stop, so the rig and the enemies of earlier stops do not
        // pile up.
        group->targets.clear();
        if (rig != nullptr)
            group->AddMember(&rig->transform(), 0.0f, 0.0f);
        // Only the first live enemy is given weight; the rig is a member with weight 0.
        group->AddMember(&live.front()->transform(), 1.0f, 0.0f);
    }
    if (KestanTutorialBehaviour* tutorial = LiveTutorial())
        tutorial->onStart();
    co_await Engine::WaitForSeconds{5.0f};
    if (!self)
        co_return;
    // Fetched again rather than reusing the earlier pointer, since the group may have been
    // destroyed in those five seconds.
    if (Engine::TargetGroup* members = CoverStopCamera.Get()) {
        for (Engine::TargetGroup::Member& member : members->targets) {
            member.weight = 0.0f;
            member.radius = 0.0f;
        }
    }
}

// Only the path speed depends on the argument (0.05 for a chased hit, 0.1 for an explosion); the
// animation speed is always 0.2. An enemy lacking either component is just slowed by the other.
void CameraFollow::SlowEnemies(float followerSpeed) {
    for (Engine::GameObject* enemy : LiveEnemies()) {
        if (Engine::SplineFollower* follower = FollowerOf(*enemy))
            follower->ChangeSpeed(followerSpeed);
        if (auto* controller = enemy->GetComponent<EnemyAdvancedContoller>())
            controller->AnimSpeed(0.2f);
    }
}

// Picks the chase for a shot. The bools must come in the order human, follow, explosion; other
// kinds may be mixed in between, and only the first object, count and distance are used.
void CameraFollow::ShootFollowEventControl(const CameraEventArgs& values) {
    const std::vector<Engine::GameObject*> objects = ValuesOf<Engine::GameObject*>(values);
    const std::vector<bool> flags = ValuesOf<bool>(values);
    const std::vector<int32_t> counts = ValuesOf<int32_t>(values);
    const std::vector<float> distances = ValuesOf<float>(values);
    Engine::GameObject* arrow = objects.empty() ? nullptr : objects.front();
    // A flag that was not sent reads as false, so a short event falls through to the plain chase
    // below.
    auto flag = [&flags](size_t i) { return i < flags.size() && flags[i]; };
    const bool human = flag(0);
    const bool follow = flag(1);
    const bool explosion = flag(2);
    const int hitCount = counts.empty() ? 0 : counts.front();
    const float distance = distances.empty() ? 0.0f : distances.front();
    const AsBullet* bullet = arrow != nullptr ? arrow->GetComponent<AsBullet>() : nullptr;
    const bool explosiveArrow = bullet != nullptr && bullet->arrowType == ArrowType::ExplosiveArrow;

    // A person hit by a normal arrow gets the full chase if more than one hit is counted or follow
    // is set: human with a count of 2 qualifies, human with a count of 1 needs the flag. An
    // explosive arrow never takes this branch and gets the full chase only through the explosion
    // flag.
    if (human && !explosiveArrow && (hitCount > 1 || follow)) {
        if (!LiveEnemies().empty())
            SlowEnemies(0.05f);
        SetBulletFollow(arrow, distance, true, true);
    } else if (explosion) {
        if (!LiveEnemies().empty())
            SlowEnemies(0.1f);
        SetBulletFollow(arrow, distance, true, true);
    } else {
        SetBulletFollow(arrow, distance, false, false);
    }
}

// Opens the full or half chase on the arrow and sets its speed. The arrow may be null: the view
// still opens, without a target, and the steps on the arrow are skipped.
void CameraFollow::SetBulletFollow(Engine::GameObject* bulletHit, float distance, bool follow, bool hit) {
    // Restarts the condition that CoverStopCamEffect(1.0f) waits on, so a value left from the
    // previous shot cannot end that wait early.
    followEnd = false;
    // Must come before the targets are assigned, because it clears those of both chases.
    CloseVirtualCams();
    Engine::Transform* target = bulletHit != nullptr ? &bulletHit->transform() : nullptr;
    if (follow) {
        // An arrow that has its own path follower is paused on it for the full chase.
        if (bulletHit != nullptr) {
            if (auto* path = bulletHit->GetComponent<Engine::SplineFollower>())
                path->Pause();
        }
        if (Engine::FreeLookCamera* chase = FullFollowCamera.Get()) {
            chase->follow = target;
            chase->lookAt = target;
            chase->yAxisValue = 1.0f;
            chase->gameObject().SetActive(true);
        }
        if (distance > 12.0f) {
            // Above 12 the distance is the starting speed, capped at 20: a distance of 15 gives
            // 15, and 35 gives 20. At 12 or less the speed is a constant 5 and no slowdown runs.
            _bulletSpeed = distance < 20.0f ? distance : 20.0f;
            // Started on the arrow rather than on this component, which is why VelocityUpdate
            // checks a handle to this component too.
            if (AsBullet* bullet = bulletHit != nullptr ? bulletHit->GetComponent<AsBullet>() : nullptr)
                bullet->StartCoroutine(VelocityUpdate(Engine::Handle<Engine::GameObject>(bulletHit)));
        } else {
            _bulletSpeed = 5.0f;
        }
    } else {
        _bulletSpeed = 60.0f;
        if (Engine::FreeLookCamera* chase = HalfFollowCamera.Get()) {
            chase->follow = target;
            chase->lookAt = target;
            if (hit)
                chase->follow.Reset();
            chase->gameObject().SetActive(true);
        }
    }
    // Flight and spin get the same number, so the arrow turns faster the faster it flies.
    if (AsBullet* bullet = bulletHit != nullptr ? bulletHit->GetComponent<AsBullet>() : nullptr) {
        bullet->MuzzleVelocity = _bulletSpeed;
        if (AsRotation* spin = bullet->rotationObject.Get())
            spin->speed.z = _bulletSpeed;
    }
}

Engine::Routine CameraFollow::VelocityUpdate(Engine::Handle<Engine::GameObject> bullet) {
    Engine::Handle<CameraFollow> self(this);
    // Fixed once from the starting speed, before the loop lowers it: 20 gives 0.16 s and 15 gives
    // 0.12 s, so a faster arrow also takes longer to brake.
    const float smoothTime = _bulletSpeed * 0.008f;
    while (true) {
        Engine::GameObject* arrow = bullet.Get();
        if (arrow == nullptr || !self)
            co_return;
        float velocity = 0.0f;
        // The goal of 4 lies below the stop limit of 5 used further down, so the easing is sure to
        // cross that limit instead of creeping towards it.
        _bulletSpeed = Engine::MathUtil::SmoothDamp(_bulletSpeed, 4.0f, velocity, smoothTime,
                                                    Engine::MathUtil::kInfinity, Engine::Time::DeltaTime());
        if (AsBullet* flying = arrow->GetComponent<AsBullet>()) {
            flying->BulletVelocity(_bulletSpeed);
            if (AsRotation* spin = flying->rotationObject.Get())
                spin->speed.z = _bulletSpeed;
        }
        Engine::AudioSource* whoosh = arrow->GetComponent<Engine::AudioSource>();
        if (whoosh != nullptr) {
            whoosh->loop = true;
            // The pitch follows the speed: 20 gives 1.0, 15 gives 0.75, and at 10 or less it stays
            // at 0.5.
            whoosh->pitch = Engine::MathUtil::Clamp(_bulletSpeed / 20.0f, 0.5f, 1.0f);
        }
        PlayerController* rig = Rig();
        // The slowdown ends once the arrow is slow enough, is switched off, the rig is walking
        // again or the game restarts. The speed reached so far has already been handed to the
        // arrow above.
        if (_bulletSpeed < 5.0f || !arrow->ActiveInHierarchy() ||
            (rig != nullptr && rig->playerState == PlayerState::Walk) || (Game() != nullptr && Game()->restart)) {
            // The looping set above is undone on this exit, so the sound is not left repeating.
            if (whoosh != nullptr)
                whoosh->loop = false;
            co_return;
        }
        // Paced in real time, so slow motion does not space the updates further apart.
        co_await Engine::WaitForSecondsRealtime{0.01f};
    }
}

// Picks what follows an impact. The bools must come in the order not human, trap, explosion
// object, finger not held, explosive arrow. An exception that escapes the inner handlers is logged
// here and not passed on to the code that raised the event.
void CameraFollow::ShootHitEventControl(const CameraEventArgs& values) {
    try {
        std::vector<bool> flags = ValuesOf<bool>(values);
        // Makes indexes 0 to 4 valid with false for the flags not sent. Five are appended whatever
        // the size, so two flags become seven and the surplus is never read.
        if (flags.size() < 5)
            flags.insert(flags.end(), 5, false);
        const bool notHuman = flags[0];
        const bool trap = flags[1];
        const bool explosionObject = flags[2];
        const bool fingerNotHeld = flags[3];
        const bool explosiveArrow = flags[4];
        // Used only within this call; the delayed step below asks for the enemies again.
        std::vector<Engine::GameObject*> live = LiveEnemies();
        Engine::Handle<CameraFollow> self(this);

        if (notHuman) {
            if (trap || explosionObject || explosiveArrow) {
                try {
                    // Only follow is released here, so the chase camera stops travelling with the
                    // arrow but keeps its look target.
                    if (Engine::FreeLookCamera* chase = FullFollowCamera.Get())
                        chase->follow.Reset();
                    // The first live enemy is shown, or the current group's object if none is
                    // left; with neither, the view gets null.
                    Engine::Transform* shown = nullptr;
                    if (!live.empty()) {
                        shown = &live.front()->transform();
                    } else if (EnemyManager* enemies = Enemies()) {
                        if (Engine::GameObject* group = enemies->CurrentGroup())
                            shown = &group->transform();
                    }
                    ShowEnemyDead(shown);
                    // The cover stop adds its own 0.5 s, so it opens about 0.75 s after an
                    // explosive arrow and about 2 s after a trap or explosion object.
                    WaitUtils::WaitAndDo(explosiveArrow ? 0.25f : 1.5f, [self] {
                        // By the time this runs the component may be gone or the last enemy dead,
                        // and in both cases no cover stop starts.
                        if (CameraFollow* director = self.Get(); director != nullptr && !LiveEnemies().empty())
                            director->StartCoroutine(director->CoverStopCamEffect(0.5f));
                    });
                } catch (const std::exception& error) {
                    Engine::Log::Error(std::string(error.what()) + " : CameraFollowNFCrash");
                    // If showing the result fails, the cover stop is started directly, so the
                    // player is not left in the chase view.
                    if (!LiveEnemies().empty())
                        StartCoroutine(CoverStopCamEffect(0.5f));
                }
            } else {
                try {
                    EnemyFollowersToSpeed(1.0f);
                    // A lifted finger leads to the cover stop; a finger still held goes straight
                    // back to aiming through the rig.
                    if (fingerNotHeld) {
                        StartCoroutine(CoverStopCamEffect(0.5f));
                    } else if (PlayerController* rig = Rig()) {
                        StartCoroutine(rig->OpenTpsShot(0.1f));
                    }
                } catch (const std::exception& error) {
                    Engine::Log::Error(std::string(error.what()) + " : CameraFollowNFCrashv2");
                }
            }
            Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Light);
            // Runs for every impact on something other than a person, after the next view has been
            // arranged, so the half chase lets go of the arrow.
            if (Engine::FreeLookCamera* chase = HalfFollowCamera.Get(); chase != nullptr && HalfFollowActive()) {
                chase->follow.Reset();
                chase->lookAt.Reset();
            }
            return;
        }
        // A person hit during the half chase gets no dead-enemy view; the chase is released and
        // only the survival check follows.
        if (HalfFollowActive()) {
            HalfFollowCamera->follow.Reset();
            HalfFollowCamera->lookAt.Reset();
            ReturnUnlessKilled(fingerNotHeld);
            return;
        }
        ShowEnemyDead(live.empty() ? nullptr : &live.front()->transform());
        if (Engine::FreeLookCamera* chase = FullFollowCamera.Get()) {
            chase->follow.Reset();
            chase->lookAt.Reset();
        }
        // The view change above happens whether or not the person survives; this only decides
        // whether the cover stop or the aim comes next.
        ReturnUnlessKilled(fingerNotHeld);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(error.what()) + " : CameraFollowNFCrashv3");
    }
}

void CameraFollow::ReturnUnlessKilled(bool fingerNotHeld) {
    // The impact is raised inside the arrow's sweep, whose last accepted hit is this one.
    AsBullet* arrow = AsBullet::Instance();
    // Each link may be missing: no arrow, nothing struck, or no DamageManager on the collider's
    // object or its parents. Then nothing is scheduled.
    Engine::Collider* struck = arrow != nullptr ? arrow->hit.collider : nullptr;
    DamageManager* person = struck != nullptr ? struck->gameObject().GetComponentInParent<DamageManager>() : nullptr;
    if (person == nullptr)
        return;
    StartCoroutine(ReturnAfterSurvivedHit(Engine::Handle<DamageManager>(person), Engine::Handle<AsBullet>(arrow),
                                          fingerNotHeld));
}

Engine::Routine CameraFollow::ReturnAfterSurvivedHit(Engine::Handle<DamageManager> struck,
                                                     Engine::Handle<AsBullet> arrow, bool fingerNotHeld) {
    co_await Engine::WaitForFixedUpdate{};
    DamageManager* person = struck.Get();
    // Read only after the physics step, when the damage has been applied. Either sign of death is
    // enough to stop, and so is an arrow that no longer exists.
    if (person == nullptr || person->hp <= 0 || person->IsDead() || !arrow)
        co_return;
    // The person lived, so the enemies pick up their normal path speed before the next view opens.
    EnemyFollowersToSpeed(1.0f);
    if (fingerNotHeld) {
        StartCoroutine(CoverStopCamEffect(0.5f));
    } else if (PlayerController* rig = Rig()) {
        StartCoroutine(rig->OpenTpsShot(0.1f));
    }
}
