/*
 * Picks a promoted game for each of three slots and shows or hides the slot by the last played
 * level. Each slot method runs Choose on its own list, stores the result as the slot's current
 * item and then updates the view. A click records a flag in PlayerPrefs, and later choices read
 * these flags, so clicking changes what is offered next. View model and view are looked up on each
 * use and may be null.
 */
#include "game/flow/models/CrossPromoModel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routines/Waits.h"
#include "engine/util/Random.h"
#include "game/flow/services/PlayerData.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/victory/VictoryViewModel.h"

namespace Models {
namespace {

// Lowest level at which the two small slots can show; the large slot has its own level rule.
constexpr int kFirstSlotLevel = 2;
constexpr int kLargePanelEvery = 20;
constexpr int kLargePanelLevel = 10;

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject().SetActive(active);
    }
}

// With no item the previous sprite stays in place; the slot methods hide the slot's root in that
// case.
void ShowPicture(Engine::UI::Image* image, const CrossPromoModel::ItemPtr& item) {
    if (image != nullptr && item != nullptr) {
        image->SetSprite(item->promoImage);
    }
}

}  // namespace

CrossPromoModel::CrossPromoModel() : _viewModel(Velden::Core::UIModule::Get<ViewModels::CrossPromoViewModel>()) {}

ViewModels::CrossPromoViewModel* CrossPromoModel::ViewModel() const {
    return _viewModel.Get();
}

// Goes by list position, not by name. For a click to move the rule on, the first two items of a
// list must carry kFirstGameKey and kSecondGameKey as their promoName. A null result sends Choose
// on to the weighted draw.
CrossPromoModel::ItemPtr CrossPromoModel::GetPromoItemClickValueControl(const ItemList& items) const {
    if (Engine::PlayerPrefs::GetInt(kFirstGameKey, 0) == 0) {
        return items.empty() ? nullptr : items[0];
    }
    if (Engine::PlayerPrefs::GetInt(kSecondGameKey, 0) != 0) {
        return nullptr;
    }
    return items.size() > 1 ? items[1] : nullptr;
}

CrossPromoModel::ItemPtr CrossPromoModel::ChooseAmongClicked(const ItemList& items) const {
    ItemList candidates;
    for (const ItemPtr& item : items) {
        if (item == nullptr) {
            continue;
        }
        // Refreshed for every item, clicked or not, so the flag matches the stored one after each
        // draw.
        item->clickValue = Engine::PlayerPrefs::GetInt(item->promoName, 0);
        if (item->clickValue == 1) {
            candidates.push_back(item);
        }
    }
    int start = 0;
    for (const ItemPtr& item : candidates) {
        item->promoOddMin = start;
        // Both ends belong to the range, hence the + 1 for the next start. Three items with
        // oddRatio 10 get 0 to 10, 11 to 32 and 33 to 76, so the place in the list counts as well
        // as oddRatio.
        item->promoOddMax = item->oddRatio + 2 * start;
        start = item->promoOddMax + 1;
    }
    const int odd = Engine::Random::Range(0, start);
    for (const ItemPtr& item : candidates) {
        if (odd >= item->promoOddMin && odd <= item->promoOddMax) {
            return item;
        }
    }
    return nullptr;
}

// The draw is reached when both key games were clicked, or when the list has no item at the wanted
// position.
CrossPromoModel::ItemPtr CrossPromoModel::Choose(const ItemList& items) const {
    if (ItemPtr first = GetPromoItemClickValueControl(items)) {
        return first;
    }
    return ChooseAmongClicked(items);
}

void CrossPromoModel::Initialize() {
    GetSmallMapPromoItem();
    GetSmallWinPromoItem();
    GetLargeWinPromoItem();
}

void CrossPromoModel::GetSmallMapPromoItem() {
    auto* viewModel = ViewModel();
    if (viewModel == nullptr) {
        return;
    }
    // Stored before the view is tested, so the choice is kept even while no view exists.
    currentSmallMapPromo = Choose(viewModel->promoSmallMapItems);
    Views::CrossPromoView* view = viewModel->View();
    if (view == nullptr) {
        return;
    }
    ShowPicture(view->PromoSmallMapImage(), currentSmallMapPromo);
    const int level = PlayerData::LastPlayedLevel();
    SetActive(view->ContenSmallMap(), level >= kFirstSlotLevel && currentSmallMapPromo != nullptr);
}

void CrossPromoModel::GetSmallWinPromoItem() {
    auto* viewModel = ViewModel();
    if (viewModel == nullptr) {
        return;
    }
    currentSmallWinPromo = Choose(viewModel->promoSmallWinItems);
    Views::CrossPromoView* view = viewModel->View();
    if (view == nullptr) {
        return;
    }
    ShowPicture(view->PromoSmallWinImage(), currentSmallWinPromo);
    const int level = PlayerData::LastPlayedLevel();
    if (level < kFirstSlotLevel) {
        // From level 2 on, odd levels such as 3 and 5 can show the slot, while even ones hide its
        // root, image and button.
        SetActive(view->ContentSmallWin(), false);
    } else if (level % 2 == 1) {
        SetActive(view->ContentSmallWin(), currentSmallWinPromo != nullptr);
        SetActive(view->PromoSmallWinImage(), true);
        SetActive(view->PromoSmallWinButton(), true);
    } else {
        SetActive(view->ContentSmallWin(), false);
        SetActive(view->PromoSmallWinImage(), false);
        SetActive(view->PromoSmallWinButton(), false);
    }
}

void CrossPromoModel::GetLargeWinPromoItem() {
    auto* viewModel = ViewModel();
    if (viewModel == nullptr) {
        return;
    }
    currentLargeWinPromo = Choose(viewModel->promoLargeWinItems);
    Views::CrossPromoView* view = viewModel->View();
    if (view == nullptr) {
        return;
    }
    ShowPicture(view->PromoLargeWinImage(), currentLargeWinPromo);
    const int level = PlayerData::LastPlayedLevel();
    // Levels 10, 20, 40 and 60 show the panel; 30 does not.
    const bool levelShowsPanel = level % kLargePanelEvery == 0 || level == kLargePanelLevel;
    SetActive(view->ContentLargeWin(), currentLargeWinPromo != nullptr && levelShowsPanel);
}

void CrossPromoModel::Click(ItemPtr item, SlotRoot slot) {
    // Held by value: the new choice below replaces the slot's current item.
    if (item == nullptr) {
        return;
    }
    // Must be stored before the new choice below, which reads the flags; otherwise the game just
    // clicked would still count as unclicked.
    Engine::PlayerPrefs::SetInt(item->promoName, 1);
    Engine::Application::OpenURL(item->promoAndroidUrl);
    auto* viewModel = ViewModel();
    if (viewModel == nullptr) {
        return;
    }
    viewModel->InitializeCrossPromo();
    if (Views::CrossPromoView* view = viewModel->View()) {
        // Comes last because choosing again can switch the clicked slot back on.
        SetActive((view->*slot)(), false);
    }
}

void CrossPromoModel::SmallMapPromoClickAction() {
    Click(currentSmallMapPromo, &Views::CrossPromoView::ContenSmallMap);
}

void CrossPromoModel::SmallWinPromoClickAction() {
    Click(currentSmallWinPromo, &Views::CrossPromoView::ContentSmallWin);
}

void CrossPromoModel::LargeWinPromoClickAction() {
    Click(currentLargeWinPromo, &Views::CrossPromoView::ContentLargeWin);
}

// Uses this model again after the wait, so the model must outlive the routine. Both views are
// fetched only after the delay, as they may have changed or gone in the meantime.
Engine::Routine CrossPromoModel::LargeCrossPromoCloseButtonActive() {
    co_await Engine::WaitForSecondsRealtime{kCloseButtonDelaySec};
    auto* viewModel = ViewModel();
    Views::CrossPromoView* view = viewModel != nullptr ? viewModel->View() : nullptr;
    auto* victory = Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>();
    Views::VictoryView* victoryView = victory != nullptr ? victory->View() : nullptr;
    if (view == nullptr || victoryView == nullptr) {
        co_return;
    }
    Engine::GameObject* large = view->ContentLargeWin();
    // Also switches the button off if the panel was closed during the wait.
    SetActive(victoryView->CrossPromoLargeCloseButton(), large != nullptr && large->ActiveSelf());
}

// Hides the panel only; the current item stays and no click is recorded, so the same game can be
// offered again.
void CrossPromoModel::CloseWinLargePanel() {
    if (auto* viewModel = ViewModel(); viewModel != nullptr && viewModel->View() != nullptr) {
        SetActive(viewModel->View()->ContentLargeWin(), false);
    }
}

}  // namespace Models
