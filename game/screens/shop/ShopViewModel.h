#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Color.h"
#include "game/flow/economy/ShopItemCategory.h"
#include "game/flow/economy/ShopItemModel.h"
#include "game/flow/models/ShopModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/framework/widgets/PageIndicatorElement.h"
#include "game/screens/shop/ShopItemElement.h"
#include "game/screens/shop/ShopView.h"

namespace ViewModels {

// The shop screen: the pages of the shown category (one element and one dot per entry, reused between
// openings), the detail of the selected entry, the category tabs and the store scene's cameras and arrow
// models. The page the scroller settles on is the selected entry.
class ShopViewModel : public Velden::Core::ViewModel<Views::ShopView, Models::ShopModel> {
    ENGINE_COMPONENT(ShopViewModel)

public:
    using EntryPtr = std::shared_ptr<Models::ShopItemModel>;

    std::shared_ptr<Engine::ObjectTemplate> shopEntryElementPrefab;
    std::shared_ptr<Engine::ObjectTemplate> pageIndicatorElementPrefab;
    Engine::Color positiveFeedbackColor = Engine::Color::kWhite;
    Engine::Color negativeFeedbackColor = Engine::Color::kRed;
    // The coin sprite shown next to a price.
    std::string inGameMoneyTexture;
    Engine::Handle<Engine::GameObject> playerCameras;

    std::vector<Engine::Handle<Views::ShopItemElement>> elements;
    std::vector<Engine::Handle<Views::PageIndicatorElement>> indicators;
    // The next page-change end was asked for by this view model.
    bool internalPageChange = false;
    // A page-change end outside the shown entries locked the shop until the next swipe.
    bool recoverScrollerOutOfRange = false;

    static void DescribeFields(Engine::FieldTableBuilder<ShopViewModel>& t);

    int CurrentPage() const;
    Engine::UI::Canvas* FeatureCanvas() const;

    // Rebuilds the pages for the entries (creating, reusing and removing elements and dots).
    void UpdateItemList(bool initial, const std::vector<EntryPtr>& entries);
    // Shows the detail of the entry and scrolls to it.
    void UpdateSelectedItem(bool initial, const std::string& itemId);
    // The scroller's page-change end.
    void OnSelectionChangeEnd(int pageIndex);
    // Fills the statistics area for the entry.
    void ItemStatsData(const EntryPtr& entry);
    // Hides every statistic panel.
    void ClosedFeaturesPanel();

    // Tabs and store scene.
    void OnCategorySelected(Models::ShopItemCategory category);
    void OnSelectedPageSetOrUpdated(bool initial, Models::ShopItemCategory category);
    void ActivateSelectedArrow(const std::string& itemId);
    void changeArrowActivities(bool defaultArrow, bool fire, bool explosive, bool piercing, bool stealth);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnLockedChanged(bool initial, bool locked);
    void OnShopCurrentStateChanged(bool initial, Models::ShopModel::ShopPageState state);
    void OnItemUnlockedAndSelected();
    void OnBuyClicked();
    void OnUnlockClicked();
    void OnCloseClicked();
    void FillElement(Views::ShopItemElement& element, const EntryPtr& entry);
    void PreviewOnStoreCharacter(const EntryPtr& entry);

    int pageChangeToken_ = 0;
};

}  // namespace ViewModels
