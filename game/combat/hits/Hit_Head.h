#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "game/combat/hits/AsBulletHiter.h"

class DamageManager;
class EnemyAdvancedContoller;

// An enemy's head: triple damage, the head-shot icon and money; an armoured head loses its helmets first.
class Hit_Head : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Head)

public:
    float DamageMult = 3.0f;
    Engine::Handle<DamageManager> damageManage;
    Engine::Handle<EnemyAdvancedContoller> _enemyAdvancedContoller;
    bool bossHitState = false;
    std::vector<Engine::Handle<Engine::GameObject>> helmets;
    Engine::Handle<Engine::SkinnedMeshRenderer> _fireMesh;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Head>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;

protected:
    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};
