/*
 * Publishes the newest PathController through a record in the framework scope, so pathController()
 * returns the instance whose Awake ran last.
 */
#include "game/combat/player/PathController.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/FrameworkScope.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<PathController>(), true);

struct LatestPathController {
    Engine::Handle<PathController> instance;
};
}  // namespace

PathController* PathController::pathController() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<LatestPathController>().instance.Get();
}

void PathController::DescribeFields(Engine::FieldTableBuilder<PathController>& t) {
    t.Field("pathList", &PathController::pathList);
    t.Field("enemySpawn", &PathController::enemySpawn);
}

// Both lists are emptied before the instance is published, so the accessor does not hand out
// entries from before Awake.
void PathController::Awake() {
    pathList.clear();
    enemySpawn.clear();
    CorvaneGames::Pellmark::FrameworkScope::Get<LatestPathController>().instance = this;
}
