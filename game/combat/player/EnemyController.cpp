#include "game/combat/player/EnemyController.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/enemies/EnemyManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<EnemyController>(), true);

struct EnemyControllerStatics {
    Engine::Handle<EnemyController> instance;
    // What the enemy manager points at once the level's own list has gone with its level.
    EnemyManager::ObjectList detached;
};

EnemyControllerStatics& Statics() { return CorvaneGames::Pellmark::FrameworkScope::Get<EnemyControllerStatics>(); }
}  // namespace

EnemyController* EnemyController::enemy() { return Statics().instance.Get(); }

void EnemyController::DescribeFields(Engine::FieldTableBuilder<EnemyController>& t) {
    t.Field("enemyPosList", &EnemyController::enemyPosList);
}

void EnemyController::Awake() {
    Statics().instance = this;
    // Reset, the group list, both counters at the number of groups, the first group switched on.
    if (EnemyManager* manager = EnemyManager::Instance())
        manager->SetUpLevel(enemyPosList);
}

void EnemyController::OnDestroy() {
    EnemyManager* manager = EnemyManager::ExistingInstance();
    if (manager != nullptr && manager->enemySpawnPos == &enemyPosList) {
        Statics().detached.clear();
        manager->enemySpawnPos = &Statics().detached;
    }
}
