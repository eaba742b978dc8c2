#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/inventory/FendrelConfig.h"
#include "framework/inventory/Item.h"

namespace CorvaneGames::Pellmark {

// An item found under an id is not of the kind it was asked as.
class ItemTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The read-only view of the inventory's item table (FendrelConfig::itemDatabase). The item list is built
// once per session by the load-time entry, before the first scene; later changes of the table show in Find
// (which reads the table) but not in GetItems or Filter (which read the list).
class ItemDatabase {
public:
    // The load-time entry: loads "Config/FendrelConfig" and lists the table's items in table order (an id
    // that names no item, or repeats, adds nothing). Runs once; later calls do nothing. Without the asset
    // the list stays empty.
    static void Build();
    // Registers Build to run before the first scene, in the item database's slot.
    static void RegisterLoadTimeEntries();

    // The configuration the list was built from; none before Build or without the asset.
    static std::shared_ptr<FendrelConfig> Config();

    // The built list itself (callers must not change it).
    static const std::vector<std::shared_ptr<Item>>& GetItems();

    // A new list of every item for which the predicate holds (all without one), in list order.
    static std::vector<std::shared_ptr<Item>> Filter(const std::function<bool(const Item&)>& predicate = {});

    // The items of kind TItem (others skipped), then filtered as above.
    template <class TItem>
        requires std::is_base_of_v<Item, TItem>
    static std::vector<std::shared_ptr<TItem>> Filter(const std::function<bool(const TItem&)>& predicate = {}) {
        std::vector<std::shared_ptr<TItem>> found;
        for (const std::shared_ptr<Item>& item : GetItems()) {
            std::shared_ptr<TItem> typed = std::dynamic_pointer_cast<TItem>(item);
            if (typed != nullptr && (!predicate || predicate(*typed))) found.push_back(std::move(typed));
        }
        return found;
    }

    // The table's item under `id` as TItem; none when the id is not in the table. Throws ItemTypeError when
    // the item is of another kind.
    template <class TItem = Item>
        requires std::is_base_of_v<Item, TItem>
    static std::shared_ptr<TItem> Find(std::string_view id) {
        std::shared_ptr<Item> item = FindInTable(id);
        if (item == nullptr) return nullptr;
        std::shared_ptr<TItem> typed = std::dynamic_pointer_cast<TItem>(item);
        if (typed == nullptr) ThrowTypeError(*item, TItem::kTypeName);
        return typed;
    }

private:
    static std::shared_ptr<Item> FindInTable(std::string_view id);
    [[noreturn]] static void ThrowTypeError(const Item& item, std::string_view requestedKind);
};

}  // namespace CorvaneGames::Pellmark
