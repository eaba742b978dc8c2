/*
 * Mirrors the model's observable values onto the top bar. Bind subscribes one handler per value,
 * except that both touch lines share one, and sends the two button clicks to the model; Unbind
 * undoes the same list. Handlers take an init flag that separates the first value from later
 * changes, which matters for the coin counter and the coin panel's animator. The settings flag
 * also drives ShowMoney, so one change can pass through the model into a second handler.
 */
#include "game/screens/topbar/TopBarViewModel.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/util/StringUtil.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/services/SceneManagers.h"

namespace ViewModels {
namespace {

// Runs during static initialisation so that both component types are known to the registry.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::TopBarView>(),
                                           Engine::ComponentRegistry::Register<TopBarViewModel>(), true);

// Lets callers pass an accessor's result directly, since a missing object is ignored.
void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// Upper-cases first and then trims, so " Level " becomes "LEVEL".
std::string UpperTrimmed(const std::string& text) {
    return Engine::StringUtil::Trim(Engine::StringUtil::ToUpperInvariant(text));
}

}  // namespace

// The hashes are computed once here, so the animator calls need no string lookup. The names must
// match the parameters of the coin panel's animator.
const int TopBarViewModel::MoneyIndicatorReset = Engine::Animator::StringToHash("reset");
const int TopBarViewModel::MoneyIndicatorOpen = Engine::Animator::StringToHash("open");

void TopBarViewModel::Bind() {
    Views::TopBarView* view = View();
    Models::TopBarModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Drops the counter of an earlier binding, so no animator on an old label remains if this view
    // has no money text.
    moneyAnimator_.reset();
    if (Engine::UI::Text* money = view->MoneyIndicator()) {
        moneyAnimator_ = std::make_unique<Utilities::NumberAnimator>(*money, kMoneyCountSec);
    }
    // The counter has to exist before this subscription, because OnMoneyChanged drops a value that
    // arrives without one.
    model->Money.Subscribe({this, &TopBarViewModel::OnMoneyChanged});
    model->Bullet.Subscribe({this, &TopBarViewModel::OnBulletChanged});
    model->Level.Subscribe({this, &TopBarViewModel::OnLevelChanged});
    model->ShowMoney.Subscribe({this, &TopBarViewModel::OnShowMoneyChanged});
    model->SettingsButtonState.Subscribe({this, &TopBarViewModel::OnSettingsButtonStateChanged});
    model->LevelIndicatorVisible.Subscribe({this, &TopBarViewModel::OnLevelIndicatorVisibleChanged});
    // Both lines use the same handler, which reads the two flags from the model instead of relying
    // on its argument.
    model->RightTouchLine.Subscribe({this, &TopBarViewModel::TouchLine});
    model->LeftTouchLine.Subscribe({this, &TopBarViewModel::TouchLine});
    SetActive(view->LeftTouchLine(), model->LeftTouchLine.Value());
    if (Engine::UI::Button* settings = view->SettingsButton()) {
        settings->onClick.AddListener(model, &Models::TopBarModel::OpenSettingsPopup);
    }
    if (Engine::UI::Button* shop = view->MoneyIndicatorShopButton()) {
        shop->onClick.AddListener(model, &Models::TopBarModel::OpenShop);
    }
    model->DamageEffect.Subscribe({this, &TopBarViewModel::DamageEffect});
}

// Needs the model for every step but the view just for the buttons, so the subscriptions are
// removed even when the view is gone. Any subscription added to Bind needs its counterpart here.
void TopBarViewModel::Unbind() {
    Views::TopBarView* view = View();
    Models::TopBarModel* model = Model();
    if (model == nullptr) {
        return;
    }
    if (view != nullptr) {
        if (Engine::UI::Button* settings = view->SettingsButton()) {
            settings->onClick.RemoveListener(model, &Models::TopBarModel::OpenSettingsPopup);
        }
        if (Engine::UI::Button* shop = view->MoneyIndicatorShopButton()) {
            shop->onClick.RemoveListener(model, &Models::TopBarModel::OpenShop);
        }
    }
    model->Money.Unsubscribe({this, &TopBarViewModel::OnMoneyChanged});
    model->Bullet.Unsubscribe({this, &TopBarViewModel::OnBulletChanged});
    model->Level.Unsubscribe({this, &TopBarViewModel::OnLevelChanged});
    model->ShowMoney.Unsubscribe({this, &TopBarViewModel::OnShowMoneyChanged});
    model->SettingsButtonState.Unsubscribe({this, &TopBarViewModel::OnSettingsButtonStateChanged});
    model->LevelIndicatorVisible.Unsubscribe({this, &TopBarViewModel::OnLevelIndicatorVisibleChanged});
    model->RightTouchLine.Unsubscribe({this, &TopBarViewModel::TouchLine});
    model->LeftTouchLine.Unsubscribe({this, &TopBarViewModel::TouchLine});
    model->DamageEffect.Unsubscribe({this, &TopBarViewModel::DamageEffect});
}

void TopBarViewModel::OnMoneyChanged(bool init, int value) {
    if (!moneyAnimator_) {
        return;
    }
    // The first value is set as the counter's starting point; later ones go through UpdateValue,
    // which works from the value already shown.
    if (init) {
        moneyAnimator_->InitializeValue(value);
    } else {
        moneyAnimator_->UpdateValue(value);
    }
}

void TopBarViewModel::OnBulletChanged(bool /*init*/, int value) {
    Views::TopBarView* view = View();
    if (view == nullptr || view->BulletIndicator() == nullptr) {
        return;
    }
    // Three or more arrows give green, two or fewer give red. The number itself is not written
    // here.
    view->BulletIndicator()->SetColor(value > 2 ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                                : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void TopBarViewModel::OnLevelChanged(bool /*init*/, int value) {
    Views::TopBarView* view = View();
    if (view == nullptr || view->LevelIndicator() == nullptr) {
        return;
    }
    // The word stays empty when the localisation manager or the "Level" entry is missing. With the
    // word "Level" and the value 7 the label reads "LEVEL 7"; with no word it is a space and the
    // 7.
    std::string word;
    if (auto* localization = Utilities::FindManager<Managers::LocalizationManager>()) {
        word = UpperTrimmed(localization->GetLocalizationString("Level").value_or(std::string()));
    }
    view->LevelIndicator()->SetText(word + " " + std::to_string(value));
}

void TopBarViewModel::OnShowMoneyChanged(bool init, bool value) {
    Views::TopBarView* view = View();
    Engine::Animator* animator = view != nullptr ? view->MoneyIndicatorAnimator() : nullptr;
    if (animator == nullptr) {
        return;
    }
    // The reset trigger is fired for the first value alone; firing it on later changes would
    // restart the panel each time.
    if (init) {
        animator->SetTrigger(MoneyIndicatorReset);
    }
    animator->SetBool(MoneyIndicatorOpen, value);
}

void TopBarViewModel::OnSettingsButtonStateChanged(bool /*init*/, bool value) {
    Views::TopBarView* view = View();
    if (view != nullptr) {
        if (Engine::UI::Button* settings = view->SettingsButton()) {
            settings->gameObject().SetActive(value);
        }
        if (Engine::UI::Button* shop = view->MoneyIndicatorShopButton()) {
            // The button sits inside the coin panel, so the parent is switched to hide the whole
            // panel and not just the button.
            if (Engine::Transform* panel = shop->transform().parent()) {
                panel->gameObject().SetActive(value);
            }
        }
    }
    // Outside the view check, so the model keeps ShowMoney in step even without a view. The coin
    // panel's "open" state then follows through OnShowMoneyChanged.
    if (Models::TopBarModel* model = Model()) {
        model->ShowMoney = value;
    }
}

void TopBarViewModel::OnLevelIndicatorVisibleChanged(bool /*init*/, bool value) {
    Views::TopBarView* view = View();
    if (view != nullptr && view->LevelIndicator() != nullptr) {
        view->LevelIndicator()->gameObject().SetActive(value);
    }
}

// Serves both touch-line subscriptions. The argument does not tell which line changed, so it is
// ignored and both objects are set from the model's current values.
void TopBarViewModel::TouchLine(bool /*init*/, bool /*value*/) {
    Views::TopBarView* view = View();
    Models::TopBarModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    SetActive(view->RightTouchLine(), model->RightTouchLine.Value());
    SetActive(view->LeftTouchLine(), model->LeftTouchLine.Value());
}

// The overlay stays visible for as long as the model's flag is true; no timer is kept here.
void TopBarViewModel::DamageEffect(bool /*init*/, bool value) {
    Views::TopBarView* view = View();
    if (view != nullptr) {
        SetActive(view->DamageEffect(), value);
    }
}

}  // namespace ViewModels
