#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/screens/framework/core/ViewModel.h"

namespace Managers {

// Opens the game's popups through their view models, keeps the list of open tracked popups that drives
// GameManager::Paused, owns the full-screen fade cover, shows and hides the level map, and computes and
// pays the victory coins. Popup delays and fades run on real time, so they go on while the game is paused.
class UIManager : public Utilities::SingletonBehaviour<UIManager> {
    ENGINE_COMPONENT(UIManager)

public:
    using Action = std::function<void()>;
    using ViewModelBase = Velden::Core::ViewModel<>;

    static constexpr int kDefaultDailyRewardLevelUnlock = 4;
    static constexpr float kVictoryDelaySec = 2.0f;
    static constexpr float kVictoryImmediateDelaySec = 3.5f;
    static constexpr float kDefeatDelaySec = 1.0f;
    static constexpr int kExplosionMoney = 200;
    static constexpr int kLevelCompleteMoney = 1000;

    // The fade cover: alpha 0 clear, 1 opaque.
    Engine::Handle<Engine::UI::CanvasGroup> _fade;
    // The level map's object.
    Engine::Handle<Engine::GameObject> _mapView;
    // The in-game HUD panel.
    Engine::Handle<Engine::GameObject> InGamePanel;
    // The tracked popup opened last (not counting the shop opened on top).
    Engine::Handle<ViewModelBase> currentViewModel;
    // Level index from which the map opens the daily-reward popup by itself ("DailyRewardOpenLevel").
    int DailyRewardLevelUnlock = kDefaultDailyRewardLevelUnlock;
    // Exact types of the open tracked popups, each at most once.
    std::vector<std::type_index> activePopups;
    bool openOnTop = false;
    // "ShowIntersVictoryScreen": interstitial at the victory popup (true) or at the next-level transition.
    bool showIntersVictoryScreen = true;
    // Something exploded during the level: the victory pays the explosion bonus once.
    bool isExplosionHappened = false;
    Engine::Handle<Engine::GameObject> TapToPlay;

    static void DescribeFields(Engine::FieldTableBuilder<UIManager>& t);

    bool AnyPopupActive() const { return !activePopups.empty(); }
    // Whether the view model is one of the tracked popups (or derives from one).
    static bool IsTrackedPopup(const ViewModelBase& viewModel);

    // Start-up of the screens (called by the game manager).
    void InitializeUi();

    // Fades of the cover, on unscaled time. Already at the end value: start, then completion, at once.
    void FadeIn(Action startAction, Action completeAction, float durationSec, float delaySec);
    void FadeOut(Action startAction, Action completeAction, float durationSec, float delaySec);

    void ShowVictoryPopup(int earnedMoney, Action closeAction, bool immediate);
    void ShowDefeatPopup(Action closeAction, bool immediate);
    void ShowRateUsPopup(Action closeAction);
    void ShowStartMenuPopup(Action closeAction);
    void DailyRewardPopupOpen(Action closeAction);
    void MissionPopupOpen(Action closeAction);
    void MapSettingsPopupOpen(Action closeAction);
    void ShowShopPopup(Action closeAction);
    // The shop over the open popup, which stays open.
    void ShowShopOnTop();

    void ShowMap(Action continueAction);
    void HideMap();

    // Runs the action after `delaySec` of real time, on this component.
    void DelayedInvoke(float delaySec, Action action);

    void OnViewModelActivated(ViewModelBase* viewModel);
    void OnViewModelDeactivated(ViewModelBase* viewModel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The combat distance panel is hidden while the victory or the defeat popup shows.
    void HideDistancePanel();
};

}  // namespace Managers
