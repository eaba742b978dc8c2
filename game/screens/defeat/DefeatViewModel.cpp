/*
 * Wires the defeat popup's buttons to its model and turns a countdown into the heart's fill and an
 * automatic retry. Bind builds the countdown before it subscribes to the model's flags; the
 * ad-state handler and the pause and focus callbacks then hold or release it through Block. Update
 * reads it between Bind and Unbind, and the continue button's interactable state helps decide
 * whether expiry leads to a retry.
 */
#include "game/screens/defeat/DefeatViewModel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/screens/framework/animations/LateButton.h"

namespace ViewModels {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::DefeatView>(),
                                           Engine::ComponentRegistry::Register<DefeatViewModel>(), true);

}  // namespace

// Does nothing until the first Bind has created the countdown, so a pause or focus callback may
// come earlier.
void DefeatViewModel::Block(bool blocked) {
    if (countdown_) {
        countdown_->SetBlockState(blocked);
    }
}

void DefeatViewModel::Bind() {
    Views::DefeatView* view = View();
    Models::DefeatModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Replaces the countdown of an earlier showing, so each bind starts from the model's full
    // duration. The ad flag is cleared with it, because it describes a block on the old countdown.
    countdown_.emplace(model->duration);
    blockedByAdState_ = false;
    if (auto* heart = view->HeartIndicator()) {
        heart->SetFillAmount(1.0f);
    }
    if (auto* retry = view->RetryButton()) {
        retry->SetInteractable(true);
        retry->onClick.AddListener(model, &Models::DefeatModel::Retry);
    }
    if (auto* button = view->ContinueAdButton()) {
        button->onClick.AddListener(model, &Models::DefeatModel::Continue);
    }
    if (auto* button = view->ShopButton()) {
        button->onClick.AddListener(model, &Models::DefeatModel::OpenShop);
    }
    model->Locked.Subscribe({this, &DefeatViewModel::OnLockedStateChanged});
    model->CanWatchAd.Subscribe({this, &DefeatViewModel::OnCanWatchAdStateChanged});
    frameWorkOn_ = true;
    InitializeContinueButtonState();
}

void DefeatViewModel::Unbind() {
    // Cleared ahead of the early return, so Update goes idle even when the model is already gone.
    frameWorkOn_ = false;
    Views::DefeatView* view = View();
    Models::DefeatModel* model = Model();
    if (model == nullptr) {
        return;
    }
    if (view != nullptr) {
        if (auto* retry = view->RetryButton()) {
            retry->onClick.RemoveListener(model, &Models::DefeatModel::Retry);
        }
        if (auto* button = view->ContinueAdButton()) {
            button->onClick.RemoveListener(model, &Models::DefeatModel::Continue);
        }
        if (auto* button = view->ShopButton()) {
            button->onClick.RemoveListener(model, &Models::DefeatModel::OpenShop);
        }
    }
    model->Locked.Unsubscribe({this, &DefeatViewModel::OnLockedStateChanged});
    model->CanWatchAd.Unsubscribe({this, &DefeatViewModel::OnCanWatchAdStateChanged});
}

// Works on the retry button: Schedule hides it at once and brings it back after
// retryButtonDelay().
void DefeatViewModel::InitializeContinueButtonState() {
    Views::DefeatView* view = View();
    if (view == nullptr || view->RetryButton() == nullptr) {
        return;
    }
    Velden::Animations::LateButton::Schedule(*this, view->RetryButton()->gameObject(), retryButtonDelay());
}

void DefeatViewModel::OnCanWatchAdStateChanged(bool /*init*/, bool value) {
    Views::DefeatView* view = View();
    if (view != nullptr && view->ContinueAdButton() != nullptr) {
        view->ContinueAdButton()->SetInteractable(value);
    }
    // The flag makes this react to changes only: the values false, false, true give one
    // Block(true) and one Block(false).
    if (!value && !blockedByAdState_) {
        Block(true);
        blockedByAdState_ = true;
    } else if (value && blockedByAdState_) {
        Block(false);
        blockedByAdState_ = false;
    }
}

void DefeatViewModel::OnLockedStateChanged(bool /*init*/, bool value) {
    if (Views::DefeatView* view = View()) {
        view->ToggleScreenBlocker(value);
    }
}

void DefeatViewModel::Update() {
    if (!frameWorkOn_ || !countdown_) {
        return;
    }
    Views::DefeatView* view = View();
    Models::DefeatModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* heart = view->HeartIndicator()) {
        // The share of time left: with a duration of 10 and 4 seconds remaining the heart is 0.4
        // full. A duration of zero gives 0 instead of a division by zero.
        const double fill = model->duration > 0.0f ? countdown_->RemainingSeconds() / model->duration : 0.0;
        heart->SetFillAmount(static_cast<float>(fill));
    }
    Engine::UI::Button* button = view->ContinueAdButton();
    // The ad-state handler writes this interactable flag, so expiry does not retry while no video
    // can be watched. A view without a continue button never retries by itself.
    if (countdown_->Finished() && button != nullptr && button->interactable() && !model->AdSuccess) {
        // Locked first, so the retry happens once.
        button->SetInteractable(false);
        model->Retry();
    }
}

void DefeatViewModel::OnApplicationPause(bool paused) {
    Views::DefeatView* view = View();
    if (view != nullptr && view->IsActive()) {
        Block(paused);
    }
}

void DefeatViewModel::OnApplicationFocus(bool focused) {
    Views::DefeatView* view = View();
    if (view != nullptr && view->IsActive()) {
        // Focus has the opposite sense to pause, hence the negation: losing focus blocks.
        Block(!focused);
    }
}

}  // namespace ViewModels
