#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/flow/models/CrossPromoItem.h"

namespace Engine {
class GameObject;
}

namespace ViewModels {
class CrossPromoViewModel;
}

namespace Views {
class CrossPromoView;
}

namespace Models {

// Chooses the promoted game of each of the three slots (map, small victory, large victory), decides whether
// each slot shows at the current level and handles a click: remember it, open the store page, choose again.
class CrossPromoModel {
public:
    using ItemPtr = std::shared_ptr<CrossPromoItem>;
    using ItemList = std::vector<ItemPtr>;

    static constexpr float kCloseButtonDelaySec = 5.0f;
    // The first-choice rule reads these click flags.
    static constexpr const char* kFirstGameKey = "Holdrake";
    static constexpr const char* kSecondGameKey = "Vasquine";

    CrossPromoModel();

    ItemPtr currentSmallMapPromo;
    ItemPtr currentSmallWinPromo;
    ItemPtr currentLargeWinPromo;
    std::function<void()> CloseAction;

    // The map, small-win and large-win choices, in this order.
    void Initialize();
    void GetSmallMapPromoItem();
    void GetSmallWinPromoItem();
    void GetLargeWinPromoItem();
    // The first item while "Holdrake" was never clicked; none when "Vasquine" was clicked too; else the
    // second item (none when the list is shorter).
    ItemPtr GetPromoItemClickValueControl(const ItemList& items) const;
    // Among the clicked items, weighted: each takes [start, oddRatio + 2 × start], the next start is that end
    // + 1, and a draw below the final start picks one. Returns none for no clicked items.
    ItemPtr ChooseAmongClicked(const ItemList& items) const;

    void SmallMapPromoClickAction();
    void SmallWinPromoClickAction();
    void LargeWinPromoClickAction();
    // After 5 s of real time the victory popup's large-panel close button shows exactly when the large
    // win slot does.
    Engine::Routine LargeCrossPromoCloseButtonActive();
    void CloseWinLargePanel();

    ViewModels::CrossPromoViewModel* ViewModel() const;

private:
    using SlotRoot = Engine::GameObject* (Views::CrossPromoView::*)() const;

    ItemPtr Choose(const ItemList& items) const;
    // Remembers the click, opens the store page, chooses again for every slot and hides the clicked one.
    void Click(ItemPtr item, SlotRoot slot);

    Engine::Handle<ViewModels::CrossPromoViewModel> _viewModel;
};

}  // namespace Models
