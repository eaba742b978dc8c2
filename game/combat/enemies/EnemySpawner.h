#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineLoopType.h"
#include "engine/spline/SplinePath.h"

class Hit_Ally;

// A spawn point of an enemy group: creates one enemy from its template when its group first switches on
// and puts it on a path whose waypoints make it walk, pause or stop.
class EnemySpawner : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemySpawner)

public:
    static constexpr glm::vec3 kDefaultFollowDamping{0.0f, 0.0f, -4.5f};

    Engine::Handle<Engine::SplinePath> pathContainer;
    Engine::SplineLoopType pathMoveMode = Engine::SplineLoopType::Random;
    Engine::Handle<Engine::GameObject> enemyObj;
    std::shared_ptr<Engine::ObjectTemplate> EnemyPrefab;
    bool isFollow = false;
    glm::vec3 followDampingPosition = kDefaultFollowDamping;
    std::vector<Engine::Handle<Engine::GameObject>> spawnList;
    std::vector<std::shared_ptr<Engine::SplineFollower::WaypointEvent>> events;
    bool allyAdd = false;
    Engine::Handle<Hit_Ally> allyHuman;

    static void DescribeFields(Engine::FieldTableBuilder<EnemySpawner>& t);

    void CreateEnemy();
    void SpawnEnemies();
    void GetEnemyCoverAnimationsSet();
    // The enemy idles and its path follower stops for good.
    void Stop();
    // 1 Idle, 2 Walk, 3 Sprint on the enemy's controller; other values do nothing.
    void CoverStopAnim(int states);
    void Pause(float pause, float speed);
    Engine::Routine PauseWalk(float pauseTime, float speed);

protected:
    void Start() override;
    void OnDisable() override;
};
