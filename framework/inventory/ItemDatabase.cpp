/*
 * Keeps a flat list of the item table's usable items beside the configuration it came from. Build
 * fills both in the shared DatabaseState; GetItems and Filter then read the list, while
 * FindInTable asks the configuration each time. Before Build has run, the list is empty and
 * lookups find nothing.
 */
#include "framework/inventory/ItemDatabase.h"

#include <set>

#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"
#include "framework/modules/QZUtility.h"
#include "framework/runtime/LoadTimeEntries.h"

namespace CorvaneGames::Pellmark {
namespace {

struct DatabaseState {
    bool built = false;
    std::shared_ptr<FendrelConfig> config;
    std::vector<std::shared_ptr<Item>> items;
};

DatabaseState& State() { return FrameworkScope::Get<DatabaseState>(); }

}  // namespace

void ItemDatabase::Build() {
    DatabaseState& state = State();
    if (state.built) return;
    // Set before the load, so a missing asset is reported once and later calls do not try again.
    state.built = true;
    state.config = QZUtility::LoadConfig<FendrelConfig>();
    if (state.config == nullptr) {
        Engine::Log::Error("ItemDatabase : \"Config/FendrelConfig\" is missing; the item list stays empty");
        return;
    }
    std::set<std::string, std::less<>> seen;
    for (const ItemTableEntry& entry : state.config->itemDatabase) {
        // The key is recorded before the item is checked, so an entry without an item still claims
        // its key. With ("a", none) followed by ("a", X), nothing is listed for "a", which agrees
        // with FindItem.
        if (!seen.insert(entry.key).second || entry.value == nullptr) continue;
        state.items.push_back(entry.value);
    }
}

void ItemDatabase::RegisterLoadTimeEntries() {
    LoadTimeEntries::Register(LoadStage::BeforeFirstScene, "ItemDatabase", &ItemDatabase::Build,
                              LoadOrder::kItemDatabase);
}

std::shared_ptr<FendrelConfig> ItemDatabase::Config() { return State().config; }

const std::vector<std::shared_ptr<Item>>& ItemDatabase::GetItems() { return State().items; }

std::vector<std::shared_ptr<Item>> ItemDatabase::Filter(const std::function<bool(const Item&)>& predicate) {
    std::vector<std::shared_ptr<Item>> found;
    for (const std::shared_ptr<Item>& item : GetItems()) {
        // An empty predicate accepts everything. The dereference relies on Build having left out
        // entries without an item.
        if (!predicate || predicate(*item)) found.push_back(item);
    }
    return found;
}

std::shared_ptr<Item> ItemDatabase::FindInTable(std::string_view id) {
    const std::shared_ptr<FendrelConfig>& config = State().config;
    return config != nullptr ? config->FindItem(id) : nullptr;
}

// Reached from Find when the id exists but its item fails the cast, so a wrong kind is told apart
// from an unknown id, which gives null.
void ItemDatabase::ThrowTypeError(const Item& item, std::string_view requestedKind) {
    throw ItemTypeError("The item \"" + item.Id() + "\" is a " + std::string(item.TypeName()) + ", not a " +
                        std::string(requestedKind));
}

}  // namespace CorvaneGames::Pellmark
