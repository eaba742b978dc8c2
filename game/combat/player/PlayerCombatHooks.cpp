/*
 * Connects the combat hooks to the player side by filling the shared CombatHooks object with small
 * functions. None of them captures anything: each looks up its director, rig, bow or overlay at
 * the moment it is called, so the objects may appear, vanish or be replaced after Install has run.
 * When the object is absent, a query answers false, zero or null and a command does nothing.
 */
#include "game/combat/player/PlayerCombatHooks.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/arrow/CombatHooks.h"
#include "game/combat/camera/AsActionCamera.h"
#include "game/combat/camera/AsActionPreset.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/player/CombatLinks.h"
#include "game/combat/player/EnemyController.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tutorial/KestanTutorialBehaviour.h"

namespace {

// The scene is searched only when no director has resolved yet, and Instance() is reached only
// once one of the two checks has succeeded. Callers must handle null.
CameraFollow* Director() {
    return CameraFollow::HasResolved() || Engine::FindObjectOfType<CameraFollow>() ? CameraFollow::Instance()
                                                                                    : nullptr;
}

// The known instance is preferred, and the scene search is the fallback for a rig that has not
// registered itself yet.
PlayerController* Rig() {
    if (PlayerController* existing = PlayerController::ExistingInstance())
        return existing;
    return Engine::FindObjectOfType<PlayerController>();
}

// The hooks pass presets as plain behaviours, so the type is recovered here. Null or a behaviour
// of another type gives null, and the preset hooks then do nothing.
AsActionPreset* PresetOf(Engine::Behaviour* preset) { return dynamic_cast<AsActionPreset*>(preset); }

}  // namespace

// Running this again is harmless for the wiring: most hooks are overwritten with the same
// functions, and the two text hooks are left as they are once set.
void PlayerCombatHooks::Install() {
    CombatHooks& hooks = CombatHooks::Get();

    hooks.fullFollowCameraActive = [] {
        CameraFollow* director = Director();
        return director != nullptr && director->FullFollowActive();
    };
    hooks.halfFollowCameraActive = [] {
        CameraFollow* director = Director();
        return director != nullptr && director->HalfFollowActive();
    };
    hooks.clearFullFollowTargets = [] {
        CameraFollow* director = Director();
        // The full-follow camera is checked separately, because a director can exist without one.
        // Both handles are dropped so that the camera neither follows nor looks at the previous
        // object.
        if (director != nullptr && director->FullFollowCamera) {
            director->FullFollowCamera->follow.Reset();
            director->FullFollowCamera->lookAt.Reset();
        }
    };
    hooks.coverStopCamEffect = [](Engine::Behaviour* host, float timeSec) {
        CameraFollow* director = Director();
        if (director == nullptr)
            return;
        // The effect is the director's routine, but it is started on the host when the caller
        // gives one and on the director otherwise.
        Engine::Behaviour* runner = host != nullptr ? host : director;
        runner->StartCoroutine(director->CoverStopCamEffect(timeSec));
    };
    hooks.doSlowMotion = [](bool state) {
        if (CameraFollow* director = Director())
            director->DoSlowMotion(state);
    };
    hooks.setSlowMotionFlag = [](bool state) {
        if (CameraFollow* director = Director())
            director->SlowMotion = state;
    };
    hooks.setFollowEnd = [](bool state) {
        if (CameraFollow* director = Director())
            director->followEnd = state;
    };
    hooks.shootHitEventControl = [](const CombatHooks::CameraEventArgs& values) {
        if (CameraFollow* director = Director())
            director->ShootHitEventControl(values);
    };
    hooks.setEnemyShowDeadOffset = [](float x, float y, float z) {
        CameraFollow* director = Director();
        if (director != nullptr && director->EnemyShowDead)
            director->EnemyShowDead->followOffset = glm::vec3(x, y, z);
    };

    // The preset is handed out as a plain behaviour, and callers give it back to presetShoot or
    // presetReport, which cast it again.
    hooks.actionCamGetPreset = []() -> Engine::Behaviour* {
        AsActionCamera* camera = AsHoldrakeKit::ActionCam<AsActionCamera>();
        return camera != nullptr ? camera->GetPresets() : nullptr;
    };
    hooks.actionCamSetPresetIndex = [](int index) {
        if (AsActionCamera* camera = AsHoldrakeKit::ActionCam<AsActionCamera>())
            camera->PresetIndex = index;
    };
    hooks.actionCamSetLookAt = [](Engine::GameObject* object) {
        if (AsActionCamera* camera = AsHoldrakeKit::ActionCam<AsActionCamera>())
            camera->ObjectLookAt = object;
    };
    hooks.presetShoot = [](Engine::Behaviour* preset, Engine::GameObject* arrow) {
        if (AsActionPreset* actionPreset = PresetOf(preset))
            actionPreset->Shoot(arrow);
    };
    hooks.presetReport = [](Engine::Behaviour* preset, CombatHooks::PresetReport report, float baseDistance,
                            AsBullet* bullet, AsBulletHiter* zone, glm::vec3 point) {
        AsActionPreset* actionPreset = PresetOf(preset);
        if (actionPreset == nullptr)
            return;
        // The distance is stored before the report is dispatched, so a handler that reads
        // BaseDistance sees the value belonging to this report.
        actionPreset->BaseDistance = baseDistance;
        switch (report) {
            case CombatHooks::PresetReport::FirstDetected:
                actionPreset->FirstDetected(bullet, zone, point);
                break;
            case CombatHooks::PresetReport::TargetDetected:
                actionPreset->TargetDetected(bullet, zone, point);
                break;
            case CombatHooks::PresetReport::TargetHited:
                actionPreset->TargetHited(bullet, zone, point);
                break;
        }
    };

    hooks.fpsControllerReset = [] {
        if (FPSController* aim = FPSController::fpsController())
            aim->FpsControllerReset();
    };
    hooks.touchHold = [] {
        PlayerController* rig = Rig();
        return rig != nullptr && rig->touchHold;
    };
    hooks.openTps = [](Engine::Behaviour* host, float timeSec) {
        // This hook and the next two need the rig even when a host is given, because the routine
        // comes from the rig. The host only decides which behaviour runs it. Without a rig no
        // routine starts.
        if (PlayerController* rig = Rig())
            (host != nullptr ? host : rig)->StartCoroutine(rig->OpenTps(timeSec));
    };
    hooks.openTpsShot = [](Engine::Behaviour* host, float timeSec) {
        if (PlayerController* rig = Rig())
            (host != nullptr ? host : rig)->StartCoroutine(rig->OpenTpsShot(timeSec));
    };
    hooks.playerDying = [](Engine::Behaviour* host, float timeSec) {
        if (PlayerController* rig = Rig())
            (host != nullptr ? host : rig)->StartCoroutine(rig->PlayerDying(timeSec));
    };
    hooks.clearLookTarget = [] {
        if (PlayerController* rig = Rig())
            rig->lookTarget.Reset();
    };
    hooks.characterControl = []() -> Engine::GameObject* {
        PlayerController* rig = Rig();
        return rig != nullptr ? rig->characterControl.Get() : nullptr;
    };
    // The result is the object that carries the controller, not the controller itself, so the null
    // check has to come before the dereference.
    hooks.enemyControllerObject = []() -> Engine::GameObject* {
        EnemyController* controller = EnemyController::enemy();
        return controller != nullptr ? &controller->gameObject() : nullptr;
    };
    // A missing bow reads as 0, the same as an empty clip. An arrow that is already nocked is not
    // part of this number.
    hooks.gunClip = [] {
        Gun* bow = Gun::gun();
        return bow != nullptr ? bow->Clip : 0;
    };
    hooks.restarting = [] { return CombatLinks::Restarting(); };
    // The two screen writes the player side already makes; left alone when the screens' owner set them.
    if (!hooks.setBulletIndicator) {
        // A null pointer is turned into an empty text before it is passed on.
        hooks.setBulletIndicator = [](const char* text) { CombatLinks::SetBulletIndicatorText(text != nullptr ? text : ""); };
    }
    if (!hooks.setDefeatInformation) {
        hooks.setDefeatInformation = [](const char* text) {
            CombatLinks::SetDefeatInformation(text != nullptr ? text : "");
        };
    }
    // The tutorial counts as shown for as long as its overlay instance exists.
    hooks.tutorialShown = [] { return KestanTutorialBehaviour::_KestanTutorial() != nullptr; };
    hooks.disposeTutorial = [] {
        if (KestanTutorialBehaviour* overlay = KestanTutorialBehaviour::_KestanTutorial())
            overlay->Dispose();
    };
}
