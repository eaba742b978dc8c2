#pragma once

#include <any>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/RenderCamera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/effects/AimReticle.h"
#include "engine/routines/Routine.h"
#include "framework/core/Callback.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace Engine {
class CameraBrain;
}
class AsBullet;
class CameraBlendRelay;
class DamageManager;

// Decides which view the player sees (start-menu orbit, third-person, cover stop, first-person aim, the two
// arrow chases, the dead enemy), eases the aim view's field of view, runs the kill slow motion's recovery,
// slows the enemies while an arrow is chased and turns the arrow's flight and impact into the rig's next step.
class CameraFollow : public CorvaneGames::Pellmark::SingletonBehaviour<CameraFollow> {
    ENGINE_COMPONENT(CameraFollow)

public:
    // The values of a camera event: bool, int32_t, float and Engine::GameObject* elements.
    using CameraEventArgs = std::vector<std::any>;
    // An action taking the values of a shot or an impact.
    using CameraEvent = CorvaneGames::Pellmark::Callback<const CameraEventArgs&>;

    Engine::Handle<Engine::RenderCamera> PlayerMainCamera;
    Engine::Handle<Engine::FreeLookCamera> StartMenuCamera;
    Engine::Handle<Engine::TargetGroup> CoverStopCamera;
    Engine::Handle<Engine::VirtualCamera> TPSFollowCamera;
    Engine::Handle<Engine::VirtualCamera> FPSCamera;
    Engine::Handle<Engine::FreeLookCamera> FullFollowCamera;
    Engine::Handle<Engine::FreeLookCamera> HalfFollowCamera;
    Engine::Handle<Engine::VirtualCamera> EnemyShowDead;
    // The crosshair control; the first one in the scene when unset.
    Engine::Handle<Engine::AimReticle> aimReticle;
    // The scene's blend relay: Closed listens to its blend-to-complete event (the first relay in the scene
    // when unset). Without that binding no shot can be fired.
    Engine::Handle<CameraBlendRelay> blendRelay;
    bool followEnd = false;
    float _bulletSpeed = 0.0f;
    bool SlowMotion = false;
    float slowDownFactor = 0.05f;
    float slowDownFLength = 3.0f;
    int cameraCurrent = 0;
    float m_BlendVelocity = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<CameraFollow>& t);

    void CloseVirtualCams();
    void StartCamEffect();
    void FpsCamEffect();
    void ShowEnemyDead(Engine::Transform* t);
    // Slow motion from a kill during a close chase: time scale slowDownFactor, recovering over
    // slowDownFLength seconds of real time.
    void DoSlowMotion(bool slowState);
    // A camera blend has completed: the bow control follows the view now live.
    void Closed();
    void SetBulletFollow(Engine::GameObject* bulletHit, float distance, bool follow, bool hit);
    Engine::Routine TpsCamOpen(float time, Engine::Handle<Engine::Transform> FirstlookAt,
                               Engine::Handle<Engine::Transform> Firstfollow);
    Engine::Routine CoverStopCamEffect(float time);
    Engine::Routine VelocityUpdate(Engine::Handle<Engine::GameObject> bullet);
    void ShootFollowEventControl(const CameraEventArgs& values);
    void ShootHitEventControl(const CameraEventArgs& values);

    // Whether a view is on (its object active and the camera enabled).
    static bool IsOn(const Engine::VirtualCamera* camera);
    static bool IsOn(const Engine::TargetGroup* group);
    bool FpsActive() const;
    bool FullFollowActive() const;
    bool HalfFollowActive() const;
    bool TpsActive() const;
    bool CoverStopActive() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::CameraBrain* Brain() const;
    static void SetView(const Engine::Handle<Engine::VirtualCamera>& camera, bool on);
    static void SetView(const Engine::Handle<Engine::FreeLookCamera>& camera, bool on);
    // The rig's arrows are gone while enemies remain: the level is lost.
    static void OutOfArrowsCheck();
    void SlowEnemies(float followerSpeed);
    static void EnemyFollowersToSpeed(float speed);
    void OnBlendToComplete(Engine::VirtualCamera* to);
    // After an arrow stuck in a person: once the next physics step has run any death the hit caused, a
    // person left alive hands the rig back its bow as a struck object does (the cover-stop view, or
    // straight back to aiming while the finger is held). An armour knock-off, which takes the arrow's
    // flight away, has its own hit reaction for that.
    void ReturnUnlessKilled(bool fingerNotHeld);
    Engine::Routine ReturnAfterSurvivedHit(Engine::Handle<DamageManager> struck, Engine::Handle<AsBullet> arrow,
                                           bool fingerNotHeld);
    Engine::Handle<CameraBlendRelay> boundRelay_;
    int relayToken_ = 0;
};
