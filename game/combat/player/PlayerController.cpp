/*
 * Moves the player's rig between walking its path and standing at a stop, and between the
 * third-person and first-person views. CoverStopAnim either halts the rig or sets its pace; one
 * second after a halt the isGunControl gate opens, and a press seen by Update then starts FPSOpen.
 * OpenTps and OpenTpsShot lead back out of aiming, and MoveForwardFront resumes the path. The
 * coroutines share playerState, isGunControl and lookTarget, and test a handle to the rig after
 * waiting. Start must collect the ragdoll bodies before DeadAnimEvent can release them.
 */
#include "game/combat/player/PlayerController.h"

#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/RenderCamera.h"
#include "engine/core/Time.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Material.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/player/ArrowRigController.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PathController.h"
#include "game/combat/player/WPController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/services/WaitUtils.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/ArrowItem.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/economy/WeaponItem.h"
#include "game/flow/services/SceneManagers.h"

namespace {

// Registration runs during static initialisation; the comma expression discards the call's result
// and gives the constant its value.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<PlayerController>(), true);

// Switches off the arrow rig's current arrow model and plays the bow's idle.
void HideArrowAndIdleBow() {
    ArrowRigController* rig = Utilities::FindManager<ArrowRigController>();
    if (rig == nullptr)
        return;
    if (Engine::GameObject* arrow = rig->CurrentArrowCheck())
        arrow->SetActive(false);
    rig->BowReset();
}

CameraFollow* Director() { return CombatScene::CameraDirector(); }

int LiveEnemyCount() {
    EnemyManager* enemies = Utilities::FindManager<EnemyManager>();
    return enemies != nullptr ? enemies->LiveEnemyCount() : 0;
}

// A missing game manager counts as a later session, so the rig then behaves as in normal play.
bool FirstSession() {
    Managers::GameManager* game = Utilities::FindManager<Managers::GameManager>();
    return game != nullptr && game->firstSession;
}

}  // namespace

PlayerController::PlayerController() { RegisterAnimationEvent("DeadAnimEvent", &PlayerController::DeadAnimEvent); }

void PlayerController::DescribeFields(Engine::FieldTableBuilder<PlayerController>& t) {
    t.Field("playerPath", &PlayerController::playerPath);
    t.Field("CurrentBullet", &PlayerController::CurrentBullet);
    t.Field("_animationController", &PlayerController::_animationController);
    t.Field("currSpeed", &PlayerController::currSpeed);
    t.Field("tpsCharacter", &PlayerController::tpsCharacter);
    t.Field("firstSessionTime", &PlayerController::firstSessionTime);
    t.Field("lookControl", &PlayerController::lookControl);
    t.Field("enemyBullet", &PlayerController::enemyBullet);
    t.Field("characterControl", &PlayerController::characterControl);
    t.Field("_audioManager", &PlayerController::_audioManager);
    t.Field("startAnimString", &PlayerController::startAnimString);
    t.Field("playerWeaponSkin", &PlayerController::playerWeaponSkin);
    t.Field("playerArmorSkin", &PlayerController::playerArmorSkin);
}

void PlayerController::Awake() {
    // Handles already filled are kept; the lookup on the rig's own object is a fallback for empty
    // ones.
    if (!_animationController)
        _animationController = gameObject().GetComponent<AnimationController>();
    if (!playerPath)
        playerPath = gameObject().GetComponent<Engine::SplineFollower>();
    paths = PathController::pathController();
    if (Engine::GameObject* control = characterControl.Get())
        control->SetActive(true);
}

void PlayerController::OnEnable() {
    gunClipControl = static_cast<float>(Models::PlayerData::GunAmmo());
    if (Engine::Animator* animator = RigAnimator())
        animator->SetEnabled(true);
}

void PlayerController::Start() {
    if (!_audioManager) {
        if (Engine::GameObject* managers = Engine::GameObject::FindWithTag("Managers"))
            _audioManager = managers->GetComponent<Managers::AudioManager>();
    }
    Engine::AudioSource* footsteps = FootstepSource();
    if (Managers::AudioManager* audio = _audioManager.Get(); audio != nullptr && footsteps != nullptr)
        audio->Register(footsteps);
    // Keeps the unscaled volume. CoverStopAnim and FPSOpen compute from this value rather than
    // from the source's current volume, so repeated scaling does not add up.
    if (footsteps != nullptr)
        soundVolume = footsteps->volume;
    if (Engine::Animator* animator = RigAnimator())
        animator->SetEnabled(true);
    try {
        // Clearing first keeps the list free of duplicates if this runs again.
        m_ragdollBodies.clear();
        for (Engine::Rigidbody* body : gameObject().GetComponentsInChildren<Engine::Rigidbody>(true))
            m_ragdollBodies.emplace_back(body);
        // Kinematic bodies follow the animation instead of the physics; DeadAnimEvent reverses
        // this.
        if (!m_ragdollBodies.empty())
            RagdollBodiesIsKinematic(true);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(error.what()) + "RagdollBodiesNFCrash");
    }
}

void PlayerController::Update() {
    touchHold = Engine::Input::GetMouseButton(0);
    // A press on the UI, or while a UI object is selected, must not open the aim view.
    if (Engine::Input::GetMouseButtonDown(0) && !Engine::Input::IsPointerOverUi() &&
        Engine::UI::EventSystem::Current().currentSelectedGameObject() == nullptr) {
        CameraFollow* director = Director();
        const bool fpsActive = director != nullptr && director->FpsActive();
        // The rig must stand at a stop with its gate open and a live enemy present. While the
        // first-person view is active, further presses are ignored here.
        if (!fpsActive && isGunControl && playerState == PlayerState::Idle && LiveEnemyCount() > 0)
            StartCoroutine(FPSOpen());
    }
    // Holding the key sets the speed to 5 on each frame; the log line comes first so that it shows
    // the speed before the change.
    if (Engine::Input::GetKey("c")) {
        if (Engine::SplineFollower* follower = playerPath.Get()) {
            Engine::Log::Info("Current Speed " + std::to_string(follower->speed));
            follower->ChangeSpeed(5.0f);
        }
    }
}

Engine::Animator* PlayerController::RigAnimator() const { return gameObject().GetComponent<Engine::Animator>(); }

Engine::AudioSource* PlayerController::FootstepSource() const {
    return gameObject().GetComponent<Engine::AudioSource>();
}

// The same text is passed for both string arguments of AnyStateAnimControl. Without an animation
// controller the trigger is dropped silently.
void PlayerController::FireTrigger(std::string_view trigger, bool rootMotion) {
    if (AnimationController* animation = _animationController.Get())
        animation->AnyStateAnimControl(trigger, trigger, rootMotion);
}

// Takes one of three paths: the first session halts and shows the start menu, a true moveContiune
// halts at a stop, and a false one sets the pace for walking. Note that true is the case that
// pauses the follower.
void PlayerController::CoverStopAnim(float pauseTime, std::string_view stopAnim, std::string_view starAnim,
                                     float currentSpeed, bool isControl, bool moveContiune) {
    (void)pauseTime;
    (void)isControl;
    Engine::SplineFollower* follower = playerPath.Get();
    Engine::AudioSource* footsteps = FootstepSource();

    // Returns before playerState, isGunControl or startAnimString are touched, so they keep their
    // earlier values.
    if (FirstSession()) {
        if (auto* ui = Utilities::FindManager<Managers::UIManager>())
            ui->ShowStartMenuPopup({});
        transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        FireTrigger("Stop", false);
        if (follower != nullptr)
            follower->Stop();
        return;
    }

    if (moveContiune) {
        if (Engine::GameObject* control = characterControl.Get())
            control->SetActive(false);
        if (footsteps != nullptr)
            footsteps->Stop();
        if (follower != nullptr) {
            // The speed is set before the pause because MoveForwardFront later resumes the
            // follower without choosing a speed.
            follower->ChangeSpeed(currentSpeed);
            follower->Pause();
        }
        playerState = PlayerState::Idle;
        FireTrigger(stopAnim, false);
        // Stored as an owned string, since the view may not outlive this call; OpenTps passes it
        // to MoveForwardFront when the rig walks on.
        startAnimString = std::string(starAnim);
        EnemyManager* enemies = Utilities::FindManager<EnemyManager>();
        // The front of the enemy list is the one to face. An empty list or an expired handle gives
        // null, and lookTarget then keeps its previous value.
        Engine::GameObject* enemy =
            enemies != nullptr && !enemies->enemyList.empty() ? enemies->enemyList.front().Get() : nullptr;
        if (enemy != nullptr && LiveEnemyCount() > 0) {
            lookTarget = &enemy->transform();
            // With lookControl the rig snaps to the enemy at once; otherwise it turns smoothly
            // over one second with the camera effect alongside.
            if (lookControl) {
                transform().LookAt(enemy->transform().position());
            } else {
                TargetPathChange();
                if (CameraFollow* director = Director())
                    StartCoroutine(director->CoverStopCamEffect(0.0f));
            }
        }
        try {
            // The callback runs a second later, when the rig may be gone, so it captures a handle
            // rather than a raw pointer.
            Engine::Handle<PlayerController> self(this);
            WaitUtils::WaitAndDo(1.0f, [self] {
                if (PlayerController* rig = self.Get())
                    rig->EnableGunControlIfIdle();
            });
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(error.what()) + " :PlayerControllerNFCrash");
            // If the delay cannot be scheduled, the gate opens right away; otherwise the player
            // would stand at the stop unable to aim.
            EnableGunControlIfIdle();
        }
        return;
    }

    // Walking closes the gate, so a press during the move cannot open the aim view.
    isGunControl = false;
    FireTrigger(stopAnim, false);
    if (follower != nullptr)
        follower->ChangeSpeed(currentSpeed);
    if (footsteps != nullptr) {
        // Step pitch follows the pace: a speed of 5 gives 1.0 and a speed of 3 gives 0.6. Walking
        // volume is half the stored one, so 0.8 becomes 0.4.
        footsteps->pitch = currentSpeed * 0.2f;
        footsteps->volume = soundVolume * 0.5f;
        // Jumps make no footsteps; a trigger with "Jump" anywhere in its name mutes the source.
        if (stopAnim.find("JumpForward") != std::string_view::npos || stopAnim.find("Jump") != std::string_view::npos)
            footsteps->volume = 0.0f;
    }
    // At the path's first point the camera is placed one unit above the second point before the
    // third-person view opens, which needs a path of at least two points.
    if (follower != nullptr && follower->CurrentPoint() == 0) {
        const std::vector<glm::vec3>& points = follower->PathPoints();
        if (Engine::RenderCamera* mainCamera = Engine::RenderCamera::Main(); mainCamera != nullptr && points.size() > 1)
            mainCamera->transform().SetPosition(points[1] + glm::vec3(0.0f, 1.0f, 0.0f));
        if (CameraFollow* director = Director())
            StartCoroutine(director->TpsCamOpen(firstSessionTime, {}, {}));
        // Spent once: a later pass through point 0 opens the camera with a time of zero.
        firstSessionTime = 0.0f;
    }
}

// Checks the state again because the rig may have walked on during the delay; opening the gate
// then would allow aiming in mid-walk.
void PlayerController::EnableGunControlIfIdle() {
    if (playerState == PlayerState::Idle)
        isGunControl = true;
}

void PlayerController::MoveForwardFront(std::string_view animState) {
    playerState = PlayerState::Walk;
    isGunControl = false;
    FireTrigger(animState, false);
    if (Engine::SplineFollower* follower = playerPath.Get())
        follower->Resume();
    if (Engine::AudioSource* footsteps = FootstepSource())
        footsteps->Play();
}

// Prepares the rig at once, waits for the camera, then switches to the aim view. The part after
// the wait relies on lookTarget having been applied before it.
Engine::Routine PlayerController::FPSOpen() {
    if (Engine::AudioSource* footsteps = FootstepSource()) {
        // Undoes the pitch and volume that CoverStopAnim set for walking.
        footsteps->pitch = 1.0f;
        footsteps->volume = soundVolume;
    }
    // A fixed step of 0.02 seconds means 50 physics steps per second of game time.
    Engine::Time::SetFixedDeltaTime(0.02f);
    if (Engine::GameObject* character = tpsCharacter.Get(); character != nullptr && lookTarget)
        character->transform().LookAt(lookTarget->position());
    FireTrigger("Fps", false);
    // Other components host some of these routines: the rig may be gone when a wait ends.
    Engine::Handle<PlayerController> self(this);
    CameraFollow* director = Director();
    // With no follow shot running, a fixed 0.3 seconds is enough. Otherwise the aim view waits
    // until the follow camera reports its end.
    if (director == nullptr || (!director->HalfFollowActive() && !director->FullFollowActive())) {
        co_await Engine::WaitForSeconds{0.3f};
    } else {
        while (director != nullptr && !director->followEnd) {
            co_await Engine::NextFrame{};
            // Fetched anew each frame, since the director may vanish during the wait; a null one
            // ends the loop.
            director = Director();
        }
    }
    // Must precede any use of members: after the wait `this` may point to a destroyed rig.
    if (!self)
        co_return;
    if (CameraFollow* live = Director())
        live->FpsCamEffect();
    if (Engine::GameObject* control = characterControl.Get())
        control->SetActive(true);
    if (Gun* bow = Gun::gun(); bow != nullptr && bow->Bullets != CurrentBullet)
        bow->Bullets = CurrentBullet;
    // Taken after the LookAt above, so the aim starts from the direction of the target.
    if (FPSController* aim = FPSController::fpsController(); aim != nullptr && tpsCharacter)
        aim->originalRotation = tpsCharacter->transform().localRotation();
}

// A missing bow or enemy manager counts as no. With a clip of 0 the answer is also no, even if
// three enemies remain in the counter.
bool PlayerController::CanContinue() const {
    const Gun* bow = Gun::gun();
    const EnemyManager* enemies = Utilities::FindManager<EnemyManager>();
    return bow != nullptr && bow->Clip > 0 && enemies != nullptr && enemies->currentLevel_enemyCounter > 0 && !dead;
}

// Clears the offset and the turn that aiming left on the character, so it lines up with its parent
// again.
void PlayerController::ResetTpsCharacter() {
    if (Engine::GameObject* character = tpsCharacter.Get()) {
        character->transform().SetLocalPosition(glm::vec3(0.0f));
        character->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        character->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void PlayerController::ResetAimPivot() {
    FPSController* aim = FPSController::fpsController();
    if (aim != nullptr && aim->FPSmain)
        aim->FPSmain->transform().SetLocalPosition(glm::vec3(0.0f));
}

Engine::Routine PlayerController::OpenTps(float time) {
    if (Engine::GameObject* control = characterControl.Get())
        control->SetActive(false);
    HideArrowAndIdleBow();
    // Set before the wait so that Update, which requires Idle, cannot reopen the aim view during
    // the delay, and a pending EnableGunControlIfIdle does nothing.
    playerState = PlayerState::Walk;
    Engine::Handle<PlayerController> self(this);
    co_await Engine::WaitForSeconds{time};
    if (!self)
        co_return;
    // Judged after the wait, because the clip, the counter or `dead` may have changed meanwhile.
    if (CanContinue())
        MoveForwardFront(startAnimString);
    // The aim pivot and the character are reset even when the rig does not walk on.
    ResetAimPivot();
    ResetTpsCharacter();
    CameraFollow* director = Director();
    // A running cover-stop camera is left alone; the third-person camera opens only when none is
    // active and the rig may still go on.
    if (director != nullptr && !director->CoverStopActive() && CanContinue())
        StartCoroutine(director->TpsCamOpen(1.0f, {}, {}));
}

// Lets the follow camera finish, then either aims again or returns to the third-person view. With
// a time of 1.0 and no finger down, the return comes after 1.0 plus 0.5 seconds.
Engine::Routine PlayerController::OpenTpsShot(float time) {
    HideArrowAndIdleBow();
    if (LiveEnemyCount() <= 0)
        co_return;
    Engine::Handle<PlayerController> self(this);
    // A missing director counts as landed, otherwise the wait would never end.
    auto landed = [] {
        CameraFollow* director = Director();
        return director == nullptr || director->followEnd;
    };
    co_await Engine::WaitUntil{landed};
    co_await Engine::WaitForSecondsRealtime{time};
    // Walk means that another routine has already sent the rig on, and this one must not
    // interfere.
    if (!self || playerState == PlayerState::Walk)
        co_return;
    // Update refreshes touchHold, so this is the finger's state now, not at the time of the shot.
    // A held finger reopens the aim view unless the full follow and the third-person view are both
    // active.
    if (touchHold) {
        CameraFollow* director = Director();
        if (director == nullptr || !(director->FullFollowActive() && director->TpsActive()))
            StartCoroutine(FPSOpen());
        co_return;
    }
    co_await Engine::WaitForSeconds{time * 0.5f};
    if (!self)
        co_return;
    if (CanContinue()) {
        CameraFollow* director = Director();
        // If the third-person or first-person view has become active during the wait, the rest is
        // skipped so that it does not disturb that view.
        if (director != nullptr && (director->TpsActive() || director->FpsActive()))
            co_return;
        // A time of 1.0 gives 0.25, while 1.5 and above give 0.3.
        if (director != nullptr)
            StartCoroutine(director->CoverStopCamEffect(time < 1.5f ? 0.25f : 0.3f));
    }
    ResetAimPivot();
    // Reached even when CanContinue fails; only the camera effect depends on it.
    FireTrigger("Fps2Tps", false);
    if (Engine::GameObject* control = characterControl.Get())
        control->SetActive(false);
    if (Engine::GameObject* character = tpsCharacter.Get())
        character->SetActive(true);
}

Engine::Routine PlayerController::PlayerDying(float time) {
    Managers::VibrationManager::VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset::Error);
    CameraFollow* director = Director();
    if (director != nullptr)
        StartCoroutine(director->CoverStopCamEffect(0.5f));
    // Unlike the other triggers here, this one asks for root motion.
    FireTrigger("Dying", true);
    isGunControl = false;
    if (director != nullptr)
        director->CloseVirtualCams();
    Engine::Handle<PlayerController> self(this);
    co_await Engine::WaitForSeconds{time};
    if (!self)
        co_return;
    // Cleared a second time because a delayed EnableGunControlIfIdle from the last stop may have
    // opened the gate during the wait.
    isGunControl = false;
    // The reason is set before the report, so it is in place when the level is marked as lost.
    CombatScene::SetDefeatInformation("You Died");
    CombatScene::ReportLevel(false);
    HideArrowAndIdleBow();
}

void PlayerController::TargetPathChange() {
    if (Engine::Transform* target = lookTarget.Get())
        StartCoroutine(SmoothLookAt(target->position(), glm::vec3(0.0f), 1.0f));
}

// Interpolates from the current rotation to one that faces the point on the horizontal plane. The
// point is passed by value, so a target that moves during the turn is not tracked.
Engine::Routine PlayerController::SmoothLookAt(glm::vec3 worldPoint, glm::vec3 upAxis, float duration) {
    const glm::quat start = transform().rotation();
    glm::vec3 direction = worldPoint - transform().position();
    // Dropping the height difference keeps the rig upright when the target stands higher or lower.
    direction.y = 0.0f;
    glm::quat end(1.0f, 0.0f, 0.0f, 0.0f);
    // The limit is on the squared length, so it means a distance of 0.000001. A point straight
    // above or below leaves no direction to normalise, and the end rotation stays identity.
    if (glm::dot(direction, direction) > 1e-12f) {
        // A zero up axis gives no roll to keep; the turn is about the vertical axis alone either way.
        const glm::vec3 up = glm::dot(upAxis, upAxis) > 1e-12f ? glm::normalize(upAxis) : glm::vec3(0, 1, 0);
        end = glm::quatLookAtLH(glm::normalize(direction), up);
    }
    // Keeping just w and y leaves a pure turn about the vertical; the quaternion must then be
    // normalised again before slerp uses it.
    end.x = 0.0f;
    end.z = 0.0f;
    end = glm::dot(end, end) > 1e-12f ? glm::normalize(end) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop and snaps to the end. With a duration of 1, 0.25
    // elapsed seconds give a quarter of the turn.
    while (elapsed < duration) {
        const float t = duration > 0.0f ? elapsed / duration : 1.0f;
        transform().SetRotation(glm::slerp(start, end, t));
        Engine::Handle<PlayerController> self(this);
        co_await Engine::NextFrame{};
        if (!self)
            co_return;
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop stops before t reaches 1, so the exact end rotation is set here.
    transform().SetRotation(end);
}

// True hands the bodies to the animation, false to the physics. Gravity is switched on when
// releasing them but left unchanged when activating.
void PlayerController::RagdollBodiesIsKinematic(bool activate) {
    for (const Engine::Handle<Engine::Rigidbody>& handle : m_ragdollBodies) {
        Engine::Rigidbody* body = handle.Get();
        // A body may have been destroyed since Start collected it.
        if (body == nullptr)
            continue;
        body->SetIsKinematic(activate);
        if (!activate)
            body->SetUseGravity(true);
    }
}

void PlayerController::DeadAnimEvent() {
    // The animator goes off before the bodies are released, otherwise it would keep posing the
    // bones against the physics.
    if (Engine::Animator* animator = RigAnimator())
        animator->SetEnabled(false);
    RagdollBodiesIsKinematic(false);
}

namespace {

// Selection repair: a blank id, or one whose shop entry is on another page, becomes the page's default.
template <class Item>
std::shared_ptr<Item> SelectedItem(Models::ShopItemCategory category, std::string storedId,
                                   const std::string& defaultId) {
    // Without a shop there is nothing to check against, so the stored selection is used as it is.
    if (auto* shop = Utilities::FindManager<Managers::ShopManager>()) {
        bool repair = storedId.empty();
        if (!repair) {
            // A lookup that throws is treated like a missing entry and leads to the default.
            try {
                Managers::ShopManager::EntryPtr entry = shop->Find(storedId);
                repair = !entry || entry->Category() != category;
            } catch (const std::exception& error) {
                Engine::Log::Warning(std::string("PlayerController: ") + error.what());
                repair = true;
            }
        }
        // An empty default leaves the selection alone. Otherwise the item is unlocked first, so
        // the selection never points to a locked default.
        if (repair && !defaultId.empty()) {
            shop->UnlockItem(defaultId);
            shop->SetSelected(category, defaultId);
        }
    }
    // The id is read again from the player data, so a repair made just above is picked up; the
    // value passed in served for the check.
    switch (category) {
        case Models::ShopItemCategory::Bow:
            storedId = Models::PlayerData::SelectedGun();
            break;
        case Models::ShopItemCategory::Armor:
            storedId = Models::PlayerData::SelectedArmor();
            break;
        default:
            storedId = Models::PlayerData::SelectedArrow();
            break;
    }
    auto* inventory = Utilities::FindManager<Managers::InventoryManager>();
    if (inventory == nullptr)
        return nullptr;
    // An item of another type also gives null, so callers must test the result.
    return std::dynamic_pointer_cast<Item>(inventory->GetItemData(storedId));
}

// Returns an empty id when there is no shop, which SelectedItem takes as nothing to repair with.
std::string DefaultId(Models::ShopItemCategory category) {
    auto* shop = Utilities::FindManager<Managers::ShopManager>();
    if (shop == nullptr)
        return {};
    switch (category) {
        case Models::ShopItemCategory::Bow:
            return shop->defaultBowId;
        case Models::ShopItemCategory::Armor:
            return shop->defaultArmorId;
        default:
            return shop->defaultArrowId;
    }
}

}  // namespace

std::shared_ptr<Models::WeaponItem> PlayerController::GetSelectedBow(int itemType) {
    (void)itemType;
    return SelectedItem<Models::WeaponItem>(Models::ShopItemCategory::Bow, Models::PlayerData::SelectedGun(),
                                            DefaultId(Models::ShopItemCategory::Bow));
}

std::shared_ptr<Models::ArmorItem> PlayerController::GetSelectedArmor(int itemType) {
    (void)itemType;
    return SelectedItem<Models::ArmorItem>(Models::ShopItemCategory::Armor, Models::PlayerData::SelectedArmor(),
                                           DefaultId(Models::ShopItemCategory::Armor));
}

std::shared_ptr<Models::ArrowItem> PlayerController::GetSelectedArrow() {
    return SelectedItem<Models::ArrowItem>(Models::ShopItemCategory::Arrow, Models::PlayerData::SelectedArrow(),
                                           DefaultId(Models::ShopItemCategory::Arrow));
}

void PlayerController::InitializePlayer() {
    std::shared_ptr<Models::WeaponItem> bow = GetSelectedBow();
    std::shared_ptr<Models::ArmorItem> armor = GetSelectedArmor();
    // Without an arrow item the previous CurrentBullet stays. FPSOpen later hands this template to
    // the bow.
    if (std::shared_ptr<Models::ArrowItem> arrow = GetSelectedArrow())
        CurrentBullet = arrow->Bullet;

    // Returns the renderer's shared material, not a copy, so texture changes also show on other
    // renderers that use the same one.
    auto materialOf = [](const Engine::Handle<Engine::GameObject>& skin) -> std::shared_ptr<Engine::Material> {
        Engine::GameObject* object = skin.Get();
        if (object == nullptr)
            return nullptr;
        auto* renderer = object->GetComponent<Engine::Renderer>();
        return renderer != nullptr ? renderer->sharedMaterial : nullptr;
    };
    // Armour and bow are dressed independently; a missing item or renderer leaves that part's
    // present look.
    if (armor) {
        if (std::shared_ptr<Engine::Material> material = materialOf(playerArmorSkin)) {
            material->SetTexture("_MainTex", armor->texture);
            material->SetTexture("_BumpMap", armor->normalMap);
        }
    }
    if (bow) {
        // A bow without a Default look changes neither mesh nor textures.
        if (const Models::BowInformation* look = bow->FindBowInformation(Models::BowType::Default)) {
            Engine::GameObject* skin = playerWeaponSkin.Get();
            // The mesh needs the skinned renderer type, while the material is reached through the
            // base Renderer.
            if (auto* renderer = skin != nullptr ? skin->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr)
                renderer->sharedMesh = look->bowMesh;
            if (std::shared_ptr<Engine::Material> material = materialOf(playerWeaponSkin)) {
                material->SetTexture("_MainTex", look->texture);
                material->SetTexture("_BumpMap", look->normalMap);
            }
        }
    }
}

void PlayerController::FirstSessionControl() { (void)FirstSession(); }
