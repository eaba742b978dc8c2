/*
 * Creates an enemy from the template in Start, lists it with EnemyManager and sends it along a
 * spline path. Before the path is set, waypoints that carry a Cover get a listener on their event,
 * so the follower's progress calls back into Stop or Pause. Pause starts the PauseWalk routine,
 * which idles the enemy, waits, and sets it walking again at the speed given by the Cover.
 */
#include "game/combat/enemies/EnemySpawner.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/enemies/WaypointEventFieldCodec.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/player/Cover.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<EnemySpawner>(), true);
}

void EnemySpawner::DescribeFields(Engine::FieldTableBuilder<EnemySpawner>& t) {
    t.Field("pathContainer", &EnemySpawner::pathContainer);
    t.Field("pathMoveMode", &EnemySpawner::pathMoveMode);
    t.Field("EnemyPrefab", &EnemySpawner::EnemyPrefab);
    t.Field("isFollow", &EnemySpawner::isFollow);
    t.Field("followDampingPosition", &EnemySpawner::followDampingPosition);
    t.Field("events", &EnemySpawner::events);
    t.Field("allyAdd", &EnemySpawner::allyAdd);
    t.Field("allyHuman", &EnemySpawner::allyHuman);
}

void EnemySpawner::Start() {
    if (EnemyPrefab) CreateEnemy();
    if (isFollow) {
        CameraFollow* director = CombatScene::CameraDirector();
        if (director != nullptr && director->EnemyShowDead) director->EnemyShowDead->followOffset = followDampingPosition;
    }
}

void EnemySpawner::OnDisable() { followDampingPosition = kDefaultFollowDamping; }

void EnemySpawner::CreateEnemy() {
    if (EnemyPrefab) SpawnEnemies();
}

void EnemySpawner::SpawnEnemies() {
    Engine::GameObject* created = Engine::Instantiate(EnemyPrefab, &transform());
    // Set before the null check, so a failed creation leaves an empty handle, which Stop,
    // CoverStopAnim and PauseWalk treat as no enemy to act on.
    enemyObj = Engine::Handle<Engine::GameObject>(created);
    if (created == nullptr) {
        Engine::Log::Error("EnemySpawner: the enemy template could not be created on " + gameObject().Name());
        return;
    }
    Engine::SplineFollower* follower = created->GetComponent<Engine::SplineFollower>();
    if (follower != nullptr) {
        // Every waypoint needs its event; missing entries are made so the listeners have somewhere to go.
        const int waypointCount = pathContainer ? pathContainer->PointCount() : 0;
        // Five waypoints with two events add three; surplus events are kept.
        while (static_cast<int>(events.size()) < waypointCount)
            events.push_back(std::make_shared<Engine::SplineFollower::WaypointEvent>());
        // Listeners are added to these events further down; the entries are shared pointers, so
        // the follower raises the same objects.
        follower->events = events;
        follower->loopType = pathMoveMode;
    }
    spawnList.emplace_back(created);
    if (EnemyManager* manager = EnemyManager::Instance()) manager->enemyList.emplace_back(created);
    GetEnemyCoverAnimationsSet();
    // The walk starts last, so the listeners hear the first waypoint too.
    if (follower != nullptr && pathContainer) follower->SetPath(pathContainer.Get());
}

// Pairs waypoint i with event i and ends at the shorter list. A waypoint without a Cover gets no
// listener here. Earlier listeners are not removed, so a further call on the same events adds to
// them.
void EnemySpawner::GetEnemyCoverAnimationsSet() {
    Engine::SplinePath* path = pathContainer.Get();
    if (path == nullptr) return;
    const std::vector<Engine::Transform*> waypoints = path->Waypoints();
    for (size_t i = 0; i < waypoints.size() && i < events.size(); ++i) {
        Cover* cover = waypoints[i] != nullptr ? waypoints[i]->gameObject().GetComponent<Cover>() : nullptr;
        if (cover == nullptr || !events[i]) continue;
        // Copied now for the listener, so later changes to the Cover do not reach it.
        const float speed = cover->Speed;
        const float pauseTime = cover->PauseTime;
        // A final stop needs all three conditions; CoverStop with just one of the animations at
        // Stop still leads to a pause.
        if (cover->CoverStop && cover->StartAnimaton == Cover::AnimationType::Stop &&
            cover->StopAnimaton == Cover::AnimationType::Stop) {
            events[i]->AddListener(this, &EnemySpawner::Stop);
        } else {
            // The event is shared and can outlive this spawner; the handle then yields null and
            // the call does nothing.
            const Engine::Handle<EnemySpawner> self(this);
            events[i]->AddListener([self, pauseTime, speed] {
                if (EnemySpawner* spawner = self.Get()) spawner->Pause(pauseTime, speed);
            });
        }
    }
}

void EnemySpawner::Stop() {
    CoverStopAnim(1);
    if (Engine::GameObject* enemy = enemyObj.Get()) {
        if (auto* follower = enemy->GetComponent<Engine::SplineFollower>()) follower->Stop();
    }
    Engine::Log::Info("stopp enemy");
}

void EnemySpawner::CoverStopAnim(int states) {
    Engine::GameObject* enemy = enemyObj.Get();
    auto* controller = enemy != nullptr ? enemy->GetComponent<EnemyAdvancedContoller>() : nullptr;
    if (controller == nullptr) return;
    switch (states) {
        case 1: controller->Idle(); break;
        case 2: controller->Walk(); break;
        case 3: controller->Sprint(); break;
        default: break;
    }
}

void EnemySpawner::Pause(float pause, float speed) { StartCoroutine(PauseWalk(pause, speed)); }

Engine::Routine EnemySpawner::PauseWalk(float pauseTime, float speed) {
    if (!enemyObj) co_return;
    CoverStopAnim(1);
    if (auto* follower = enemyObj->GetComponent<Engine::SplineFollower>()) follower->Pause();
    co_await Engine::WaitForSeconds{pauseTime};
    // While no follow camera is active, a missing enemy or animator counts as free, so the routine
    // does not wait on something that is gone. With a 3 s pause and a follow camera active until
    // second 5, the walk resumes at about second 5.
    auto free = [this] {
        const CameraFollow* director = CombatScene::CameraDirector();
        if (director != nullptr && (director->FullFollowActive() || director->HalfFollowActive())) return false;
        Engine::GameObject* enemy = enemyObj.Get();
        Engine::Animator* animator = enemy != nullptr ? enemy->GetComponent<Engine::Animator>() : nullptr;
        return animator == nullptr || !animator->GetCurrentAnimatorStateInfo(0).IsTag("GetUp");
    };
    co_await Engine::WaitUntil{free};
    CoverStopAnim(2);
    // Looked up again because the enemy may have gone during the waits. The speed is set before
    // Resume, so the walk restarts at the new pace.
    if (Engine::GameObject* enemy = enemyObj.Get()) {
        if (auto* follower = enemy->GetComponent<Engine::SplineFollower>()) {
            follower->ChangeSpeed(speed);
            follower->Resume();
        }
    }
}
