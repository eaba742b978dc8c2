/*
 * Carries combat results to the level flow and the top bar, and answers questions about enemies
 * and the game's state. It keeps no state of its own: each call looks up its manager or view model
 * again, so a missing target makes a write do nothing and a query return null, zero or false.
 * Managers are found through ExistingManager, screens through the UI module. Losing a level is the
 * one two-step path, with the defeat text set before the level is told.
 */
#include "game/combat/player/CombatLinks.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LocalizationManager.h"
#include "game/flow/PlayerData.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/topbar/TopBarViewModel.h"

namespace {

// The scene's manager when there is one; never creates a manager of its own.
template <class T>
T* ExistingManager() {
    // The manager's own instance is preferred; the scene search runs only when there is none.
    if (T* existing = T::ExistingInstance())
        return existing;
    return Engine::FindObjectOfType<T>();
}

Models::TopBarModel* TopBar() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    return viewModel != nullptr ? viewModel->Model() : nullptr;
}

Views::TopBarView* TopBarView() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    return viewModel != nullptr ? viewModel->View() : nullptr;
}

}  // namespace

std::string CombatLinks::Localized(std::string_view key) {
    auto* localization = ExistingManager<Managers::LocalizationManager>();
    if (localization == nullptr)
        return std::string(key);
    std::optional<std::string> text = localization->GetLocalizationString(key);
    // An empty translation is treated like a missing one, so the player sees the key instead of a
    // blank text.
    if (!text || text->empty())
        return std::string(key);
    return *text;
}

void CombatLinks::SetDefeatInformation(std::string_view reasonKey) {
    auto* defeat = Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>();
    Views::DefeatView* view = defeat != nullptr ? defeat->View() : nullptr;
    // Both the view and its label must exist. Returning here ends only the text update;
    // ReportLevelLost still goes on to the level.
    if (view == nullptr || view->DefeatInformation() == nullptr) {
        Engine::Log::Warning("CombatLinks: no defeat view for the reason \"" + std::string(reasonKey) + "\"");
        return;
    }
    view->DefeatInformation()->SetText(Localized(reasonKey));
}

void CombatLinks::ReportLevelLost(std::string_view reasonKey) {
    // Set first, so the reason is already in place when the level reacts to the failure.
    SetDefeatInformation(reasonKey);
    auto* levels = ExistingManager<Managers::LevelManager>();
    Behaviours::LevelBehaviour* level = levels != nullptr ? levels->CurrentLevel.Get() : nullptr;
    if (level == nullptr) {
        Engine::Log::Warning("CombatLinks: no current level to report \"" + std::string(reasonKey) + "\"");
        return;
    }
    level->LevelCompleteState(false);
}

void CombatLinks::SetTopBarBullet(int count) {
    // Goes through the model's subject, whereas the bullet indicator methods write straight to the
    // view's elements.
    if (Models::TopBarModel* model = TopBar())
        model->Bullet.SetValue(count);
}

// A count of 5 shows as "x5"; the number is not clamped.
void CombatLinks::SetBulletIndicator(int count) { SetBulletIndicatorText("x" + std::to_string(count)); }

void CombatLinks::SetBulletIndicatorText(std::string_view text) {
    Views::TopBarView* view = TopBarView();
    if (view != nullptr && view->BulletIndicator() != nullptr)
        view->BulletIndicator()->SetText(std::string(text));
}

void CombatLinks::SetBulletViewVisible(bool visible) {
    Views::TopBarView* view = TopBarView();
    if (view != nullptr && view->BuletView() != nullptr)
        view->BuletView()->SetActive(visible);
}

void CombatLinks::SetTouchLines(bool left, bool right) {
    // Both lines are written on each call, so a caller changing one must also pass the current
    // state of the other.
    if (Models::TopBarModel* model = TopBar()) {
        model->LeftTouchLine.SetValue(left);
        model->RightTouchLine.SetValue(right);
    }
}

void CombatLinks::SetSettingsButtonState(bool visible) {
    if (Models::TopBarModel* model = TopBar())
        model->SettingsButtonState.SetValue(visible);
}

EnemyManager* CombatLinks::Enemies() { return ExistingManager<EnemyManager>(); }

int CombatLinks::LiveEnemyCount() {
    auto* enemies = ExistingManager<EnemyManager>();
    // Zero also stands for "no enemy manager", so on its own it does not prove that a group was
    // beaten.
    return enemies != nullptr ? enemies->LiveEnemyCount() : 0;
}

Engine::GameObject* CombatLinks::FirstLiveEnemy() {
    auto* enemies = ExistingManager<EnemyManager>();
    // An empty list has to be ruled out first, because front() is undefined on an empty container.
    if (enemies == nullptr || enemies->enemyList.empty())
        return nullptr;
    return enemies->enemyList.front().Get();
}

int CombatLinks::CurrentLevelEnemyCounter() {
    auto* enemies = ExistingManager<EnemyManager>();
    return enemies != nullptr ? enemies->currentLevel_enemyCounter : 0;
}

bool CombatLinks::InTutorialLevel() {
    auto* game = ExistingManager<Managers::GameManager>();
    // Both conditions must hold: level 0 with the flag off gives false, and so does level 3 with
    // the flag on.
    return Models::PlayerData::LastPlayedLevel() == 0 && game != nullptr && game->TutorialLevelEnabled;
}

bool CombatLinks::FirstSession() {
    auto* game = ExistingManager<Managers::GameManager>();
    return game != nullptr && game->firstSession;
}

bool CombatLinks::Paused() {
    auto* game = ExistingManager<Managers::GameManager>();
    // Without a game manager the game reads as not paused.
    return game != nullptr && game->Paused.Value();
}

bool CombatLinks::Restarting() {
    auto* game = ExistingManager<Managers::GameManager>();
    return game != nullptr && game->restart;
}
