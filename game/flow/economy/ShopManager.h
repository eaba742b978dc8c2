#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/core/Event.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/flow/economy/ItemData.h"
#include "game/flow/economy/LockShopItemwAdsModel.h"
#include "game/flow/economy/ShopItemCategory.h"
#include "game/flow/economy/ShopItemModel.h"

namespace Managers {

// The shop's start-up found no entry for a default arrow, armour or bow.
class ShopInitializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shop's catalogue and the player's selection. At each start of the main scene Initialize splits the
// catalogue into ordered lists by item kind, rebuilds the ad-unlock chains from the stored chain counts and,
// on the very first start, grants and equips the default bow, armour and arrow.
//
// The catalogue is the editor data below; a manager that wakes with no entries takes the defaults and the
// entries of the shipped catalogue asset "Shop/ShopCatalogue". The lists, the searches and Find hand out
// the catalogue's own entry records (valid while the manager lives), so their run-time changes are seen
// everywhere, shopEntries included.
class ShopManager : public Utilities::SingletonBehaviour<ShopManager> {
    ENGINE_COMPONENT(ShopManager)

public:
    using EntryPtr = std::shared_ptr<Models::ShopItemModel>;
    using EntryList = std::vector<EntryPtr>;
    using Chain = std::vector<Models::LockShopItemwAdsModel>;

    // (item id)
    static CorvaneGames::Pellmark::Event<const std::string&>& ItemUnlocked();
    // (category, item id); raised for armour and bows only.
    static CorvaneGames::Pellmark::Event<Models::ShopItemCategory, const std::string&>& ItemSelected();

    // Editor fields.
    std::string defaultWeaponId;  // not read
    std::string defaultArrowId;
    std::string defaultArmorId;
    std::string defaultBowId;
    std::string defaultCoinId;
    // The catalogue, in catalogue order (by convention each key equals its entry's item id).
    std::vector<Models::ShopEntry> shopEntries;

    // Built by Initialize (memory only).
    EntryList weaponItemList;
    EntryList armorItemList;
    EntryList arrowItemList;
    EntryList gachaItemList;  // nothing fills it
    EntryList coinItemList;
    Chain weaponLockedItemList;
    Chain armorLockedItemList;
    Chain arrowLockedItemList;

    static void DescribeFields(Engine::FieldTableBuilder<ShopManager>& t);

    // Start-up; throws ShopInitializationError "[Shop Manager] Default item is invalid! Initialization
    // failed..." when the default arrow, armour or bow entry is missing.
    void Initialize();
    // Rebuild the bow (armour) chain from the bow (armour) list and the stored count.
    void AddLockedWeaponItemInit();
    void AddLockedArmorItemInit();

    // The catalogue entry under the id; none when absent.
    EntryPtr Find(std::string_view itemId);
    // The entries of the bow, armour, arrow, gacha and coin lists (in that order) for which the predicate
    // holds (all without one), then stably sorted by showLevelId.
    EntryList Search(const std::function<bool(const Models::ShopItemModel&)>& predicate = {});
    // The inventory owns at least one.
    bool IsUnlocked(std::string_view itemId) const;
    bool IsSelected(Models::ShopItemCategory category, std::string_view itemId) const;
    // In the catalogue, the coins cover the cost and the item's CanBuy is set.
    bool CanCoverCost(std::string_view itemId);
    // Buys with coins (does not add the item and does not test CanBuy): (true, entry) or (false, none).
    std::pair<bool, EntryPtr> BuyItem(std::string_view itemId);
    // Adds 1 of the item to the inventory, then raises ItemUnlocked.
    void UnlockItem(const std::string& itemId);
    // The selected entry of a page, storing the page's default when the stored id names no entry.
    EntryPtr GetSelectedItem(Models::ShopItemCategory category);
    // The entry's item; none when the id is not in the catalogue.
    std::shared_ptr<Models::ItemData> GetSelectedPreview(std::string_view itemId);
    // Equips: stores the selection (and for a bow its stability, damage and ammo).
    void SetSelected(Models::ShopItemCategory category, const std::string& itemId);

protected:
    void Awake() override;

private:
    static void BuildChain(const EntryList& list, Chain& chain, int storedCount);
    void EnsureCatalogue();
    void EnsureEntries();

    // The catalogue's entries by key, in catalogue order (pointing into shopEntries).
    std::vector<std::pair<std::string, EntryPtr>> entries_;
    std::shared_ptr<int> anchor_;
    bool entriesBuilt_ = false;
    bool catalogueChecked_ = false;
};

}  // namespace Managers
