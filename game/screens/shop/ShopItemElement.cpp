/*
 * Fills one shop page from an entry. Set shows an offered entry and derives the video badge from
 * the item's rewardValue and the shop's unlock state, and the owned mark from the inventory.
 * SetLock is the alternative for an entry still behind its chain step and takes the picture from
 * the link instead.
 */
#include "game/screens/shop/ShopItemElement.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"

namespace Views {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ItemElement>(),
                                           Engine::ComponentRegistry::Register<ShopItemElement>(), true);

void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

}  // namespace

void ShopItemElement::DescribeFields(Engine::FieldTableBuilder<ShopItemElement>& t) {
    ItemElement::DescribeFields(t.Base<ItemElement>());
    t.Field("rewardObj", &ShopItemElement::rewardObj);
    t.Field("sValueCount", &ShopItemElement::sValueCount);
    t.Field("dValueCount", &ShopItemElement::dValueCount);
    t.Field("check", &ShopItemElement::check);
}

void ShopItemElement::Set(const std::shared_ptr<Models::ShopItemModel>& entry) {
    // Stored before the check, so a null entry clears Model() while the widgets keep what they
    // last showed.
    model_ = entry;
    if (entry == nullptr || entry->item == nullptr)
        return;
    const std::string& id = entry->item->Id();
    if (Engine::UI::Image* picture = thumbnail.Get())
        picture->SetSprite(entry->item->thumbnail);
    const int needed = entry->item->rewardValue;
    if (needed == 0) {
        SetShown(rewardObj.Get(), false);
    } else if (needed > 0) {
        Managers::ShopManager* shop = Managers::ShopManager::Instance();
        // Without a shop manager the item counts as locked and the badge stays visible.
        SetShown(rewardObj.Get(), shop == nullptr || !shop->IsUnlocked(id));
        if (Engine::UI::RichText* label = sValueCount.Get())
            label->SetText(std::to_string(needed));
        // The slash belongs to this label: with 3 videos needed and 1 watched, sValueCount reads
        // "3" and dValueCount reads "1/".
        if (Engine::UI::RichText* label = dValueCount.Get())
            label->SetText(std::to_string(entry->rewardAdCount) + "/");
    }
    Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
    // Without an inventory manager nothing counts as owned, so the mark is hidden.
    if (Engine::UI::Image* mark = check.Get())
        mark->gameObject().SetActive(inventory != nullptr && inventory->CheckInventory(id));
}

void ShopItemElement::SetLock(const std::shared_ptr<Models::ShopItemModel>& /*entry*/,
                              const Models::LockShopItemwAdsModel& link) {
    SetShown(rewardObj.Get(), false);
    // A link without an item clears the sprite name instead of keeping the previous picture.
    if (Engine::UI::Image* picture = thumbnail.Get())
        picture->SetSprite(link.item != nullptr ? link.item->thumbnail : std::string());
}

}  // namespace Views
