/*
 * Runs the shop: it loads the catalogue, sorts its entries into a list per item kind, builds the
 * ad-unlock chains and handles buying, unlocking and equipping. The catalogue and the id index are
 * built on first need, so Find works at once, but the lists and chains stay empty until Initialize
 * has run. Ownership and coins live in InventoryManager and the equipped ids in PlayerData, so
 * this class keeps neither. A purchase takes separate calls: BuyItem takes the coins, UnlockItem
 * grants the item and SetSelected equips it.
 */
#include "game/flow/economy/ShopManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/ArrowItem.h"
#include "game/flow/economy/CoinItem.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopCatalogue.h"
#include "game/flow/economy/WeaponItem.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ShopManager>(),
                                           Engine::AssetRegistry::Register<Models::ShopCatalogue>(), true);

using Models::ShopItemCategory;
using Models::ShopItemModel;

// GetSelectedItem stores this id when the saved armour is not in the catalogue. If the catalogue
// lacks this id too, GetSelectedItem returns null.
constexpr const char* kDefaultArmorRepairId = "vq-Armor-Default";

struct ShopEvents {
    CorvaneGames::Pellmark::Event<const std::string&> itemUnlocked;
    CorvaneGames::Pellmark::Event<ShopItemCategory, const std::string&> itemSelected;
};

// The events live in the framework scope, not in the manager, so subscribers are not tied to one
// manager object.
ShopEvents& Events() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<ShopEvents>();
}

InventoryManager* Inventory() {
    return InventoryManager::Instance();
}

// The stable sort keeps entries with equal order values in catalogue order.
void SortByOrder(ShopManager::EntryList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const ShopManager::EntryPtr& a, const ShopManager::EntryPtr& b) { return a->order < b->order; });
}

}  // namespace

CorvaneGames::Pellmark::Event<const std::string&>& ShopManager::ItemUnlocked() {
    return Events().itemUnlocked;
}

CorvaneGames::Pellmark::Event<ShopItemCategory, const std::string&>& ShopManager::ItemSelected() {
    return Events().itemSelected;
}

void ShopManager::DescribeFields(Engine::FieldTableBuilder<ShopManager>& t) {
    t.Field("defaultWeaponId", &ShopManager::defaultWeaponId);
    t.Field("defaultArrowId", &ShopManager::defaultArrowId);
    t.Field("defaultArmorId", &ShopManager::defaultArmorId);
    t.Field("defaultBowId", &ShopManager::defaultBowId);
    t.Field("defaultCoinId", &ShopManager::defaultCoinId);
    t.Field("shopEntries", &ShopManager::shopEntries);
}

void ShopManager::Awake() {
    EnsureCatalogue();
}

// Fills the default ids and entries from the shipped asset, but only when the manager has no
// entries. A manager with entries of its own keeps its own default ids as well; the two sources
// are never mixed.
void ShopManager::EnsureCatalogue() {
    if (catalogueChecked_)
        return;
    // Set before the load, so a missing asset is logged once and not tried again.
    catalogueChecked_ = true;
    if (!shopEntries.empty())
        return;
    // A manager placed without a catalogue of its own (or made on first use) sells the shipped one.
    std::shared_ptr<Models::ShopCatalogue> shipped =
        Engine::Resources::Load<Models::ShopCatalogue>(Models::ShopCatalogue::kResourcePath);
    if (shipped == nullptr) {
        Engine::Log::Error(std::string("[Shop Manager] ") + Models::ShopCatalogue::kResourcePath +
                           " is missing; the shop has no entries");
        return;
    }
    defaultWeaponId = shipped->defaultWeaponId;
    defaultArrowId = shipped->defaultArrowId;
    defaultArmorId = shipped->defaultArmorId;
    defaultBowId = shipped->defaultBowId;
    defaultCoinId = shipped->defaultCoinId;
    shopEntries = shipped->shopEntries;
}

void ShopManager::EnsureEntries() {
    EnsureCatalogue();
    if (entriesBuilt_)
        return;
    entriesBuilt_ = true;
    entries_.clear();
    // The entries handed out are the catalogue's own records (shopEntries is not resized after this), so a
    // change made through any list or search shows in the catalogue too. They live as long as the manager.
    anchor_ = std::make_shared<int>(0);
    // Indexes the entries by key in catalogue order. With a repeated key the first entry wins, and
    // the later one is reached by neither Find nor the lists.
    for (Models::ShopEntry& entry : shopEntries) {
        bool repeated = false;
        for (const auto& known : entries_) repeated = repeated || known.first == entry.key;
        if (repeated) {
            Engine::Log::Warning("[Shop Manager] the catalogue lists \"" + entry.key + "\" twice; the first entry stands");
            continue;
        }
        // This pointer shares anchor_'s count but points into shopEntries. Holding it does not
        // keep the record alive, and adding to or removing from shopEntries could leave it
        // pointing at freed or moved data.
        entries_.emplace_back(entry.key, EntryPtr(anchor_, &entry.value));
    }
}

// Rebuilds the lists and chains from scratch, so a repeated call leaves no duplicates, then checks
// the defaults and, on a first start, grants and equips them. The lists are already filled when a
// missing arrow, armour or bow default makes it throw.
void ShopManager::Initialize() {
    EnsureEntries();
    weaponItemList.clear();
    armorItemList.clear();
    arrowItemList.clear();
    gachaItemList.clear();
    coinItemList.clear();
    weaponLockedItemList.clear();
    armorLockedItemList.clear();
    arrowLockedItemList.clear();

    // The split follows the item's kind, not the entry's category.
    for (const auto& [id, entry] : entries_) {
        const std::shared_ptr<Models::ItemData>& item = entry->item;
        // An entry without an item goes into no list, though Find still returns it.
        if (item == nullptr)
            continue;
        if (std::dynamic_pointer_cast<Models::WeaponItem>(item) != nullptr) {
            weaponItemList.push_back(entry);
        } else if (std::dynamic_pointer_cast<Models::ArmorItem>(item) != nullptr) {
            armorItemList.push_back(entry);
        } else if (std::dynamic_pointer_cast<Models::ArrowItem>(item) != nullptr) {
            arrowItemList.push_back(entry);
        } else if (std::dynamic_pointer_cast<Models::CoinItem>(item) != nullptr) {
            coinItemList.push_back(entry);
        }
        // Also reached by an item of none of the four kinds, which goes into no list.
        item->CanBuy = false;
    }
    // Sorting has to come before BuildChain, which numbers the steps in list order.
    SortByOrder(weaponItemList);
    SortByOrder(armorItemList);
    SortByOrder(arrowItemList);
    SortByOrder(coinItemList);

    BuildChain(weaponItemList, weaponLockedItemList, Models::PlayerData::WeaponUnlockedCount());
    BuildChain(armorItemList, armorLockedItemList, Models::PlayerData::ArmorUnlockedCount());
    BuildChain(arrowItemList, arrowLockedItemList, Models::PlayerData::ArrowUnlockedCount());

    EntryPtr arrow = Find(defaultArrowId);
    EntryPtr armor = Find(defaultArmorId);
    EntryPtr bow = Find(defaultBowId);
    EntryPtr coin = Find(defaultCoinId);
    // The coin default is optional and is tested again before it is selected.
    if (arrow == nullptr || armor == nullptr || bow == nullptr)
        throw ShopInitializationError("[Shop Manager] Default item is invalid! Initialization failed...");

    // The defaults were granted at an earlier start.
    if (IsUnlocked(defaultArrowId))
        return;

    // Owning the default arrow is what makes later starts return above, so these grants happen
    // once and a player's own selection is not overwritten at each launch.
    if (InventoryManager* inventory = Inventory()) {
        inventory->AddItem(defaultArrowId, 1);
        inventory->AddItem(defaultBowId, 1);
        inventory->AddItem(defaultArmorId, 1);
    }
    // Each default goes to the page its entry names, so a wrong category in the catalogue would
    // equip it on the wrong page.
    SetSelected(armor->category, defaultArmorId);
    SetSelected(arrow->category, defaultArrowId);
    SetSelected(bow->category, defaultBowId);
    if (coin != nullptr)
        SetSelected(coin->category, defaultCoinId);
}

// Rebuilds the bow chain with the present unlocked count. The chain has to be cleared first,
// because BuildChain appends and also looks at the steps already there.
void ShopManager::AddLockedWeaponItemInit() {
    weaponLockedItemList.clear();
    BuildChain(weaponItemList, weaponLockedItemList, Models::PlayerData::WeaponUnlockedCount());
}

void ShopManager::AddLockedArmorItemInit() {
    armorLockedItemList.clear();
    BuildChain(armorItemList, armorLockedItemList, Models::PlayerData::ArmorUnlockedCount());
}

// Turns the level-gated entries of a sorted list into chain steps and marks the one at position
// storedCount as unlockable. With showLevelId values 0, 3, 5 and 8 and a count of 2, the first
// entry is skipped, the others take positions 0, 1 and 2, and the entry at 8 is marked. A count
// equal to or above the number of steps marks none.
void ShopManager::BuildChain(const EntryList& list, Chain& chain, int storedCount) {
    int position = 0;
    for (const EntryPtr& entry : list) {
        // An entry whose showLevelId has been set to 0 since the last build drops out here, and
        // those behind it move up a position.
        if (entry->showLevelId < 1)
            continue;
        Models::LockShopItemwAdsModel step;
        step.itemId = entry->item != nullptr ? entry->item->Id() : std::string();
        step.item = entry->item;
        step.isUnlocked = false;
        // Steps start with one video needed and none counted, whatever rewardAdCount the entry
        // holds.
        step.unlockAdCount = 1;
        step.currentAdCount = 0;
        // Within one run a single position can equal storedCount, so this matters only for a chain
        // that already held steps.
        const bool anyUnlockable =
            std::any_of(chain.begin(), chain.end(), [](const auto& s) { return s.isUnlockable; });
        step.isUnlockable = position == storedCount && !anyUnlockable;
        chain.push_back(std::move(step));
        ++position;
    }
}

// Compares the key written in the catalogue, not the item's own id. It returns the shared entry,
// so a change to it is seen by the lists too.
ShopManager::EntryPtr ShopManager::Find(std::string_view itemId) {
    EnsureEntries();
    for (const auto& [id, entry] : entries_) {
        if (id == itemId)
            return entry;
    }
    return nullptr;
}

// Looks only at the kind lists, so it finds nothing before Initialize. An empty predicate accepts
// each entry. Results are ordered by showLevelId; ties keep the order of the lists below and,
// within a list, that list's own order.
ShopManager::EntryList ShopManager::Search(const std::function<bool(const ShopItemModel&)>& predicate) {
    EntryList found;
    for (const EntryList* list : {&weaponItemList, &armorItemList, &arrowItemList, &gachaItemList, &coinItemList}) {
        for (const EntryPtr& entry : *list) {
            if (!predicate || predicate(*entry))
                found.push_back(entry);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const EntryPtr& a, const EntryPtr& b) { return a->showLevelId < b->showLevelId; });
    return found;
}

// Unlocked means that the inventory holds at least one; without an inventory everything reads as
// locked.
bool ShopManager::IsUnlocked(std::string_view itemId) const {
    const InventoryManager* inventory = Inventory();
    return inventory != nullptr && inventory->GetQuantity(itemId) > 0;
}

bool ShopManager::IsSelected(ShopItemCategory category, std::string_view itemId) const {
    switch (category) {
        case ShopItemCategory::Arrow:
            return itemId == Models::PlayerData::SelectedArrow();
        case ShopItemCategory::Armor:
            return itemId == Models::PlayerData::SelectedArmor();
        case ShopItemCategory::Bow:
            return itemId == Models::PlayerData::SelectedGun();
        // Coin entries have no stored selection, so they never read as selected.
        default:
            return false;
    }
}

// Needs both enough coins, where an exact match is enough, and the CanBuy flag. Initialize clears
// that flag, so an entry fails here until something sets it again.
bool ShopManager::CanCoverCost(std::string_view itemId) {
    EntryPtr entry = Find(itemId);
    if (entry == nullptr)
        return false;
    const InventoryManager* inventory = Inventory();
    const int coins = inventory != nullptr ? inventory->GetCoin() : 0;
    return coins >= entry->cost && entry->item != nullptr && entry->item->CanBuy;
}

// Takes the coins and returns the entry, but grants nothing; the caller still has to unlock the
// item. It compares only the cost, while the CanBuy test belongs to CanCoverCost. A refusal
// returns false with a null entry and leaves the balance unchanged.
std::pair<bool, ShopManager::EntryPtr> ShopManager::BuyItem(std::string_view itemId) {
    Engine::Log::Info("<BUYITEM> Value ITEM :  " + std::string(itemId));
    EntryPtr entry = Find(itemId);
    if (entry == nullptr)
        return {false, nullptr};
    Engine::Log::Info("<BUYITEM> Shop ITEM :  " + (entry->item != nullptr ? entry->item->Id() : std::string()));
    InventoryManager* inventory = Inventory();
    if (inventory == nullptr || inventory->GetCoin() < entry->cost)
        return {false, nullptr};
    // The coins go first, so the top bar reads the balance after the purchase.
    inventory->RemoveCoin(entry->cost);
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
        topBar->Money.SetValue(inventory->GetCoin());
    return {true, entry};
}

// The item is added before the event, so handlers already find it owned. Without an inventory
// nothing is added, but the event is still raised.
void ShopManager::UnlockItem(const std::string& itemId) {
    if (InventoryManager* inventory = Inventory())
        inventory->AddItem(itemId, 1);
    ItemUnlocked().Raise(itemId);
}

// Returns the equipped entry of a page. A saved id that the catalogue does not hold is replaced by
// a default, and the replacement is stored, so a read can change PlayerData. The repair bypasses
// SetSelected, so it raises no event and does not refresh the bow's stats.
ShopManager::EntryPtr ShopManager::GetSelectedItem(ShopItemCategory category) {
    std::string id;
    switch (category) {
        case ShopItemCategory::Arrow:
            id = Models::PlayerData::SelectedArrow();
            if (Find(id) == nullptr) {
                id = defaultArrowId;
                Models::PlayerData::SetSelectedArrow(id);
            }
            break;
        case ShopItemCategory::Armor:
            // The armour page repairs to the fixed default id, not to the editor's default.
            id = Models::PlayerData::SelectedArmor();
            if (Find(id) == nullptr) {
                id = kDefaultArmorRepairId;
                Models::PlayerData::SetSelectedArmor(id);
            }
            break;
        case ShopItemCategory::Bow:
            id = Models::PlayerData::SelectedGun();
            if (Find(id) == nullptr) {
                id = defaultBowId;
                Models::PlayerData::SetSelectedGun(id);
            }
            break;
        default:
            // The coin page has no selection; this id gives null unless the catalogue has an entry
            // with the key "0".
            id = "0";
            break;
    }
    return Find(id);
}

std::shared_ptr<Models::ItemData> ShopManager::GetSelectedPreview(std::string_view itemId) {
    EntryPtr entry = Find(itemId);
    return entry != nullptr ? entry->item : nullptr;
}

// Stores the equipped id and passes on what depends on it. Armour and bows raise ItemSelected
// after the store, so handlers read the new selection; arrows raise no event and update the player
// rig directly. Coin entries have no effect.
void ShopManager::SetSelected(ShopItemCategory category, const std::string& itemId) {
    switch (category) {
        case ShopItemCategory::Arrow: {
            Models::PlayerData::SetSelectedArrow(itemId);
            EntryPtr entry = Find(itemId);
            auto arrow = entry != nullptr ? std::dynamic_pointer_cast<Models::ArrowItem>(entry->item) : nullptr;
            // The id is already stored at this point; only the rig keeps its former bullet.
            if (arrow == nullptr) {
                Engine::Log::Info("Not Selected - Shopt Item Category-Arrow");
                return;
            }
            // The player rig, when the scene has one, shoots the equipped kind from now on.
            if (PlayerController* rig = Utilities::FindManager<PlayerController>())
                rig->CurrentBullet = arrow->Bullet;
            return;
        }
        case ShopItemCategory::Armor:
            Models::PlayerData::SetSelectedArmor(itemId);
            ItemSelected().Raise(ShopItemCategory::Armor, itemId);
            return;
        case ShopItemCategory::Bow: {
            Models::PlayerData::SetSelectedGun(itemId);
            EntryPtr entry = Find(itemId);
            // The bow's stats are copied into PlayerData before the event, so handlers see them
            // together with the new id. If the id names no weapon, the earlier stats stay and the
            // event is still raised.
            if (auto bow = entry != nullptr ? std::dynamic_pointer_cast<Models::WeaponItem>(entry->item) : nullptr) {
                Models::PlayerData::SetGunStability(bow->gunStability);
                Models::PlayerData::SetGunDamage(bow->gunDamege);
                Models::PlayerData::SetGunAmmo(bow->gunAmmo);
            }
            ItemSelected().Raise(ShopItemCategory::Bow, itemId);
            return;
        }
        default:
            return;
    }
}

}  // namespace Managers
