#include "game/flow/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/flow/WaitUtils.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<UIManager>(), true);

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
    t.Field("DailyRewardLevelUnlock", &UIManager::DailyRewardLevelUnlock);
    t.Field("showIntersVictoryScreen", &UIManager::showIntersVictoryScreen);
    t.Field("TapToPlay", &UIManager::TapToPlay);
}

void UIManager::Awake() {
    ViewModelBase::Activated().Subscribe({this, &UIManager::OnViewModelActivated});
    ViewModelBase::Deactivated().Subscribe({this, &UIManager::OnViewModelDeactivated});
}

void UIManager::OnDestroy() {
    ViewModelBase::Activated().Unsubscribe({this, &UIManager::OnViewModelActivated});
    ViewModelBase::Deactivated().Unsubscribe({this, &UIManager::OnViewModelDeactivated});
    SingletonBehaviour::OnDestroy();
}

bool UIManager::IsTrackedPopup(const ViewModelBase& /*viewModel*/) {
    return false;
}

void UIManager::InitializeUi() {}

void UIManager::OnViewModelActivated(ViewModelBase* viewModel) {
    if (viewModel == nullptr)
        return;
    if (IsTrackedPopup(*viewModel)) {
        const std::type_index type(typeid(*viewModel));
        if (std::find(activePopups.begin(), activePopups.end(), type) == activePopups.end())
            activePopups.push_back(type);
        if (!openOnTop) {
            ViewModelBase* previous = currentViewModel.Get();
            if (previous != nullptr && previous != viewModel)
                previous->Close();
            currentViewModel = Engine::Handle<ViewModelBase>(viewModel);
        }
    }
    if (!activePopups.empty()) {
        if (GameManager* game = GameManager::Instance())
            game->Paused.SetValue(true);
    }
}

void UIManager::OnViewModelDeactivated(ViewModelBase* viewModel) {
    if (viewModel == nullptr)
        return;
    const std::type_index type(typeid(*viewModel));
    activePopups.erase(std::remove(activePopups.begin(), activePopups.end(), type), activePopups.end());
    if (activePopups.empty()) {
        if (GameManager* game = GameManager::Instance())
            game->Paused.SetValue(false);
    }
}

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
    cover->gameObject().SetActive(true);
    Engine::Tweens::Kill(cover);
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
    if (cover->alpha() <= 0.0f) {
        RunBoth(startAction, completeAction);
        return;
    }
    Engine::Tweens::Kill(cover);
    Engine::TweenHandle tween = Engine::Tweens::FadeTo(*cover, 0.0f, durationSec);
    tween.SetDelay(delaySec).SetUpdate(true);
    if (startAction)
        tween.OnStart(std::move(startAction));
    tween.OnComplete([coverHandle = Engine::Handle<Engine::UI::CanvasGroup>(cover),
                      completeAction = std::move(completeAction)] {
        if (Engine::UI::CanvasGroup* group = coverHandle.Get())
            group->gameObject().SetActive(false);
        if (completeAction)
            completeAction();
    });
}

void UIManager::ShowVictoryPopup(int /*earnedMoney*/, Action /*closeAction*/, bool /*immediate*/) {}
void UIManager::ShowDefeatPopup(Action /*closeAction*/, bool /*immediate*/) {}
void UIManager::ShowRateUsPopup(Action /*closeAction*/) {}
void UIManager::ShowStartMenuPopup(Action /*closeAction*/) {}
void UIManager::DailyRewardPopupOpen(Action /*closeAction*/) {}
void UIManager::MissionPopupOpen(Action /*closeAction*/) {}
void UIManager::MapSettingsPopupOpen(Action /*closeAction*/) {}
void UIManager::ShowShopPopup(Action /*closeAction*/) {}
void UIManager::ShowShopOnTop() {}
void UIManager::ShowMap(Action /*continueAction*/) {}
void UIManager::HideMap() {}

void UIManager::DelayedInvoke(float delaySec, Action action) {
    if (gameObject().ActiveInHierarchy()) {
        StartCoroutine(WaitUtils::RealtimeDelayedCall(delaySec, std::move(action)));
        return;
    }
    Engine::Log::Warning("UIManager: inactive; the delayed action is dropped");
}

}  // namespace Managers
