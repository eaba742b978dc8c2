/*
 * Gives combat code null-checked shortcuts to the running level, the camera director and the views
 * of two screens. The lookups run again on every call and no pointer is kept here, so callers
 * should fetch a result when they need it and not hold it across a level change. The level helpers
 * all go through CurrentLevel and the defeat text goes through DefeatView, so one missing link
 * turns the call into a no-op or a null result.
 */
#include "game/combat/arrow/CombatScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/defeat/DefeatView.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/topbar/TopBarView.h"
#include "game/screens/topbar/TopBarViewModel.h"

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

// Whole-string, case-sensitive match by linear search; an empty list gives false.
bool CombatScene::TagIn(std::string_view tag, const std::vector<std::string>& tags) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

CameraFollow* CombatScene::CameraDirector() {
    return Utilities::FindManager<CameraFollow>();
}

Views::TopBarView* CombatScene::TopBarView() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    return viewModel != nullptr ? viewModel->View() : nullptr;
}

Views::DefeatView* CombatScene::DefeatView() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>();
    return viewModel != nullptr ? viewModel->View() : nullptr;
}

void CombatScene::SetDefeatInformation(std::string_view reasonKey) {
    Views::DefeatView* view = DefeatView();
    if (view == nullptr || view->DefeatInformation() == nullptr) return;
    const Managers::LocalizationManager* texts = Utilities::FindManager<Managers::LocalizationManager>();
    // A missing manager and a key without text both write an empty string, which replaces any
    // reason left in the label by an earlier defeat.
    view->DefeatInformation()->SetText(texts != nullptr ? texts->GetLocalizationString(reasonKey).value_or("") : "");
}
