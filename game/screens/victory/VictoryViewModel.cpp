/*
 * Runs the victory popup: payout counters, loot-box bar, video button and the delayed continue and
 * map buttons. Bind builds the counters, connects the clicks, subscribes to the model and
 * registers the popup's sound, then sets the video state and starts the loot-box fill and the
 * button delay. Payout values flow from the model through small handlers into one shared Show
 * method. The delayed part is a coroutine that looks the view up again after its wait. Unbind
 * takes back the listeners, the subscriptions and the sound registration.
 */
#include "game/screens/victory/VictoryViewModel.h"

#include <cstdio>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/ManualRemoteConfigSettings.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/framework/animations/LateButton.h"
#include "game/screens/framework/animations/RewardedVideoPulse.h"
#include "modules/ads/Dravik.h"

namespace ViewModels {
namespace {

// Registers both component types during static initialisation, as a side effect of setting the
// constant.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::VictoryView>(),
                                           Engine::ComponentRegistry::Register<VictoryViewModel>(), true);

using Utilities::NumberAnimator;

// Builds a counter that writes the prefix before each formatted number. A missing label gives a
// null animator, which Show accepts and skips.
std::unique_ptr<NumberAnimator> MakeAnimator(Engine::UI::RichText* label, float countSec, const char* prefix) {
    if (label == nullptr) {
        return nullptr;
    }
    // Copied into a string that the formatter then captures by value, so the formatter does not
    // depend on the caller's pointer staying valid.
    std::string head = prefix;
    return std::make_unique<NumberAnimator>(
        *label, countSec, [head](int value) { return head + NumberAnimator::DefaultFormatter(value); });
}

// The percentage of a fill, truncated toward zero.
std::string PercentText(float fill) {
    // A fill of 0.755 gives "75%", so "100%" appears only when the fill has reached 1.
    return std::to_string(static_cast<int>(fill * 100.0f)) + "%";
}

// Green while the button pulses for an available video, mid grey while it is stopped.
Velden::Animations::PulseStyle AdButtonStyle() {
    Velden::Animations::PulseStyle style;
    style.pulseColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    style.stoppedColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    style.pulseScale = 1.2f;
    return style;
}

}  // namespace

// Looks for the audio source on the popup's content root and returns null when the view, the root
// or the component is missing.
Engine::AudioSource* VictoryViewModel::ContentAudio() const {
    Views::VictoryView* view = View();
    Engine::GameObject* content = view != nullptr ? view->ContentRoot() : nullptr;
    return content != nullptr ? content->GetComponent<Engine::AudioSource>() : nullptr;
}

void VictoryViewModel::Bind() {
    Views::VictoryView* view = View();
    Models::VictoryModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // The counters must exist before the subscriptions below, because a value that arrives without
    // a counter is dropped. Building them anew also ties them to the labels of the current view.
    moneyAnimator_ = MakeAnimator(view->EarnedMoneyIndicator(), kMoneyCountSec, "+ ");
    // A count time of zero is used for this and the next three counters; the earned total above
    // has its own duration.
    headAnimator_ = MakeAnimator(view->HeadMoneyIndicator(), 0.0f, "+ ");
    oneShotAnimator_ = MakeAnimator(view->OneShotTwoKillIndicator(), 0.0f, "+ ");
    exAnimator_ = MakeAnimator(view->ExMoneyIndicator(), 0.0f, "+ ");
    levelComAnimator_ = MakeAnimator(view->CompleteIndicator(), 0.0f, "+");

    if (auto* button = view->ContinueButton()) {
        button->onClick.AddListener(model, &Models::VictoryModel::Continue);
    }
    if (auto* button = view->MapButton()) {
        button->onClick.AddListener(model, &Models::VictoryModel::MapButtonControl);
    }
    if (auto* button = view->CrossPromoLargeCloseButton()) {
        button->onClick.AddListener(model, &Models::VictoryModel::CrossPromoLargeClose);
    }
    if (auto* button = view->MultiplyRewardAdButton()) {
        button->onClick.AddListener(model, &Models::VictoryModel::RewardedContinue);
    }
    // Hidden from the start so that it cannot be pressed before ActivateContinueButton decides
    // whether the map is offered.
    if (auto* button = view->MapButton()) {
        button->gameObject().SetActive(false);
    }

    model->EarnedMoney.Subscribe({this, &VictoryViewModel::OnMoneyInitializedOrChanged});
    model->HeadMoney.Subscribe({this, &VictoryViewModel::OnHeadMoneyInitializedOrChanged});
    model->OneShotMoney.Subscribe({this, &VictoryViewModel::OnShotKillInitializedOrChanged});
    model->LevelComplete.Subscribe({this, &VictoryViewModel::OnLevelCompleteInitializedOrChanged});
    model->ExMoney.Subscribe({this, &VictoryViewModel::OnExMoneyInitializedOrChanged});

    // Forgets the source of an earlier binding; the handle is set again only after a registration
    // has been made.
    registeredAudio_.Reset();
    if (Engine::AudioSource* audio = ContentAudio()) {
        if (auto* audioManager = Utilities::FindManager<Managers::AudioManager>()) {
            audioManager->Register(audio);
            // Remembers exactly which source was registered, so Unbind need not search the content
            // root again and cannot pick a different one.
            registeredAudio_ = Engine::Handle<Engine::AudioSource>(audio);
        }
    }

    model->CanWatchAd.Subscribe({this, &VictoryViewModel::OnCanWatchAdInitializedOrChanged});
    model->IsWatched = false;
    // Cleared before the real state is written, so a true left from an earlier opening does not
    // carry over. When a video is ready the value then goes from false to true.
    model->CanWatchAd = false;
    const bool loaded = CorvaneGames::DravikModule::Dravik::IsRewardedVideoLoaded();
    model->CanWatchAd = loaded;
    // A new video is requested only when none is loaded yet.
    if (!loaded) {
        CorvaneGames::DravikModule::Dravik::LoadRewardedVideo();
    }
    InitializeContinueButtonState();
}

// Requires the model, but carries on without the view: the listeners are then skipped while the
// subscriptions and the sound are still released.
void VictoryViewModel::Unbind() {
    Views::VictoryView* view = View();
    Models::VictoryModel* model = Model();
    if (model == nullptr) {
        return;
    }
    if (view != nullptr) {
        if (auto* button = view->ContinueButton()) {
            button->onClick.RemoveListener(model, &Models::VictoryModel::Continue);
        }
        if (auto* button = view->MapButton()) {
            button->onClick.RemoveListener(model, &Models::VictoryModel::MapButtonControl);
        }
        if (auto* button = view->CrossPromoLargeCloseButton()) {
            button->onClick.RemoveListener(model, &Models::VictoryModel::CrossPromoLargeClose);
        }
        if (auto* button = view->MultiplyRewardAdButton()) {
            button->onClick.RemoveListener(model, &Models::VictoryModel::RewardedContinue);
        }
    }
    model->EarnedMoney.Unsubscribe({this, &VictoryViewModel::OnMoneyInitializedOrChanged});
    model->HeadMoney.Unsubscribe({this, &VictoryViewModel::OnHeadMoneyInitializedOrChanged});
    model->OneShotMoney.Unsubscribe({this, &VictoryViewModel::OnShotKillInitializedOrChanged});
    model->LevelComplete.Unsubscribe({this, &VictoryViewModel::OnLevelCompleteInitializedOrChanged});
    model->ExMoney.Unsubscribe({this, &VictoryViewModel::OnExMoneyInitializedOrChanged});
    model->CanWatchAd.Unsubscribe({this, &VictoryViewModel::OnCanWatchAdInitializedOrChanged});
    // The handle yields null if nothing was registered or the source no longer exists, and then
    // there is nothing to unregister.
    if (Engine::AudioSource* audio = registeredAudio_.Get()) {
        if (auto* audioManager = Utilities::FindManager<Managers::AudioManager>()) {
            audioManager->Unregister(audio);
        }
    }
    registeredAudio_.Reset();
}

// Sets up the part of the popup that moves with time: the loot-box bar starts filling, the
// continue button is hidden and the coroutine that brings the buttons in is started.
void VictoryViewModel::InitializeContinueButtonState() {
    Views::VictoryView* view = View();
    if (view == nullptr) {
        return;
    }
    // Without a loot-box manager the default progress is used as it stands, and its box decides
    // below whether the bar or the empty case applies.
    Managers::LootBoxProgress progress;
    if (auto* lootBoxes = Utilities::FindManager<Managers::LootBoxManager>()) {
        progress = lootBoxes->GetLootBoxProgress(Models::PlayerData::LastPlayedLevel());
    }
    if (progress.box != nullptr) {
        if (Engine::UI::Image* bar = view->LootBoxImage()) {
            // The bar and the label are put at the starting fill first, because the tween reads
            // its start from the bar.
            bar->SetFillAmount(progress.from);
            // The callbacks below capture handles and not raw pointers, since the tween may still
            // be running when the image or the text has been destroyed.
            Engine::Handle<Engine::UI::Image> barHandle(bar);
            Engine::Handle<Engine::UI::Text> labelHandle(view->LootBoxText());
            if (Engine::UI::Text* label = labelHandle.Get()) {
                label->SetText(PercentText(progress.from));
            }
            // Moves the bar and its label evenly from one fill to the other. From 0.25 to 0.5 the
            // label goes from "25%" to "50%" and reads "37%" halfway, where the fill is 0.375.
            Engine::Tweens::To([barHandle] { return barHandle ? barHandle->fillAmount() : 0.0f; },
                               [barHandle, labelHandle](float value) {
                                   if (Engine::UI::Image* image = barHandle.Get()) {
                                       image->SetFillAmount(value);
                                   }
                                   if (Engine::UI::Text* text = labelHandle.Get()) {
                                       text->SetText(PercentText(value));
                                   }
                               },
                               progress.to, kLootBoxFillSec)
                .SetTarget(bar)
                .SetEase(Engine::Ease::Linear)
                .SetUpdate(true);
        }
    } else if (Engine::GameObject* root = view->LootBoxRoot()) {
        root->SetActive(false);
    }
    if (auto* button = view->ContinueButton()) {
        Velden::Animations::LateButton::Hide(button->gameObject());
    }
    if (auto* button = view->MapButton()) {
        // Stops tweens still running on the button's transform, so they cannot interfere when the
        // button is grown after the delay.
        Engine::Tweens::Kill(&button->transform());
    }
    StartCoroutine(ActivateContinueButton(continueButtonDelay()));
}

// Waits, then brings in the continue button and settles whether the map button joins it.
Engine::Routine VictoryViewModel::ActivateContinueButton(float delaySec) {
    // Waits in real time, so the buttons also arrive while the game's time scale is zero.
    co_await Engine::WaitForSecondsRealtime{delaySec};
    // The view is fetched after the wait and not before it, because it may have gone in the
    // meantime.
    Views::VictoryView* view = View();
    if (view == nullptr) {
        co_return;
    }
    if (auto* button = view->ContinueButton()) {
        Velden::Animations::LateButton::Grow(button->gameObject());
    }
    auto settings = Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath);
    // The map is offered after odd levels: level 7 leaves a remainder of 1 and qualifies, level 8
    // does not. Missing settings count as a no.
    const bool offerMap = Models::PlayerData::LastPlayedLevel() % 2 == 1 && settings != nullptr && settings->showMap;
    if (auto* button = view->MapButton()) {
        if (offerMap) {
            Velden::Animations::LateButton::Grow(button->gameObject());
        } else {
            button->gameObject().SetActive(false);
        }
    }
}

// Common path of the five payout handlers. The first value sets the counter's starting point and
// later values update it from there; a null animator means the label is missing.
void VictoryViewModel::Show(NumberAnimator* animator, bool init, int value) {
    if (animator == nullptr) {
        return;
    }
    if (init) {
        animator->InitializeValue(value);
    } else {
        animator->UpdateValue(value);
    }
}

// This and the next four handlers differ just in the counter they pass on; each is tied to one
// payout value of the model.
void VictoryViewModel::OnMoneyInitializedOrChanged(bool init, int value) {
    Show(moneyAnimator_.get(), init, value);
}

void VictoryViewModel::OnHeadMoneyInitializedOrChanged(bool init, int value) {
    Show(headAnimator_.get(), init, value);
}

void VictoryViewModel::OnShotKillInitializedOrChanged(bool init, int value) {
    Show(oneShotAnimator_.get(), init, value);
}

void VictoryViewModel::OnExMoneyInitializedOrChanged(bool init, int value) {
    Show(exAnimator_.get(), init, value);
}

void VictoryViewModel::OnLevelCompleteInitializedOrChanged(bool init, int value) {
    Show(levelComAnimator_.get(), init, value);
}

// Reflects whether a rewarded video can be watched on the coin-doubling button, for the first
// value and later changes alike.
void VictoryViewModel::OnCanWatchAdInitializedOrChanged(bool /*init*/, bool value) {
    Views::VictoryView* view = View();
    if (view == nullptr) {
        return;
    }
    Engine::UI::Button* button = view->MultiplyRewardAdButton();
    Engine::Transform* container = view->MultiplyRewardAdButtonContainer();
    if (button == nullptr) {
        return;
    }
    Engine::UI::Graphic* graphic = button->targetGraphic();
    // The pulse needs both the graphic to colour and the container to scale. If either is missing,
    // the button still follows the flag by being enabled or disabled.
    if (graphic != nullptr && container != nullptr) {
        Velden::Animations::RewardedVideoPulse::Show(value, *button, *graphic, *container, AdButtonStyle());
    } else {
        button->SetInteractable(value);
    }
}

}  // namespace ViewModels
