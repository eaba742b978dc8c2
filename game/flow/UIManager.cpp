/*
 * Opens the game's popups, fades the screen, shows and hides the level map, and pauses the game
 * while popups are up. View models announce themselves through the static Activated and
 * Deactivated events, which Awake subscribes to. The two handlers keep activePopups, which drives
 * the game manager's Paused value, and currentViewModel, the popup that the next one replaces.
 * ShowShopOnTop suspends that replacement for a single call. Close actions are stored in a popup's
 * model before it opens, and victory and defeat open late, through DelayedInvoke.
 */
#include "game/flow/UIManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/util/WholeNumber.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/services/WaitUtils.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/models/DefeatModel.h"
#include "game/flow/models/MapSettingsModel.h"
#include "game/flow/models/MissionModel.h"
#include "game/flow/models/RateUsModel.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/models/VictoryModel.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/flow/models/ShopModel.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/shop/ShopViewModel.h"
#include "game/screens/dailyreward/DailyRewardViewModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/lootbox/LootBoxViewModel.h"
#include "game/screens/map/MapView.h"
#include "game/screens/missions/MissionViewModel.h"
#include "game/screens/rateus/RateUsViewModel.h"
#include "game/screens/settings/MapSettingsViewModel.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "modules/ads/Dravik.h"
#include "sdk/admost/Admost.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<UIManager>(), true);

using Models::PlayerData;
using Velden::Core::UIModule;

constexpr const char* kDailyRewardOpenLevelKey = "DailyRewardOpenLevel";
constexpr const char* kShowIntersVictoryScreenKey = "ShowIntersVictoryScreen";

template <class T>
bool IsA(const UIManager::ViewModelBase& viewModel) {
    // The pointer form of the cast gives null on a mismatch instead of throwing, and it also
    // accepts classes derived from T.
    return dynamic_cast<const T*>(&viewModel) != nullptr;
}

// A decimal whole number (white space and a '+' sign allowed before it), the whole text; anything else throws
// with the reason the error line has always given ("stoi" where no number in range starts the text).
int ParseWholeNumber(const std::string& text) {
    if (text.empty())
        throw std::invalid_argument("no value");
    // " +7" gives 7, while "12a" uses two of its three characters and is refused by the last
    // check. The range is tested before the leftover text, so a number that is too large reports
    // "stoi" even when letters follow it.
    const auto number = Engine::WholeNumber::Read<int>(text, Engine::WholeNumber::Leading::SpaceAndPlus);
    if (number.used == 0)
        throw std::invalid_argument("stoi");
    if (number.outOfRange)
        throw std::out_of_range("stoi");
    if (number.used != text.size())
        throw std::invalid_argument("'" + text + "' is not a whole number");
    return number.value;
}

Models::TopBarModel* TopBar() {
    return Models::TopBarModel::Find();
}

// Does nothing when the view model, its view or the button is absent, so callers need no checks of
// their own.
void SetSettingsButtonInteractable(bool interactable) {
    auto* topBar = UIModule::Get<ViewModels::TopBarViewModel>();
    Views::TopBarView* view = topBar != nullptr ? topBar->View() : nullptr;
    if (Engine::UI::Button* button = view != nullptr ? view->SettingsButton() : nullptr)
        button->SetInteractable(interactable);
}

// The popup's content root may carry the popup's own audio source: silent exactly when sound is off.
void MuteContentAudio(Engine::GameObject* contentRoot) {
    if (contentRoot == nullptr)
        return;
    if (auto* source = contentRoot->GetComponent<Engine::AudioSource>())
        source->mute = !PlayerData::SoundEnabled();
}

// The scene's game manager, never a new one (a screen test without one must not start a game).
GameManager* Game() {
    return Utilities::FindManager<GameManager>();
}

// Stands in for a fade that does not run: both actions are called before the caller gets control
// back, start first, so a flow that waits for the completion still moves on.
void RunBoth(const UIManager::Action& startAction, const UIManager::Action& completeAction) {
    if (startAction)
        startAction();
    if (completeAction)
        completeAction();
}

}  // namespace

void UIManager::DescribeFields(Engine::FieldTableBuilder<UIManager>& t) {
    t.Field("_fade", &UIManager::_fade);
    t.Field("_mapView", &UIManager::_mapView);
    t.Field("InGamePanel", &UIManager::InGamePanel);
    // This value and showIntersVictoryScreen are only starting values: InitializeUi replaces them
    // from remote config, this one only when the remote text parses.
    t.Field("DailyRewardLevelUnlock", &UIManager::DailyRewardLevelUnlock);
    t.Field("showIntersVictoryScreen", &UIManager::showIntersVictoryScreen);
    t.Field("TapToPlay", &UIManager::TapToPlay);
}

void UIManager::Awake() {
    // The music fade asks whether a popup is open.
    AudioManager::SetAnyPopupActiveQuery([] {
        // The manager is looked up on each query instead of being captured, so the query holds no
        // pointer to it and answers false when there is none.
        UIManager* ui = Utilities::FindManager<UIManager>();
        return ui != nullptr && ui->AnyPopupActive();
    });
    // The events are static and can outlive this object, so OnDestroy must remove the same object
    // and method pairs that are added here.
    ViewModelBase::Activated().Subscribe({this, &UIManager::OnViewModelActivated});
    ViewModelBase::Deactivated().Subscribe({this, &UIManager::OnViewModelDeactivated});
}

void UIManager::OnDestroy() {
    ViewModelBase::Activated().Unsubscribe({this, &UIManager::OnViewModelActivated});
    ViewModelBase::Deactivated().Unsubscribe({this, &UIManager::OnViewModelDeactivated});
    // This override hides the base's handler, so the base's own clean-up runs only through this
    // call.
    SingletonBehaviour::OnDestroy();
}

// Decides which view models count as popups. One that is not listed neither joins activePopups nor
// closes the popup that was open before it.
bool UIManager::IsTrackedPopup(const ViewModelBase& viewModel) {
    return IsA<ViewModels::ShopViewModel>(viewModel) || IsA<ViewModels::DefeatViewModel>(viewModel) || IsA<ViewModels::VictoryViewModel>(viewModel) ||
           IsA<ViewModels::LootBoxViewModel>(viewModel) || IsA<ViewModels::SettingsViewModel>(viewModel) ||
           IsA<ViewModels::RateUsViewModel>(viewModel) || IsA<ViewModels::DailyRewardViewModel>(viewModel) ||
           IsA<ViewModels::CrossPromoViewModel>(viewModel) || IsA<ViewModels::MissionViewModel>(viewModel);
}

void UIManager::InitializeUi() {
    try {
        // The assignment happens only after a successful parse. An empty, malformed or
        // out-of-range value throws, is logged below, and leaves the level as it was.
        DailyRewardLevelUnlock = ParseWholeNumber(
            Sdk::Firebase::FirebaseRemoteConfig::Instance().GetValue(kDailyRewardOpenLevelKey).StringValue());
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("<UNLOCK LEVEL FROM FIREBASE ERROR>: ") + exception.what());
    }
    showIntersVictoryScreen = Sdk::Admost::Admost::Instance().GetRemoteConfigBool(kShowIntersVictoryScreenKey, true);

    if (Velden::Core::UIModule* module = Velden::Core::UIModule::Instance())
        module->InitializeModule();
    if (auto* dailyReward = Velden::Core::UIModule::Get<ViewModels::DailyRewardViewModel>())
        dailyReward->AdjustDailyRewards();

    if (auto* topBar = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>()) {
        if (Models::TopBarModel* model = topBar->Model()) {
            if (InventoryManager* inventory = InventoryManager::Instance())
                model->Money = inventory->GetCoin();
            // The stored level counts from zero: 0 is shown as level 1.
            model->Level = Models::PlayerData::LastPlayedLevel() + 1;
            model->LevelIndicatorVisible = true;
        }
        topBar->Open();
    }
}

void UIManager::OnViewModelActivated(ViewModelBase* viewModel) {
    if (viewModel == nullptr)
        return;
    if (IsTrackedPopup(*viewModel)) {
        // The list holds the object's dynamic type, not the object. Activating the same popup
        // twice therefore leaves one entry, and a single deactivation clears it.
        const std::type_index type(typeid(*viewModel));
        if (std::find(activePopups.begin(), activePopups.end(), type) == activePopups.end())
            activePopups.push_back(type);
        // With openOnTop set, the popup beneath stays open and stays current. If a loot box is
        // open and the shop comes on top, activePopups holds both types while currentViewModel
        // still points to the loot box.
        if (!openOnTop) {
            ViewModelBase* previous = currentViewModel.Get();
            // The new type is already in the list at this point. If Close raises Deactivated at
            // once, the list does not run empty, and the game stays paused while one popup
            // replaces another.
            if (previous != nullptr && previous != viewModel)
                previous->Close();
            currentViewModel = Engine::Handle<ViewModelBase>(viewModel);
        }
    }
    // Reached for untracked view models too; with an empty list they leave Paused alone.
    if (!activePopups.empty()) {
        if (GameManager* game = Game())
            game->Paused.SetValue(true);
    }
}

void UIManager::OnViewModelDeactivated(ViewModelBase* viewModel) {
    if (viewModel == nullptr)
        return;
    const std::type_index type(typeid(*viewModel));
    // An untracked type matches nothing and leaves the list unchanged. With two popups listed, the
    // first to close leaves one entry, so the game stays paused until the second closes.
    activePopups.erase(std::remove(activePopups.begin(), activePopups.end(), type), activePopups.end());
    if (activePopups.empty()) {
        if (GameManager* game = Game())
            game->Paused.SetValue(false);
    }
}

// Raises the cover's alpha to 1. The delay and duration apply only when a tween is really started;
// the two early exits run the actions at once.
void UIManager::FadeIn(Action startAction, Action completeAction, float durationSec, float delaySec) {
    Engine::UI::CanvasGroup* cover = _fade.Get();
    if (cover == nullptr) {
        Engine::Log::Error("UIManager: no fade cover; the fade-in is skipped");
        RunBoth(startAction, completeAction);
        return;
    }
    if (cover->alpha() >= 1.0f) {
        RunBoth(startAction, completeAction);
        return;
    }
    // FadeOut switches the cover's object off when it ends, so it has to be on again before the
    // alpha can be seen rising.
    cover->gameObject().SetActive(true);
    Engine::TweenHandle tween = Engine::Tweens::FadeTo(*cover, 1.0f, durationSec);
    tween.SetDelay(delaySec).SetUpdate(true);
    if (startAction)
        tween.OnStart(std::move(startAction));
    if (completeAction)
        tween.OnComplete(std::move(completeAction));
}

void UIManager::FadeOut(Action startAction, Action completeAction, float durationSec, float delaySec) {
    Engine::UI::CanvasGroup* cover = _fade.Get();
    if (cover == nullptr) {
        Engine::Log::Error("UIManager: no fade cover; the fade-out is skipped");
        RunBoth(startAction, completeAction);
        return;
    }
    // An already clear cover needs no tween. This exit does not touch the active state of the
    // cover's object.
    if (cover->alpha() <= 0.0f) {
        RunBoth(startAction, completeAction);
        return;
    }
    Engine::TweenHandle tween = Engine::Tweens::FadeTo(*cover, 0.0f, durationSec);
    tween.SetDelay(delaySec).SetUpdate(true);
    if (startAction)
        tween.OnStart(std::move(startAction));
    // Set even without a completeAction, because the cover's object is switched off here. That
    // happens before the caller's action runs, so an action that starts a new FadeIn is not undone
    // afterwards. The handle covers a cover destroyed during the fade: the action still runs.
    tween.OnComplete([coverHandle = Engine::Handle<Engine::UI::CanvasGroup>(cover),
                      completeAction = std::move(completeAction)] {
        if (Engine::UI::CanvasGroup* group = coverHandle.Get())
            group->gameObject().SetActive(false);
        if (completeAction)
            completeAction();
    });
}

// Works in two steps: the coins are added to the inventory during the call, and the popup opens
// after a delay. Nothing is paid or scheduled when the popup's model is missing.
void UIManager::ShowVictoryPopup(int earnedMoney, Action closeAction, bool immediate) {
    auto* victory = UIModule::Get<ViewModels::VictoryViewModel>();
    Models::VictoryModel* model = victory != nullptr ? victory->Model() : nullptr;
    if (model == nullptr) {
        Engine::Log::Error("UIManager: no victory popup is registered; the level's coins are not paid");
        return;
    }
    // The flag is cleared as the bonus is added, so one explosion is paid in one victory only.
    // This must come before the sum below, which reads ExMoney.
    if (isExplosionHappened) {
        model->ExMoney = model->ExMoney.Value() + kExplosionMoney;
        isExplosionHappened = false;
    }
    // The model's previous EarnedMoney is part of the sum. With 0 there, 20 for heads, 30 in
    // ExMoney, 10 for one-shots and an earnedMoney of 50, the total is 110, and that is what
    // AddCoin receives.
    model->EarnedMoney = model->EarnedMoney.Value() + model->HeadMoney.Value() + model->ExMoney.Value() +
                         model->OneShotMoney.Value() + earnedMoney;
    model->LevelComplete = kLevelCompleteMoney;
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->AddCoin(model->EarnedMoney.Value());
    model->CompletedInteraction = false;
    model->closeAction = std::move(closeAction);
    model->InitializeAdStateTracking();
    // The button stays off while the popup is pending; the delayed block turns it on again after
    // opening it.
    SetSettingsButtonInteractable(false);

    DelayedInvoke(immediate ? kVictoryImmediateDelaySec : kVictoryDelaySec, [this] {
        if (Models::TopBarModel* topBar = TopBar()) {
            topBar->ShowMoney = true;
            topBar->HeadDistanceIndicatorVisible = false;
        }
        HideDistancePanel();
        if (showIntersVictoryScreen)
            CorvaneGames::DravikModule::Dravik::ShowInterstitial(std::string("VictoryScreenIntersShow"));
        // Fetched again rather than captured, since the popup may have gone during the delay.
        if (auto* popup = UIModule::Get<ViewModels::VictoryViewModel>()) {
            popup->Open();
            MuteContentAudio(popup->View() != nullptr ? popup->View()->ContentRoot() : nullptr);
        }
        SetSettingsButtonInteractable(true);
    });
}

void UIManager::ShowDefeatPopup(Action closeAction, bool /*immediate*/) {
    auto* defeat = UIModule::Get<ViewModels::DefeatViewModel>();
    Models::DefeatModel* model = defeat != nullptr ? defeat->Model() : nullptr;
    if (model == nullptr) {
        Engine::Log::Error("UIManager: no defeat popup is registered; it cannot open");
        return;
    }
    // Ad availability is read at the time of the call, before the delay, so the model holds the
    // state from the moment of defeat.
    model->CanWatchAd = CorvaneGames::DravikModule::Dravik::IsRewardedVideoLoaded();
    model->closeAction = std::move(closeAction);
    model->InitializeAdState();
    VibrationManager::VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset::Error);

    // Only the popup and the hiding of the distance displays wait; the vibration above has already
    // been requested.
    DelayedInvoke(kDefeatDelaySec, [this] {
        if (auto* popup = UIModule::Get<ViewModels::DefeatViewModel>())
            popup->Open();
        HideDistancePanel();
        if (Models::TopBarModel* topBar = TopBar())
            topBar->HeadDistanceIndicatorVisible = false;
    });
}

void UIManager::ShowRateUsPopup(Action closeAction) {
    auto* rateUs = UIModule::Get<ViewModels::RateUsViewModel>();
    if (rateUs == nullptr || rateUs->Model() == nullptr) {
        Engine::Log::Error("UIManager: no rate-us popup is registered; its close action runs at once");
        // The action runs even without a popup, so a flow that continues from it is not held up.
        if (closeAction)
            closeAction();
        return;
    }
    rateUs->Model()->CloseAction = std::move(closeAction);
    rateUs->Open();
}

void UIManager::ShowStartMenuPopup(Action /*closeAction*/) {
    if (auto* startMenu = UIModule::Get<ViewModels::StartMenuViewModel>())
        startMenu->Open();
    else
        Engine::Log::Error("UIManager: no start-menu popup is registered");
}

void UIManager::DailyRewardPopupOpen(Action /*closeAction*/) {
    // Set before the popup is looked up, so the flag holds whether or not one is registered.
    PlayerData::SetIsDailyRewardShowed(true);
    auto* dailyReward = UIModule::Get<ViewModels::DailyRewardViewModel>();
    if (dailyReward == nullptr) {
        Engine::Log::Error("UIManager: no daily-reward popup is registered");
        return;
    }
    dailyReward->Open();
    // The sound setting is read at each opening, so a change made since the last one takes effect
    // here.
    if (Views::DailyRewardView* view = dailyReward->View())
        MuteContentAudio(view->ContentRoot());
}

void UIManager::MissionPopupOpen(Action closeAction) {
    auto* missions = UIModule::Get<ViewModels::MissionViewModel>();
    if (missions == nullptr || missions->Model() == nullptr) {
        Engine::Log::Error("UIManager: no missions popup is registered");
        return;
    }
    // Stored before Open, so the action is in place however soon the popup closes.
    missions->Model()->CloseAction = std::move(closeAction);
    missions->Open();
}

void UIManager::MapSettingsPopupOpen(Action closeAction) {
    auto* mapSettings = UIModule::Get<ViewModels::MapSettingsViewModel>();
    if (mapSettings == nullptr || mapSettings->Model() == nullptr) {
        Engine::Log::Error("UIManager: no map-settings popup is registered");
        return;
    }
    mapSettings->Model()->CloseAction = std::move(closeAction);
    mapSettings->Open();
}

void UIManager::ShowShopPopup(Action closeAction) {
    auto* shop = UIModule::Get<ViewModels::ShopViewModel>();
    Models::ShopModel* model = shop != nullptr ? shop->Model() : nullptr;
    if (model == nullptr) {
        Engine::Log::Error("UIManager: no shop popup is registered");
        return;
    }
    // Muting is optional and comes before the shop opens; a shop without a view or content root
    // skips it.
    if (Views::ShopView* view = shop->View()) {
        if (Engine::Transform* content = view->PopupContentRoot())
            MuteContentAudio(&content->gameObject());
    }
    model->customCloseAction = std::move(closeAction);
    // Runs after the close action is stored and before Open, so the model is complete by the time
    // the shop is activated.
    model->Initialize();
    if (Models::TopBarModel* topBar = TopBar())
        topBar->ShowMoney = true;
    shop->Open();
}

void UIManager::ShowShopOnTop() {
    // The flag covers just the ShowShopPopup call. An activation raised inside it adds the shop to
    // activePopups but closes nothing, and later popups replace each other as usual.
    openOnTop = true;
    // The action is kept in the shop's model and may run after this manager is destroyed, hence a
    // handle instead of a plain pointer.
    ShowShopPopup([self = Engine::Handle<UIManager>(this)] {
        UIManager* ui = self.Get();
        if (ui == nullptr)
            return;
        const auto holds = [ui](const std::type_info& type) {
            return std::find(ui->activePopups.begin(), ui->activePopups.end(), std::type_index(type)) !=
                   ui->activePopups.end();
        };
        // Closing the shop over a loot box or victory popup shows the money again, since that
        // popup is still listed beneath it. Over anything else the top bar is left alone.
        if (holds(typeid(ViewModels::LootBoxViewModel)) || holds(typeid(ViewModels::VictoryViewModel))) {
            if (Models::TopBarModel* topBar = TopBar())
                topBar->ShowMoney = true;
        }
    });
    openOnTop = false;
}

void UIManager::ShowMap(Action continueAction) {
    Engine::GameObject* mapObject = _mapView.Get();
    // Without a map object the continue action runs at once, so the level flow does not stop here.
    if (mapObject == nullptr) {
        Engine::Log::Error("UIManager: no level map; the next level follows at once");
        if (continueAction)
            continueAction();
        return;
    }
    mapObject->SetActive(true);
    if (auto* map = mapObject->GetComponent<Views::MapView>())
        map->Initialize(PlayerData::LastPlayedLevel(), std::move(continueAction));
    if (Models::TopBarModel* topBar = TopBar()) {
        topBar->ShowMoney = true;
        // Undone by HideMap, which shows the indicator again and refreshes its number.
        topBar->LevelIndicatorVisible = false;
    }
}

void UIManager::HideMap() {
    if (Engine::GameObject* mapObject = _mapView.Get())
        mapObject->SetActive(false);
    auto* topBar = UIModule::Get<ViewModels::TopBarViewModel>();
    if (topBar == nullptr)
        return;
    if (Models::TopBarModel* model = topBar->Model()) {
        model->LevelIndicatorVisible = true;
        // Read again because the last played level may have changed since the number was last set;
        // a stored 4 shows as 5.
        model->Level = PlayerData::LastPlayedLevel() + 1;
    }
    if (Views::TopBarView* view = topBar->View()) {
        if (Engine::UI::Text* indicator = view->LevelIndicator())
            indicator->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    topBar->Open();
}

void UIManager::HideDistancePanel() {
    DistanceGUIManager* distance = DistanceGUIManager::distanceGUI();
    // A missing manager and a missing panel both give null here, and there is nothing to hide.
    if (Engine::GameObject* panel = distance != nullptr ? distance->DistancePanel.Get() : nullptr)
        panel->SetActive(false);
}

void UIManager::DelayedInvoke(float delaySec, Action action) {
    // The test covers the parents as well as the object itself. When it fails, the action is
    // neither run at once nor kept for later.
    if (gameObject().ActiveInHierarchy()) {
        StartCoroutine(WaitUtils::RealtimeDelayedCall(delaySec, std::move(action)));
        return;
    }
    Engine::Log::Warning("UIManager: inactive; the delayed action is dropped");
}

}  // namespace Managers
