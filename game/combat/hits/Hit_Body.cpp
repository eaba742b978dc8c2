/*
 * Applies an arrow's hit on one body part of an enemy. OnHit first shows the icons, then checks
 * whether the armour is still in place; an intact armour takes the hit, flies off and ends the
 * call without damage. Otherwise the damage and force go to the DamageManager, a sound and perhaps
 * a fire effect follow, and the base OnHit sticks the arrow. Start finds the owning enemy's
 * components up the hierarchy when they are not set.
 */
#include "game/combat/hits/Hit_Body.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollBodyPart.h"
#include "engine/util/Random.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/flow/services/HitObjectManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Body>(), true);
constexpr float kArmourImpulse = 5.0f;
constexpr float kArmourLifeSec = 15.0f;
}  // namespace

void Hit_Body::DescribeFields(Engine::FieldTableBuilder<Hit_Body>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("bodyParts", &Hit_Body::bodyParts);
    t.Field("DamageMult", &Hit_Body::DamageMult);
    t.Field("damageManage", &Hit_Body::damageManage);
    t.Field("_enemyAdvancedContoller", &Hit_Body::_enemyAdvancedContoller);
    t.Field("bossHitState", &Hit_Body::bossHitState);
    t.Field("body", &Hit_Body::body);
    t.Field("_objectType", &Hit_Body::_objectType);
    t.Field("_fireMesh", &Hit_Body::_fireMesh);
}

void Hit_Body::Start() {
    // As for the head: the enemy this part belongs to, found up the hierarchy.
    if (!damageManage) damageManage = Engine::Handle<DamageManager>(gameObject().GetComponentInParent<DamageManager>(true));
    if (!_enemyAdvancedContoller)
        _enemyAdvancedContoller =
            Engine::Handle<EnemyAdvancedContoller>(gameObject().GetComponentInParent<EnemyAdvancedContoller>(true));
}

void Hit_Body::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    const float distance = glm::length(bullet.pointShoot - hit.point);
    DamageManager* damageManager = damageManage.Get();
    const bool explosive = bullet.arrowType == ArrowType::ExplosiveArrow;
    // Tested before the damage is applied, so the blow that kills still shows its body-part icon,
    // while later hits on the dead enemy do not.
    if (!bullet.doubleshot && damageManager != nullptr && !damageManager->IsDead() && !explosive)
        DistanceGUIManager::ShowBodyIconIfAny(bodyParts);
    if (explosive) DistanceGUIManager::ShowIconIfAny(IconState::Explosion, 0.0f);
    if (damageManager == nullptr) return;

    // A piece that is gone or already has a Rigidbody means the armour has come off. The whole
    // list is then dropped, so this and later hits do ordinary damage.
    for (const auto& piece : body) {
        if (!piece || piece->GetComponent<Engine::Rigidbody>() != nullptr) {
            body.clear();
            bossHitState = false;
            break;
        }
    }

    Managers::HitObjectManager* sounds = Managers::HitObjectManager::Instance();
    const bool armoured = _enemyAdvancedContoller && _enemyAdvancedContoller->enemyType == EnemyType::ArmoredEnemy;
    const glm::vec3 forward = bullet.transform().forward();
    // A piercing arrow fails this test and goes on to the damage below, leaving the armour in
    // place.
    if (bossHitState && armoured && bullet.arrowType != ArrowType::PiercingArrow && !body.empty()) {
        Engine::Destroy(&bullet);
        // The loop above has emptied the list if a piece was missing, so body[0] is valid here.
        // The arrow is placed at that piece's position, not at the hit point.
        ArrowHit(hit, bullet, body[0].Get());
        const auto parts = gameObject().GetComponentsInChildren<Engine::RagdollBodyPart>();
        if (!parts.empty()) {
            Engine::RagdollBodyPart* part = parts[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())))];
            damageManager->doHitReaction(&part->gameObject(), forward * static_cast<float>(bullet.HitForce));
        }
        for (const auto& pieceHandle : body) {
            Engine::GameObject* piece = pieceHandle.Get();
            if (piece == nullptr) continue;
            // Takes the piece out of the enemy's hierarchy before it gets a body, so it can fly
            // independently of the enemy.
            CombatScene::MoveUnderLevel(*piece);
            if (piece->GetComponent<Engine::Rigidbody>() == nullptr) {
                auto* rigid = piece->AddComponent<Engine::Rigidbody>();
                rigid->SetIsKinematic(false);
                rigid->AddForce(forward * kArmourImpulse, Engine::ForceMode::Impulse);
            }
            if (sounds != nullptr) AddHitBoxAudio(hit.point, sounds->ObjectTypeSoundAt(Managers::HitObjectType::Metal, 4));
            Engine::Destroy(piece, kArmourLifeSec);
        }
        body.clear();
        bossHitState = false;
        DistanceGUIManager::ShowIconIfAny(IconState::ArmorShot, 0.0f);
        // Leaves before ApplyDamage: the shot that strips the armour costs the enemy no health
        // through this method.
        return;
    }

    // The cast drops the fraction: a DamageMult of 1.5 and a Damage of 25 give 37.5, applied as
    // 37.
    const int amount = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
    const int a = Engine::Random::Range(0, 500);
    const int b = Engine::Random::Range(300, 550);
    // An explosive arrow ignores HitForce and throws the body forwards and up. With forward (0, 0,
    // 1), a = 200 and b = 400 the force is (0, 400, 200).
    const glm::vec3 force = explosive ? forward * static_cast<float>(a) + glm::vec3(0, 1, 0) * static_cast<float>(b)
                                      : forward * static_cast<float>(bullet.HitForce);
    damageManager->ApplyDamage(amount, force, &gameObject(), distance, Suffix, &bullet);
    // Only a death that already ran (in an earlier physics step) counts here; this hit's own lethal blow
    // turns into a death at the next step.
    std::vector<ClipPtr> list;
    if (sounds != nullptr) list = sounds->ObjectTypeSoundSelect(_objectType);
    // A body that is already dead gets the first sound of the list and no fire effect; a living
    // one gets a random sound.
    if (damageManager->m_isDead) {
        if (!list.empty()) AddHitBoxAudio(hit.point, list[0]);
    } else {
        if (!list.empty())
            AddHitBoxAudio(hit.point, list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))]);
        if (bullet.arrowType == ArrowType::FireArrow) FireArrowFx(hit, bullet, _fireMesh.Get());
    }
    AsBulletHiter::OnHit(hit, bullet);
}
