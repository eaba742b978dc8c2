#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "game/combat/arrow/ArrowType.h"
#include "game/combat/camera/AsActionPreset.h"

class AsBulletHiter;
class AsRotation;

// An arrow in flight. It moves as a physics body and in every physics step sweeps a ray over the stretch it
// has just travelled, handing each hit zone it meets the hit. Before its first frame it casts a first ray
// along the launch line and, when that strikes nothing, predicts its ballistic path and locks a hit zone on
// it to home on. An arrow that flies 0.8 s of game time without striking is a miss and is removed.
class AsBullet : public Engine::Behaviour {
    ENGINE_COMPONENT(AsBullet)

public:
    // Every layer except 2, 4, 26, 27 and 29.
    static constexpr int kSweepLayerMask = static_cast<int>(0xd3ffffebu);
    static constexpr float kTriggerRadius = 2.5f;
    static constexpr float kMissTimeSec = 0.8f;
    static constexpr float kDoubleShotRadius = 0.065f;
    static constexpr float kBlastRadius = 3.0f;

    // Editor values.
    ArrowType arrowType = ArrowType::DefaultArrow;
    bool Homing = true;
    int Damage = 0;
    std::string DamageMethodName = "ApplyDamage";
    std::string DoHitMethodName = "DoHit";
    float MuzzleVelocity = 790.0f;
    int HitForce = 50;
    float RunningRaylength = 40.0f;
    float FirstRaylength = 20.0f;
    float DetectorLength = 2000.0f;
    std::vector<std::string> IgnoreTag{"Player"};
    std::vector<std::string> AllyTag{"Ally"};
    glm::vec3 WindSpeed{0.0f};
    // Debug trace: a copy shows every swept segment for 3 s.
    Engine::Handle<Engine::GameObject> lineRenderer;
    Engine::Handle<AsRotation> rotationObject;
    Engine::Handle<Engine::GameObject> trailEffect;

    // Run-time state.
    glm::vec3 pointShoot{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 initialDirection{0.0f, 0.0f, 1.0f};
    glm::vec3 initialVelocity{0.0f};
    // The last accepted hit; its collider pointer is only valid in the sweep that made it.
    Engine::RaycastHit hit;
    std::vector<Engine::Handle<Engine::Collider>> hittedList;
    bool hited = false;
    bool firsthited = false;
    Engine::Handle<Engine::GameObject> targetLocked;
    glm::vec3 targetLockedOffset{0.0f};
    bool targetdetected = false;
    // The action camera's preset for this arrow (an AsActionPreset), none without an action camera.
    Engine::Handle<AsActionPreset> actionPreset;
    Engine::Handle<Engine::Rigidbody> rigidBodyComp;
    Engine::Handle<Engine::AudioSource> bulletAudioSource;
    float timeCount = 0.0f;
    glm::vec3 latestPosition{0.0f};
    float runningmMagnitude = 0.2f;
    Engine::Handle<Engine::GameObject> explosionFX;
    std::vector<Engine::Handle<Engine::Collider>> Colliders;
    int hitcount = 0;
    bool doubleshot = false;

    static void DescribeFields(Engine::FieldTableBuilder<AsBullet>& t);

    // The arrow that launched last (none before the first launch of the session).
    static AsBullet* Instance();

    // Launch velocity = forward * velocity, given to the body; the forward direction follows it.
    void BulletVelocity(float velocity);
    // Live enemies on the straight line of the shot (sphere cast on the "DoubleShot" layer); stored in
    // hitcount and returned.
    int DoubleShotCount(glm::vec3 position, glm::vec3 direction, float raySize);
    // Waits `seconds` of game time, then returns the object to the pool.
    static Engine::Routine Dispose(Engine::Handle<Engine::GameObject> object, float seconds);

    // The sweep: the first ray (first) or the stretch flown since the last sweep (a still arrow sweeps
    // runningmMagnitude back along its velocity); true when it accepted a hit.
    bool RayShoot(bool first);
    // The blast of an explosive arrow with effect entry `effectIndex`.
    void ExplosionArrowExplode(int effectIndex);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void PredictionTrajectory();
    bool RayPrediction(glm::vec3 from, glm::vec3 to);
    void FirstDetectTarget();
    void RunningDetectTarget();
    void MissCheck();
    // Within the close chase: something within 20 units ahead, or a target zone further along the shot line.
    bool SomethingAheadDuringChase() const;
    void HandleTrigger(Engine::Collider& other);
    bool Ignored(const std::string& tag) const;
    bool IsAlly(const std::string& tag) const;

};
