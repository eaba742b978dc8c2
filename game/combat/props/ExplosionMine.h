#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/hits/AsBulletHiter.h"

// A mine: when struck it plays its effects, throws a set of ragdolls and swaps scenery.
class ExplosionMine : public AsBulletHiter {
    ENGINE_COMPONENT(ExplosionMine)

public:
    std::vector<Prefab> explosionEffects;
    Engine::Handle<Engine::Transform> explosionPos;
    std::vector<Engine::Handle<Engine::GameObject>> ragdollObjects;
    std::vector<Engine::Handle<Engine::GameObject>> closingObjects;
    std::vector<Engine::Handle<Engine::GameObject>> truck;
    std::vector<Engine::Handle<Engine::Rigidbody>> rigidbodys;

    static void DescribeFields(Engine::FieldTableBuilder<ExplosionMine>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;
    void Explode();

protected:
    void Update() override;
};
