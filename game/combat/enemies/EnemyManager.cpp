/*
 * Runs a level as a row of enemy groups that are shown one at a time. SetUpLevel adopts the
 * caller's list by pointer and has EnemyCreate show the group at spawnOpenCounter. Spawners add
 * their enemies to enemyList, from which EnemyDead decides whether the group is cleared, then
 * moves to the next one or ends the level. A dead enemy must have left enemyList, or its object be
 * gone, before EnemyDead runs, since otherwise it still counts as live.
 */
#include "game/combat/enemies/EnemyManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/effects/Outline.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tutorial/KestanTutorialBehaviour.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/services/SceneManagers.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<EnemyManager>(), true);
constexpr float kPhysicsStepSec = 0.02f;
}  // namespace

void EnemyManager::DescribeFields(Engine::FieldTableBuilder<EnemyManager>&) {}

void EnemyManager::OnDestroy() {
    // Lets go of the level's list and leaves the pointer on one that lives as long as this object.
    if (enemySpawnPos != &ownSpawnPos_) enemySpawnPos = &ownSpawnPos_;
    Utilities::SingletonBehaviour<EnemyManager>::OnDestroy();
}

void EnemyManager::SetUpLevel(ObjectList& groups) {
    // Comes before the pointer moves: Reset empties whichever list is adopted, which here must be
    // the previous one and not the new groups.
    Reset();
    enemySpawnPos = &groups;
    currentLevel_enemyCounter = enemyCounter = static_cast<int>(groups.size());
    EnemyCreate();
}

Engine::GameObject* EnemyManager::CurrentGroup() const {
    if (enemySpawnPos == nullptr || spawnOpenCounter < 0 ||
        static_cast<size_t>(spawnOpenCounter) >= enemySpawnPos->size())
        return nullptr;
    return (*enemySpawnPos)[static_cast<size_t>(spawnOpenCounter)].Get();
}

void EnemyManager::EnemyCreate() {
    if (enemySpawnPos == nullptr) return;
    // A copy, so that the loop stays valid if switching a group changes the level's list.
    const ObjectList groups = *enemySpawnPos;
    Engine::GameObject* current = CurrentGroup();
    if (current != nullptr) current->SetActive(true);
    for (const auto& group : groups) {
        if (group) group->SetActive(false);
    }
    if (current != nullptr) current->SetActive(true);
}

int EnemyManager::LiveEnemyCount() const {
    return static_cast<int>(std::count_if(enemyList.begin(), enemyList.end(), [](const auto& e) { return static_cast<bool>(e); }));
}

void EnemyManager::RemoveEnemy(const Engine::GameObject* enemy) {
    auto it = std::find_if(enemyList.begin(), enemyList.end(), [enemy](const auto& e) { return e.Get() == enemy; });
    if (it != enemyList.end()) enemyList.erase(it);
    // Entries whose enemy is gone are dropped on the way.
    enemyList.erase(std::remove_if(enemyList.begin(), enemyList.end(), [](const auto& e) { return !e; }),
                    enemyList.end());
}

void EnemyManager::EnemyDead(float time) {
    Models::PlayerData::SetArrowDeadCount(Models::PlayerData::ArrowDeadCount() + 1);
    Managers::VibrationManager::VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset::Success);
    if (KestanTutorialBehaviour* tutorial = KestanTutorialBehaviour::_KestanTutorial()) {
        Models::PlayerData::SetDidKestanTutorial(true);
        tutorial->Dispose();
    }
    const size_t groupCount = enemySpawnPos != nullptr ? enemySpawnPos->size() : 0;
    if (groupCount > 0) {
        // Has to precede the step of spawnOpenCounter, after which CurrentGroup would return the
        // next group and its ally.
        if (Engine::GameObject* group = CurrentGroup()) {
            auto* spawner = group->GetComponentInChildren<EnemySpawner>(true);
            if (spawner != nullptr && spawner->allyAdd && spawner->allyHuman && spawner->allyHuman->anim) {
                Engine::Animator* anim = spawner->allyHuman->anim.Get();
                anim->Play(anim->GetCurrentAnimatorStateInfo(0).IsTag("Terrified") ? "TerrifiedRelease" : "AllyRelease");
            }
        }
    }
    if (LiveEnemyCount() == 0) {
        if (Engine::GameObject* group = CurrentGroup()) group->SetActive(false);
        // With 3 groups the index goes 0, 1, 2 and stays at 2, while the group counter goes 3, 2,
        // 1, 0, and zero ends the level below. Testing groupCount first keeps the unsigned
        // subtraction from wrapping.
        if (groupCount > 0 && static_cast<size_t>(spawnOpenCounter) < groupCount - 1) ++spawnOpenCounter;
        if (currentLevel_enemyCounter > 0) --currentLevel_enemyCounter;
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(Engine::Time::TimeScale() * kPhysicsStepSec);
        if (PlayerController* rig = Utilities::FindManager<PlayerController>()) StartCoroutine(rig->OpenTps(time));
    }
    if (currentLevel_enemyCounter <= 0) {
        if (enemySpawnPos != nullptr) {
            const ObjectList groups = *enemySpawnPos;
            for (const auto& group : groups) {
                if (group) group->SetActive(false);
            }
        }
        // Follows the loop because it empties the level's own list too, and precedes the report so
        // that whatever the report sets off finds zeroed counters.
        Reset();
        CombatScene::ReportLevel(true);
    } else {
        // Also reached while the group still has live enemies; EnemyCreate then selects the same
        // group again.
        if (PlayerController* rig = Utilities::FindManager<PlayerController>()) rig->lookTarget.Reset();
        EnemyCreate();
    }
}

void EnemyManager::Reset() {
    enemyList.clear();
    if (enemySpawnPos != nullptr) enemySpawnPos->clear();
    currentLevel_enemyCounter = 0;
    enemyCounter = 0;
    spawnOpenCounter = 0;
}

void EnemyManager::EnemyOutlineState(bool state) {
    for (const auto& enemy : enemyList) {
        if (!enemy) continue;
        if (auto* outline = enemy->GetComponent<Engine::Outline>()) outline->SetEnabled(state);
    }
}
