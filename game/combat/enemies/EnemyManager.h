#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/flow/services/SingletonBehaviour.h"

// Keeps the live enemies of the current group, switches the level's groups on one after the other and,
// when the last group is cleared, reports the level won.
class EnemyManager : public Utilities::SingletonBehaviour<EnemyManager> {
    ENGINE_COMPONENT(EnemyManager)

public:
    using ObjectList = std::vector<Engine::Handle<Engine::GameObject>>;

    ObjectList enemyList;
    // The level's groups in order: the very list of the level's enemy controller.
    ObjectList* enemySpawnPos = &ownSpawnPos_;
    int currentLevel_enemyCounter = 0;
    int enemyCounter = 0;
    int spawnOpenCounter = 0;

    static void DescribeFields(Engine::FieldTableBuilder<EnemyManager>& t);

    // The level set-up: takes the group list (kept by reference) and switches on the first group.
    void SetUpLevel(ObjectList& groups);
    // Switches on the current group only.
    void EnemyCreate();
    // The current group has no live enemy left.
    void EnemyDead(float time);
    // Empties both lists (the level's group list included) and zeroes the counters.
    void Reset();
    void EnemyOutlineState(bool state);

    // Live enemies still in the list (entries whose object is gone are skipped).
    int LiveEnemyCount() const;
    void RemoveEnemy(const Engine::GameObject* enemy);
    // The current group's object, none when out of range.
    Engine::GameObject* CurrentGroup() const;

protected:
    void OnDestroy() override;

private:
    ObjectList ownSpawnPos_;
};
