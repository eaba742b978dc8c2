/*
 * Collects level names into two text lists and makes the collecting component reachable from
 * anywhere. Awake stores a handle in framework-scoped state, Instance reads it back, and
 * GenerateList fills the lists.
 */
#include "game/combat/tools/GenerateLevelList.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/LevelBehaviour.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<GenerateLevelList>(), true);

struct LastList {
    Engine::Handle<GenerateLevelList> instance;
};

}  // namespace

void GenerateLevelList::DescribeFields(Engine::FieldTableBuilder<GenerateLevelList>& t) {
    t.Field("_levelNameList", &GenerateLevelList::_levelNameList);
    t.Field("_loopedLevelNameList", &GenerateLevelList::_loopedLevelNameList);
}

GenerateLevelList* GenerateLevelList::Instance() {
    // Find can come back null when no Awake has stored the state yet, so callers must expect a
    // null instance.
    const auto* state = CorvaneGames::Pellmark::FrameworkScope::Find<LastList>();
    return state != nullptr ? state->instance.Get() : nullptr;
}

void GenerateLevelList::Awake() {
    // A later Awake overwrites the handle, so the newest component wins.
    CorvaneGames::Pellmark::FrameworkScope::Get<LastList>().instance = Engine::Handle<GenerateLevelList>(this);
}

void GenerateLevelList::GenerateList(const std::vector<Behaviours::LevelBehaviour*>& levels,
                                     const std::vector<Behaviours::LevelBehaviour*>& loopedLevels) {
    // Missing entries are skipped: there is no name to record.
    for (const Behaviours::LevelBehaviour* level : levels) {
        // Skipping closes the gap: levels A, null, B are recorded as A, B, which puts B at index 1
        // instead of 2.
        if (level != nullptr) _levelNameList.push_back(level->gameObject().Name());
    }
    for (const Behaviours::LevelBehaviour* level : loopedLevels) {
        if (level != nullptr) _loopedLevelNameList.push_back(level->gameObject().Name());
    }
}
