/*
 * Turns an arrow's hit on an enemy's head into damage and rewards, or into the loss of its armour.
 * Start finds the DamageManager and the controller that OnHit relies on. OnHit then takes one of
 * two paths: a non-piercing arrow knocks the helmets off an armoured enemy and returns without
 * calling ApplyDamage, while other hits are scaled, passed to the DamageManager and rewarded. The
 * helmet path clears its own conditions, so the following hit does damage.
 */
#include "game/combat/hits/Hit_Head.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/flow/services/HitObjectManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/models/VictoryModel.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Head>(), true);
constexpr int kHeadMoney = 100;
constexpr float kArmourImpulse = 5.0f;
constexpr float kArmourLifeSec = 15.0f;
}  // namespace

void Hit_Head::DescribeFields(Engine::FieldTableBuilder<Hit_Head>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("DamageMult", &Hit_Head::DamageMult);
    t.Field("damageManage", &Hit_Head::damageManage);
    t.Field("_enemyAdvancedContoller", &Hit_Head::_enemyAdvancedContoller);
    t.Field("bossHitState", &Hit_Head::bossHitState);
    t.Field("helmets", &Hit_Head::helmets);
    t.Field("_fireMesh", &Hit_Head::_fireMesh);
}

void Hit_Head::Start() {
    // The zone belongs to the enemy around it: the nearest holder up the hierarchy, never the first one
    // of whatever root the enemy ended up under (a spawned enemy lives under its level).
    if (!damageManage) damageManage = Engine::Handle<DamageManager>(gameObject().GetComponentInParent<DamageManager>(true));
    if (!_enemyAdvancedContoller)
        _enemyAdvancedContoller =
            Engine::Handle<EnemyAdvancedContoller>(gameObject().GetComponentInParent<EnemyAdvancedContoller>(true));
}

// Applies to armoured enemies only. Contact with a collider that has a rigid body is ignored from
// then on, so loose bodies such as dropped helmets stop pushing against the head; colliders
// without a body still collide.
void Hit_Head::OnCollisionEnter(const Engine::Collision& collision) {
    if (!_enemyAdvancedContoller || _enemyAdvancedContoller->enemyType != EnemyType::ArmoredEnemy) return;
    if (collision.rigidbody == nullptr || collision.collider == nullptr) return;
    if (auto* own = gameObject().GetComponent<Engine::Collider>()) Engine::Physics::IgnoreCollision(*own, *collision.collider);
}

void Hit_Head::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    const float distance = glm::length(bullet.pointShoot - hit.point);
    DamageManager* damageManager = damageManage.Get();
    // Tested before ApplyDamage below, so the arrow that kills can still show the icon, while an
    // arrow into an already dead enemy shows none.
    if (!bullet.doubleshot && damageManager != nullptr && !damageManager->IsDead())
        DistanceGUIManager::ShowIconIfAny(IconState::HeadShot, distance);

    if (damageManager != nullptr) {
        const bool armoured = _enemyAdvancedContoller && _enemyAdvancedContoller->enemyType == EnemyType::ArmoredEnemy;
        // All four conditions must hold. A piercing arrow falls through to the damage path and
        // leaves the helmets on, and the check for an empty list protects helmets[0].
        if (bossHitState && armoured && bullet.arrowType != ArrowType::PiercingArrow && !helmets.empty()) {
            const glm::vec3 forward = bullet.transform().forward();
            const float hitForce = static_cast<float>(bullet.HitForce);
            Engine::GameObject* firstHelmet = helmets[0].Get();
            // Taking the component off ends the flight; the arrow object stays stuck in the helmet.
            Engine::Destroy(&bullet);
            ArrowHit(hit, bullet, firstHelmet);
            damageManager->doHitReaction(&gameObject(), forward * hitForce);
            Managers::HitObjectManager* sounds = Managers::HitObjectManager::Instance();
            for (const auto& helmetHandle : helmets) {
                Engine::GameObject* helmet = helmetHandle.Get();
                if (helmet == nullptr) continue;
                // Detached first, so the helmet no longer follows the head once physics moves it.
                helmet->transform().SetParent(nullptr, true);
                // A helmet that already has a rigid body keeps its own setup and gets no impulse
                // here.
                if (helmet->GetComponent<Engine::Rigidbody>() == nullptr) {
                    auto* mesh = helmet->AddComponent<Engine::MeshCollider>();
                    mesh->SetConvex(true);
                    auto* body = helmet->AddComponent<Engine::Rigidbody>();
                    body->SetIsKinematic(false);
                    body->AddForce(forward * kArmourImpulse, Engine::ForceMode::Impulse);
                }
                if (sounds != nullptr)
                    AddHitBoxAudio(hit.point, sounds->ObjectTypeSoundAt(Managers::HitObjectType::Metal, 4));
                Engine::Destroy(helmet, kArmourLifeSec);
            }
            // Both are reset so that the next arrow reaches the damage path.
            helmets.clear();
            bossHitState = false;
            return;
        }
        // The cast drops the fraction: a multiplier of 1.5 and a damage of 25 give 37.5, applied
        // as 37.
        const int amount = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
        const int a = Engine::Random::Range(0, 500);
        const int b = Engine::Random::Range(300, 550);
        const glm::vec3 forward = bullet.transform().forward();
        // An explosive arrow replaces HitForce with a random push plus a lift of at least 300, so
        // the body is thrown upwards. With a = 200, b = 400 and forward (0, 0, 1) the force is (0,
        // 400, 200).
        const glm::vec3 force = bullet.arrowType == ArrowType::ExplosiveArrow
                                    ? forward * static_cast<float>(a) + glm::vec3(0, 1, 0) * static_cast<float>(b)
                                    : forward * static_cast<float>(bullet.HitForce);
        damageManager->ApplyDamage(amount, force, &gameObject(), distance, Suffix, &bullet);
        if (bullet.arrowType == ArrowType::FireArrow) FireArrowFx(hit, bullet, _fireMesh.Get());
        AsBulletHiter::OnHit(hit, bullet);
        // Paid for each hit that takes this path, not for each kill: two such hits add 200.
        if (Models::VictoryModel* victory = Models::VictoryModel::Find())
            victory->HeadMoney.SetValue(victory->HeadMoney.Value() + kHeadMoney);
        Models::PlayerData::SetArrowHeadShotCount(Models::PlayerData::ArrowHeadShotCount() + 1);
    }
    // Also reached without a DamageManager, in which case the sound is the only effect of the hit.
    AddAudio(hit.point, 0);
}
