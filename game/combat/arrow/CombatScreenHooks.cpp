/*
 * Connects combat's hook slots to the view models, managers and player rig that can serve them.
 * Install takes the shared CombatHooks object and offers a lambda for each slot it covers, so
 * combat can call the slot without knowing the screens. The lambdas capture nothing and look up
 * their receiver when called, so Install can run before the screens and managers exist. A call
 * that finds no receiver does nothing, or returns 0 or null where a result is due.
 */
#include "game/combat/arrow/CombatScreenHooks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/arrow/CombatHooks.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/models/VictoryModel.h"
#include "game/screens/defeat/DefeatView.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/topbar/TopBarView.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"

namespace {

Models::VictoryModel* Victory() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>();
    return viewModel != nullptr ? viewModel->Model() : nullptr;
}

Models::TopBarModel* TopBar() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    return viewModel != nullptr ? viewModel->Model() : nullptr;
}

// Tries T's existing instance first and falls back to a scene search; callers check the result for
// null.
template <class T>
T* SceneManager() {
    if (T* existing = T::ExistingInstance()) return existing;
    return Engine::FindObjectOfType<T>();
}

// Testing before assigning makes a repeated Install harmless, because the slots filled the first
// time are no longer empty.
template <class F, class G>
void Fill(F& hook, G&& value) {
    if (!hook) hook = std::forward<G>(value);
}

}  // namespace

void CombatScreenHooks::Install() {
    CombatHooks& hooks = CombatHooks::Get();
    Fill(hooks.addOneShotMoney, [](int money) {
        // The reward is added to the sum held by the model: with 40 stored, a call with 15 sets
        // 55. The top bar hooks below replace the value instead.
        if (Models::VictoryModel* model = Victory()) model->OneShotMoney.SetValue(model->OneShotMoney.Value() + money);
    });
    Fill(hooks.addHeadMoney, [](int money) {
        if (Models::VictoryModel* model = Victory()) model->HeadMoney.SetValue(model->HeadMoney.Value() + money);
    });
    Fill(hooks.addTotalKill, [] {
        if (Models::VictoryModel* model = Victory()) model->TotalKill.SetValue(model->TotalKill.Value() + 1);
    });
    Fill(hooks.setDamageEffect, [](bool on) {
        if (Models::TopBarModel* model = TopBar()) model->DamageEffect.SetValue(on);
    });
    Fill(hooks.setTopBarMoney, [](int money) {
        if (Models::TopBarModel* model = TopBar()) model->Money.SetValue(money);
    });
    Fill(hooks.setShowMoney, [](bool show) {
        if (Models::TopBarModel* model = TopBar()) model->ShowMoney.SetValue(show);
    });
    Fill(hooks.setBulletIndicator, [](const char* text) {
        auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
        Views::TopBarView* view = viewModel != nullptr ? viewModel->View() : nullptr;
        if (view != nullptr && view->BulletIndicator() != nullptr) view->BulletIndicator()->SetText(text);
    });
    Fill(hooks.setDefeatInformation, [](const char* text) {
        auto* viewModel = Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>();
        Views::DefeatView* view = viewModel != nullptr ? viewModel->View() : nullptr;
        if (view != nullptr && view->DefeatInformation() != nullptr) view->DefeatInformation()->SetText(text);
    });
    Fill(hooks.addCoin, [](int coins) {
        if (auto* inventory = SceneManager<Managers::InventoryManager>()) inventory->AddCoin(coins);
    });
    Fill(hooks.getCoin, [] {
        auto* inventory = SceneManager<Managers::InventoryManager>();
        // Without an inventory the answer is 0, which a caller cannot tell from having no coins.
        return inventory != nullptr ? inventory->GetCoin() : 0;
    });
    Fill(hooks.addCoinsHouse, [](int count, Engine::GameObject*) {
        // The object argument is ignored, and the coin image is used for every call.
        if (auto* coins = SceneManager<Managers::CoinManager>()) coins->AddCoinsHouse(count, Managers::CoinManager::MoneyImage::coin);
    });
    // The result is a shared pointer, so the caller shares ownership of the template and can keep
    // it after the rig is gone.
    Fill(hooks.enemyBulletTemplate, []() -> std::shared_ptr<Engine::ObjectTemplate> {
        PlayerController* rig = PlayerController::ExistingInstance();
        if (rig == nullptr) rig = Engine::FindObjectOfType<PlayerController>();
        return rig != nullptr ? rig->enemyBullet : nullptr;
    });
}
