#include "game/combat/arrow/CombatScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelManager.h"

Behaviours::LevelBehaviour* CombatScene::CurrentLevel() {
    Managers::LevelManager* manager = Managers::LevelManager::Instance();
    return manager != nullptr ? manager->CurrentLevel.Get() : nullptr;
}

Engine::Transform* CombatScene::CurrentLevelTransform() {
    Behaviours::LevelBehaviour* level = CurrentLevel();
    return level != nullptr ? &level->transform() : nullptr;
}

void CombatScene::ReportLevel(bool success) {
    if (Behaviours::LevelBehaviour* level = CurrentLevel()) level->LevelCompleteState(success);
}

void CombatScene::MoveUnderLevel(Engine::GameObject& object) {
    if (Engine::Transform* level = CurrentLevelTransform()) object.transform().SetParent(level, true);
}

bool CombatScene::TagIn(std::string_view tag, const std::vector<std::string>& tags) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
