#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"
#include "framework/core/Event.h"
#include "game/combat/camera/CameraFollow.h"

namespace Engine {
class Animation;
class AudioSource;
class RenderCamera;
}  // namespace Engine
class FPSController;

// The shooting model of the bow held in the first-person view: fire interval, clip, the bow cycle (0 ready,
// 1 cooldown, 2 nocking, 3 clip empty, 4 reloading), the arrow's creation, the camera event of a shot and the
// aim-ray classification the crosshair uses. This base cycles with legacy animation clips; GunAnimator, the
// bow actually used, drives an animator with triggers.
class Gun : public Engine::Behaviour {
    ENGINE_COMPONENT(Gun)

public:
    using CameraShootEventType = CorvaneGames::Pellmark::Event<const CameraFollow::CameraEventArgs&>;

    // Raised once per arrow with (human, follow, explosionState, _isInfinity, hitcount, live enemies,
    // _distance, arrow object).
    static CameraShootEventType& CameraShootEvent();
    // The current bow: the instance created last (none once it is destroyed).
    static Gun* gun();

    bool Active = true;
    std::shared_ptr<Engine::ObjectTemplate> Bullets;
    Engine::Handle<Engine::Transform> MuzzlePoint;
    std::shared_ptr<Engine::ObjectTemplate> MuzzleFX;
    Engine::Handle<Engine::RenderCamera> NormalCamera;
    float sceneFieldOfView = 0.0f;
    float FireRate = 0.2f;
    float KickPower = 10.0f;
    float CooldownTime = 0.8f;
    std::shared_ptr<Engine::AudioClip> SoundGunFire;
    std::vector<std::shared_ptr<Engine::AudioClip>> SoundGunFireList;
    std::shared_ptr<Engine::AudioClip> SoundBoltStart;
    std::shared_ptr<Engine::AudioClip> SoundBoltEnd;
    std::shared_ptr<Engine::AudioClip> SoundReloadStart;
    std::shared_ptr<Engine::AudioClip> SoundReloadEnd;
    float MouseSensitive = 1.0f;
    bool Zooming = false;
    bool SemiAuto = false;
    std::shared_ptr<Engine::ObjectTemplate> Shell;
    Engine::Handle<Engine::Transform> ShellSpawn;
    bool InfinityAmmo = true;
    int BulletNum = 1;
    int Clip = 30;
    int ClipSize = 30;
    int AmmoIn = 1;
    int AmmoPack = 90;
    float timefire = 0.0f;
    int gunState = 0;
    float cooldowntime = 0.0f;
    Engine::Handle<Engine::AudioSource> audiosource;
    float fovTemp = 60.0f;
    glm::quat rotationTemp{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 positionTemp{0.0f};
    std::string IdlePose = "Idle";
    std::string ShootPose = "Shoot";
    std::string ReloadPose = "Reload";
    std::string BoltPose = "Bolt";
    Engine::Handle<FPSController> FPSmotor;
    Engine::Handle<Engine::Animation> AnimationObject;
    Engine::Handle<Engine::GameObject> shotPoint;
    bool _isInfinity = false;
    bool explosionState = false;
    float _distance = 0.0f;
    int zoomIndex = 0;

    static void DescribeFields(Engine::FieldTableBuilder<Gun>& t);

    // A weapon-sway step that the game does not run.
    virtual void UpdateFixedGun();
    // One step of the bow cycle.
    virtual void UpdateGun();
    // The release animation.
    virtual void ShootAnimation();
    // Releases the nocked arrow when the clip, the fire interval and the cycle allow it.
    virtual void Shoot();

    // Handler of the holder's shot event: one more cycle step.
    void OnShoot();
    // New level or retry: arrows from the stored ammunition (150 in the tutorial level, +3 after a paid
    // continue) and the bow ready.
    void GunReset();
    void SetActive(bool active);
    // Classifies what the release's aim ray hits; true for a human target.
    bool IsHuman(Engine::GameObject* arrow);
    void IsExplosionObject(const Engine::RaycastHit& hit);
    // The crosshair's classification of what is under it; also sets the reticle's focus state.
    bool CrosshairTarget();
    // "x" followed by the clip on the top bar's arrow label.
    void ShowClipText() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The part of every cycle step after the state step (sensitivity, field of view, audio pitch).
    void CycleTail();
    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip);
    // The level is lost for lack of arrows.
    static void ReportOutOfArrows();
    // The first level is played as the tutorial level (150 arrows, no arrow count) while the game manager
    // enables it.
    static bool TutorialLevel();

private:
    Engine::Routine IsInfinityShot(bool hit, Engine::Handle<Engine::GameObject> arrow);
    void SubscribeToHolder();
    bool subscribed_ = false;
    bool missingArrowLogged_ = false;
};
