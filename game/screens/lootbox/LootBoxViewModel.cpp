/*
 * Drives the loot-box popup from its model: Bind puts the layout into its starting state and
 * subscribes, and a later change of the fill percentage runs the bar and the counting text. When
 * that value is about 1, control passes along a chain of callbacks: the top text shrinks, Reveal
 * fills in the reward and opens the chest, and OnChestOpened starts the thumbnail's flight. Reveal
 * turns the screen blocker on and the end of the flight turns it off. The callbacks in this chain
 * hold a handle to the view model and check it before use.
 */
#include "game/screens/lootbox/LootBoxViewModel.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Material.h"
#include "engine/util/StringUtil.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/economy/CoinItem.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/framework/animations/RewardedVideoPulse.h"

namespace ViewModels {
namespace {

// Registers both component types during static initialization; the comma expression only exists to
// give the constant a value, which nothing reads.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::LootBoxView>(),
                                           Engine::ComponentRegistry::Register<LootBoxViewModel>(), true);

constexpr float kShrinkSec = 0.2f;
// The delay of 0.4 s plus the shrink of 0.2 s ends at 0.6 s, after the 0.5 s fill, so Reveal does
// not switch the bar off while it is still filling.
constexpr float kShrinkDelaySec = 0.4f;
constexpr float kChestMoveSec = 0.2f;
constexpr float kTextGrowSec = 0.2f;
constexpr float kThumbnailFlightSec = 1.0f;
constexpr float kLateButtonGrowSec = 0.1f;
constexpr float kFullTolerance = 0.01f;

// Switches the whole game object of the component, not just the component; null is accepted so
// that callers can pass view getters directly.
void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject().SetActive(active);
    }
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

Velden::Animations::PulseStyle AdButtonStyle() {
    Velden::Animations::PulseStyle style;
    style.pulseColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    style.stoppedColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    style.pulseScale = 1.2f;
    return style;
}

// Gives an empty string when there is no localization manager or the key has no entry.
std::string Localized(std::string_view key) {
    auto* localization = Utilities::FindManager<Managers::LocalizationManager>();
    return localization != nullptr ? localization->GetLocalizationString(key).value_or(std::string())
                                   : std::string();
}

// Looks the title up word by word in upper case, then upper-cases the result again because a
// translation may contain lower-case letters. Without a manager the upper-cased original is used.
std::string LocalizedTitle(const std::string& title) {
    const std::string upper = Engine::StringUtil::ToUpperInvariant(title);
    auto* localization = Utilities::FindManager<Managers::LocalizationManager>();
    const std::string text = localization != nullptr ? localization->GetLocalizationWordByWord(upper) : upper;
    return Engine::StringUtil::ToUpperInvariant(text);
}

}  // namespace

const int LootBoxViewModel::RenderBelowParam = Engine::Material::PropertyToId("_RenderBelow");

int LootBoxViewModel::Percent(float fraction) {
    // Relies on the default rounding mode: 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5
    // and shows 38.
    return static_cast<int>(std::nearbyint(static_cast<double>(fraction) * 100.0));
}

// Creates the percentage animator once a view with a top text is available. Bind calls this again,
// and the check for an existing animator makes the repeat harmless.
void LootBoxViewModel::Awake() {
    Views::LootBoxView* view = View();
    if (view != nullptr && view->TopTextView() != nullptr && !progressAnimator_) {
        progressAnimator_ = std::make_unique<Utilities::NumberAnimator>(*view->TopTextView(), kFillSec, [](int value) {
            return Utilities::NumberAnimator::DefaultFormatter(value) + "%";
        });
    }
}

void LootBoxViewModel::LerpProgressFill(float progress) {
    Views::LootBoxView* view = View();
    Engine::UI::RawImage* mask = view != nullptr ? view->UIFillMask() : nullptr;
    if (mask == nullptr) {
        return;
    }
    // A mask without a material gets a new one here, since the fill fraction is stored as a
    // material parameter.
    if (mask->material() == nullptr) {
        mask->SetMaterial(std::make_shared<Engine::Material>());
    }
    mask->material()->SetFloat(RenderBelowParam, progress);
}

void LootBoxViewModel::Bind() {
    Views::LootBoxView* view = View();
    Models::LootBoxModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Makes sure the animator exists before its starting value is set below, in case the view was
    // not available at the first Awake.
    Awake();
    if (auto* mask = view->UIFillMask()) {
        mask->SetEnabled(true);
    }
    SetActive(view->ShineEffect(), false);
    SetActive(view->Thumbnail(), false);
    SetActive(view->LootBoxBehaviour(), true);
    // Undoes an earlier reveal, which shrinks the top text to zero and fills both texts.
    for (Engine::UI::RichText* text : {view->TopTextView(), view->CostText()}) {
        if (text != nullptr) {
            text->SetText("");
            text->transform().SetLocalScale(glm::vec3(1.0f));
        }
    }
    // Puts the chest back to its closed place, as Reveal moves it to the opened one. Local
    // positions are copied, so the image and its markers need to share a parent space.
    if (view->LootBoxImage() != nullptr && view->LootBoxClosed() != nullptr) {
        view->LootBoxImage()->SetLocalPosition(view->LootBoxClosed()->localPosition());
    }
    // The number and the bar start at the model's value directly; from here on only changes are
    // animated.
    if (progressAnimator_) {
        progressAnimator_->InitializeValue(Percent(model->FillPercentage.Value()));
    }
    LerpProgressFill(model->FillPercentage.Value());
    // Read once: the handlers subscribed below do not switch between the two containers.
    const bool full = model->ShowAdContainer.Value();
    SetActive(view->AdButtonsContainer(), full);
    SetActive(view->DefaultButtonsContainer(), !full);
    if (full) {
        InitializeNoThanksButton();
    }
    // The listeners go straight to the model, so Unbind has to remove the same model and method
    // pairs.
    if (auto* button = view->ContinueButton()) {
        button->onClick.AddListener(model, &Models::LootBoxModel::Continue);
    }
    if (auto* button = view->SimpleClaimButton()) {
        button->onClick.AddListener(model, &Models::LootBoxModel::Continue);
    }
    if (auto* button = view->ClaimWithAdButton()) {
        button->onClick.AddListener(model, &Models::LootBoxModel::ClaimWithAd);
    }
    model->FillPercentage.Subscribe({this, &LootBoxViewModel::OnFillPercentageInitializedOrChanged});
    model->CanWatchAd.Subscribe({this, &LootBoxViewModel::OnCanWatchAdInitializedOrChanged});
    model->Locked.Subscribe({this, &LootBoxViewModel::OnLockedChanged});
}

void LootBoxViewModel::Unbind() {
    Views::LootBoxView* view = View();
    Models::LootBoxModel* model = Model();
    // The model is needed both to unsubscribe and to name the button listeners. The subscriptions
    // are removed before the view is checked, so they are released even when the view is gone.
    if (model == nullptr) {
        return;
    }
    model->FillPercentage.Unsubscribe({this, &LootBoxViewModel::OnFillPercentageInitializedOrChanged});
    model->CanWatchAd.Unsubscribe({this, &LootBoxViewModel::OnCanWatchAdInitializedOrChanged});
    model->Locked.Unsubscribe({this, &LootBoxViewModel::OnLockedChanged});
    if (view == nullptr) {
        return;
    }
    if (auto* button = view->ContinueButton()) {
        button->onClick.RemoveListener(model, &Models::LootBoxModel::Continue);
    }
    if (auto* button = view->SimpleClaimButton()) {
        button->onClick.RemoveListener(model, &Models::LootBoxModel::Continue);
    }
    if (auto* button = view->ClaimWithAdButton()) {
        button->onClick.RemoveListener(model, &Models::LootBoxModel::ClaimWithAd);
    }
    SetActive(view->LootBoxBehaviour(), false);
}

// Decides when the button that declines the ad appears: at once for a delay below 0.1 s, otherwise
// after the delay. If the reward is already unlocked, no timer is started and OnChestOpened shows
// the button as "CONTINUE" instead.
void LootBoxViewModel::InitializeNoThanksButton() {
    Views::LootBoxView* view = View();
    Models::LootBoxModel* model = Model();
    Engine::UI::Button* button = view != nullptr ? view->SimpleClaimButton() : nullptr;
    if (button == nullptr || model == nullptr) {
        return;
    }
    // Stops a grow tween left from an earlier showing, which would otherwise go on changing the
    // scale.
    Engine::Tweens::Kill(&button->transform());
    if (noThanksButtonDelay < 0.1f) {
        SetActive(button, true);
        return;
    }
    SetActive(button, false);
    if (!model->rewardIsAlreadyUnlocked) {
        StartCoroutine(ActivateContinueButton(noThanksButtonDelay));
    }
}

Engine::Routine LootBoxViewModel::ActivateContinueButton(float delaySec) {
    co_await Engine::WaitForSecondsRealtime{delaySec};
    // The view and button are fetched after the wait, since either may have gone in the meantime.
    Views::LootBoxView* view = View();
    Engine::UI::Button* button = view != nullptr ? view->SimpleClaimButton() : nullptr;
    if (button == nullptr) {
        co_return;
    }
    SetActive(button, true);
    // Starts from zero so that the tween below has something to grow from.
    button->transform().SetLocalScale(glm::vec3(0.0f));
    if (auto* label = view->SimpleClaimButtonText()) {
        label->SetText(Localized("No Thanks"));
    }
    Engine::Tweens::ScaleTo(button->transform(), 1.0f, kLateButtonGrowSec)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true);
}

// Moves the bar linearly from one fraction to another on unscaled time. With from 0.2 and to 0.6,
// t = 0.5 draws 0.4.
Engine::Routine LootBoxViewModel::AnimateFill(float duration, float from, float to) {
    float t = 0.0f;
    while (t < 1.0f) {
        LerpProgressFill(from + std::clamp(t, 0.0f, 1.0f) * (to - from));
        co_await Engine::NextFrame{};
        // A duration of zero or less ends the loop after one frame and avoids the division.
        t += duration > 0.0f ? static_cast<float>(Engine::Time::UnscaledDeltaTime()) / duration : 1.0f;
    }
    // The loop exits without drawing t at 1 or above, so the exact end value is set here.
    LerpProgressFill(to);
}

void LootBoxViewModel::OnFillPercentageInitializedOrChanged(bool init, float value) {
    // Bind has already drawn the initial value, so only real changes animate.
    if (init) {
        return;
    }
    // Taken before UpdateValue so that the bar starts at the percentage on display: a shown 40
    // starts it at 0.4. Without an animator it starts at 0.
    const float shown = progressAnimator_ ? static_cast<float>(progressAnimator_->Value()) / 100.0f : 0.0f;
    StartCoroutine(AnimateFill(kFillSec, shown, value));
    if (progressAnimator_) {
        progressAnimator_->UpdateValue(Percent(value));
    }
    // A float may not land exactly on 1, so 0.995 also counts as full and starts the reveal, while
    // 0.98 does not.
    if (std::fabs(value - 1.0f) < kFullTolerance) {
        Views::LootBoxView* view = View();
        Engine::UI::RichText* top = view != nullptr ? view->TopTextView() : nullptr;
        // With no text to shrink there is no tween to wait for, so the reveal follows directly.
        if (top == nullptr) {
            Reveal();
            return;
        }
        Engine::Handle<LootBoxViewModel> self(this);
        Engine::Tweens::ScaleTo(top->transform(), 0.0f, kShrinkSec)
            .SetEase(Engine::Ease::InBack)
            .SetDelay(kShrinkDelaySec)
            .SetUpdate(true)
            .OnComplete([self] {
                if (LootBoxViewModel* viewModel = self.Get()) {
                    viewModel->Reveal();
                }
            });
    }
}

// Replaces the bar with the reward: finds the shop entry by id, fills in sprite and texts, then
// moves and opens the chest. The texts are set while the top text is at scale zero, so the title
// appears only when OnChestOpened grows it.
void LootBoxViewModel::Reveal() {
    Views::LootBoxView* view = View();
    Models::LootBoxModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* mask = view->UIFillMask()) {
        mask->SetEnabled(false);
    }
    const std::string rewardId = model->RewardId.Value();
    Managers::ShopManager::EntryPtr entry;
    if (auto* shop = Utilities::FindManager<Managers::ShopManager>()) {
        auto found = shop->Search([&rewardId](const Models::ShopItemModel& candidate) {
            return candidate.Item() != nullptr && candidate.Item()->Id() == rewardId;
        });
        // If several entries carry the same id, the first one found is used.
        if (!found.empty()) {
            entry = found.front();
        }
    }
    Engine::UI::RichText* top = view->TopTextView();
    Engine::UI::RichText* cost = view->CostText();
    if (entry != nullptr && entry->Item() != nullptr) {
        const auto& item = entry->Item();
        if (auto* thumbnail = view->Thumbnail()) {
            thumbnail->SetSprite(item->thumbnail);
        }
        const std::string title = LocalizedTitle(item->Title());
        // Coins show their quantity in the title and no price, for example "50 COINS" for a
        // quantity of 50 and that title; other items show the title and their cost in coins.
        if (dynamic_cast<const Models::CoinItem*>(item.get()) != nullptr) {
            if (top != nullptr) top->SetText(std::to_string(model->RewardQuantity.Value()) + " " + title);
            if (cost != nullptr) cost->SetText("");
        } else {
            if (top != nullptr) top->SetText(title);
            if (cost != nullptr) cost->SetText(std::to_string(entry->Cost()) + " " + Localized("COIN"));
        }
    } else {
        // A reward that names no shop entry: its id stands in for the title, without a value.
        Engine::Log::Warning("LootBoxViewModel: no shop entry for the reward \"" + rewardId + "\"");
        if (top != nullptr) top->SetText(rewardId);
        if (cost != nullptr) cost->SetText("");
    }
    // Stays on through the chest's opening and the thumbnail's flight until the landed callback in
    // OnChestOpened lifts it.
    view->ToggleScreenBlocker(true);
    if (view->LootBoxImage() != nullptr && view->LootBoxOpened() != nullptr) {
        Engine::Tweens::LocalMoveTo(*view->LootBoxImage(), view->LootBoxOpened()->localPosition(), kChestMoveSec)
            .SetEase(Engine::Ease::OutSine)
            .SetUpdate(true);
    }
    Engine::Handle<LootBoxViewModel> self(this);
    auto opened = [self] {
        if (LootBoxViewModel* viewModel = self.Get()) {
            viewModel->OnChestOpened();
        }
    };
    if (auto* chest = view->LootBoxBehaviour()) {
        chest->Open(opened);
    } else {
        // Without a chest to play the opening, the sequence continues at once instead of stopping
        // with the screen blocked.
        opened();
    }
}

void LootBoxViewModel::OnChestOpened() {
    Views::LootBoxView* view = View();
    Models::LootBoxModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // A reward that is already unlocked is not offered for an ad; the plain button is shown as
    // "CONTINUE" in its place.
    SetActive(view->ClaimWithAdButton(), !model->rewardIsAlreadyUnlocked);
    if (model->rewardIsAlreadyUnlocked) {
        SetActive(view->SimpleClaimButton(), true);
        if (auto* label = view->SimpleClaimButtonText()) {
            label->SetText("CONTINUE");
        }
    }
    for (Engine::UI::RichText* text : {view->TopTextView(), view->CostText()}) {
        if (text != nullptr) {
            Engine::Tweens::ScaleTo(text->transform(), 1.0f, kTextGrowSec)
                .SetEase(Engine::Ease::OutBack)
                .SetUpdate(true);
        }
    }
    Engine::Handle<LootBoxViewModel> self(this);
    // Ends the sequence with the shine and the release of the screen blocker. The paths below each
    // run it once, directly or at the end of the flight; one that skipped it would leave the
    // screen blocked.
    auto landed = [self] {
        LootBoxViewModel* viewModel = self.Get();
        Views::LootBoxView* landedView = viewModel != nullptr ? viewModel->View() : nullptr;
        if (landedView == nullptr) {
            return;
        }
        SetActive(landedView->ShineEffect(), true);
        landedView->ToggleScreenBlocker(false);
    };
    Engine::UI::Image* thumbnail = view->Thumbnail();
    if (thumbnail == nullptr) {
        landed();
        return;
    }
    SetActive(thumbnail, true);
    Engine::Transform& flying = thumbnail->transform();
    // The scale and start position are set before the tweens are created, so the thumbnail grows
    // from nothing at its start marker.
    flying.SetLocalScale(glm::vec3(0.0f));
    if (view->ThumbnailStart() != nullptr) {
        flying.SetLocalPosition(view->ThumbnailStart()->localPosition());
    }
    Engine::Tweens::ScaleTo(flying, 1.0f, kThumbnailFlightSec).SetEase(Engine::Ease::OutBack).SetUpdate(true);
    // The move and the growth last the same time, so the thumbnail reaches full size as it lands.
    // Without an end marker it grows in place and the sequence ends at once.
    if (view->ThumbnailEnd() != nullptr) {
        Engine::Tweens::LocalMoveTo(flying, view->ThumbnailEnd()->localPosition(), kThumbnailFlightSec)
            .SetEase(Engine::Ease::OutSine)
            .SetUpdate(true)
            .OnComplete(landed);
    } else {
        landed();
    }
}

// Handles the initial value and later changes alike. With a target graphic the pulse helper gets
// the availability; without one the button's interactable flag follows it.
void LootBoxViewModel::OnCanWatchAdInitializedOrChanged(bool /*init*/, bool value) {
    Views::LootBoxView* view = View();
    Engine::UI::Button* button = view != nullptr ? view->ClaimWithAdButton() : nullptr;
    if (button == nullptr) {
        return;
    }
    if (Engine::UI::Graphic* graphic = button->targetGraphic()) {
        Velden::Animations::RewardedVideoPulse::Show(value, *button, *graphic, button->transform(), AdButtonStyle());
    } else {
        button->SetInteractable(value);
    }
}

void LootBoxViewModel::OnLockedChanged(bool /*init*/, bool value) {
    if (Views::LootBoxView* view = View()) {
        // This is the same blocker that Reveal and the end of the thumbnail's flight toggle.
        view->ToggleScreenBlocker(value);
    }
}

}  // namespace ViewModels
