#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollHitReaction.h"
#include "engine/ragdoll/RagdollManager.h"
#include "engine/ui/Slider.h"
#include "framework/core/Event.h"

class AsBullet;
class EnemyAdvancedContoller;

// The hit points of an enemy or of anything else arrows can damage. A lethal hit turns into a death at the
// next physics step: a ragdoll (or a dead-body model), the kill counted and scored, maybe slow motion, and
// the enemy groups advance. It also carries the enemy's wake-up event and the group wake-up.
class DamageManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DamageManager)

public:
    using ShootAction = CorvaneGames::Pellmark::Event<>;

    static constexpr float kPhysicsStepSec = 0.02f;
    static constexpr float kDefaultHitForce = 16.0f;

    // Wakes this enemy: its controller subscribes OnShoot, the wake-ups raise it.
    ShootAction DamageShootAction;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> deadbody;
    float DeadBodyLifeTime = 60.0f;
    int hp = 100;
    int GiveScore = 10;
    float distancedamage = 0.0f;
    bool IsPlayer = false;
    int deadsuffix = 0;
    glm::vec3 hitvelocity{0.0f};
    Engine::Handle<Engine::GameObject> hitobject;
    Engine::Handle<Engine::UI::Slider> healthBar;
    bool m_isDead = false;
    std::vector<Engine::Handle<Engine::Rigidbody>> m_ragdollBodies;
    Engine::Handle<EnemyAdvancedContoller> _enemyAdvanced;
    Engine::Handle<Engine::RagdollManager> m_Ragdoll;
    float m_HitForce = kDefaultHitForce;

    static void DescribeFields(Engine::FieldTableBuilder<DamageManager>& t);

    // The damage holder created last.
    static DamageManager* damage();

    // True when the hit points are gone (already, or by this hit).
    virtual bool ApplyDamage(int damageAmount, glm::vec3 velosity, Engine::GameObject* hit, float distance);
    virtual bool ApplyDamage(int damageAmount, glm::vec3 velosity, Engine::GameObject* hit, float distance,
                             int suffix, AsBullet* bullet);
    virtual void AfterDead(int suffix);
    void Dead(int suffix);
    // Animated (true: kinematic) or physical (false) ragdoll.
    void RagdollBodiesIsKinematic(bool activate);
    // Poses a dead-body model like the live enemy.
    void CopyTransformsRecurse(Engine::Transform& src, Engine::GameObject& dst);
    // The armoured enemy's hit reaction on the struck part.
    void doHitReaction(Engine::GameObject* hit, glm::vec3 velosity);
    void doRagdoll(Engine::GameObject* hit, glm::vec3 velosity);
    // Wakes every live enemy after `time` seconds of real time.
    void EnemysEvent(float time);

    // Dead once the death has run (at the physics step after the lethal hit), whichever way it went: a
    // ragdoll, a dead-body swap, or an enemy with neither (m_isDead only tells the ragdoll apart). A lethal
    // hit alone does not make the holder dead yet.
    bool IsDead() const { return deathRan_; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CollectRagdollBodies();
    void OnArmouredHit(const Engine::RagdollHitReaction& reaction);
    void ArmouredTimeEnd();

    bool deathRan_ = false;
};
