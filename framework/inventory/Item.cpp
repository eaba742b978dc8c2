/*
 * Makes items at run time without an asset document, and describes an item as text.
 */
#include "framework/inventory/Item.h"

#include "engine/util/Format.h"

namespace CorvaneGames::Pellmark {

std::shared_ptr<Item> Item::Create(std::string id, std::string title, bool consumable, int maxQuantity) {
    auto item = Engine::Asset::Create<Item>();
    item->id_ = std::move(id);
    item->title_ = std::move(title);
    item->consumable_ = consumable;
    item->maxQuantity_ = maxQuantity;
    return item;
}

std::string Item::ToString() const {
    // The cap comes from the virtual MaxQuantity(), not from maxQuantity_, so a derived kind that
    // computes its cap shows the computed value.
    return Engine::Format("Item id: {0}\nTitle: {1}\nConsumable: {2}\nMaxQuantity: {3}", id_, title_, consumable_,
                          MaxQuantity());
}

}  // namespace CorvaneGames::Pellmark
