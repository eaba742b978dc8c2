#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/combat/hits/AsBulletHiter.h"

class DamageManager;
class ExplosionMulti;

// An explosive prop (barrel, gas bottle): a hit makes it explode, throwing the bodies around it, damaging
// the characters in its radius and stopping slow motion. In a level with a group, members explode only
// when the group's last member is hit.
class ExplosionObjects : public AsBulletHiter {
    ENGINE_COMPONENT(ExplosionObjects)

public:
    std::vector<Prefab> explosionEffects;
    // Centre of the blast (world); zero means the object's own position.
    glm::vec3 explosionPos{0.0f};
    float radius = 0.0f;
    float radiusexp = 0.0f;
    float explosionPower = 0.0f;
    int explodeObjDestroyTime = 10;

    Engine::Handle<ExplosionMulti> explosionMulti;
    Engine::Handle<Engine::GameObject> explosionFX;
    std::vector<Engine::Handle<Engine::Collider>> Colliders;
    std::vector<Engine::Handle<DamageManager>> humanObjList;

    static void DescribeFields(Engine::FieldTableBuilder<ExplosionObjects>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;
    void Explode();
    // The explosion's sound and flags without the blast.
    void ExplodeSelfOnly();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
