/*
 * Declares the zone for one enemy body part, which passes scaled damage to a shared DamageManager
 * and may carry armour that absorbs one hit.
 */
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/ragdoll/BodyPart.h"
#include "game/combat/hits/AsBulletHiter.h"
#include "game/flow/services/HitObjectType.h"

class DamageManager;
class EnemyAdvancedContoller;

// An enemy's body part: plain damage, the body-part figure; an armoured body loses its armour first.
class Hit_Body : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Body)

public:
    Engine::BodyPart bodyParts = Engine::BodyPart::Spine;
    float DamageMult = 1.0f;
    Engine::Handle<DamageManager> damageManage;
    Engine::Handle<EnemyAdvancedContoller> _enemyAdvancedContoller;
    // True while the armour can still absorb a hit; cleared together with `body`.
    bool bossHitState = false;
    // The armour pieces, thrown off together. The list must be non-empty for the armour to count.
    std::vector<Engine::Handle<Engine::GameObject>> body;
    Managers::HitObjectType _objectType = Managers::HitObjectType::Human;
    Engine::Handle<Engine::SkinnedMeshRenderer> _fireMesh;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Body>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;

protected:
    void Start() override;
};
