#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The level template's root of the enemy groups: hands the groups' spawn points to the enemy manager and
// spawns the first group. Dead bodies are parented under it.
class EnemyController : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyController)

public:
    // The instance created last.
    static EnemyController* enemy();

    std::vector<Engine::Handle<Engine::GameObject>> enemyPosList;

    static void DescribeFields(Engine::FieldTableBuilder<EnemyController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};
