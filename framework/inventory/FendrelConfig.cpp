/*
 * Looks up and edits the item table by key, and reports doubtful entries when the asset is read.
 * Lookup, replacement and the load check all treat the first entry with a key as the one that
 * counts.
 */
#include "framework/inventory/FendrelConfig.h"

#include <set>

#include "engine/assets/FieldReadContext.h"

namespace CorvaneGames::Pellmark {

std::shared_ptr<Item> FendrelConfig::FindItem(std::string_view id) const {
    for (const ItemTableEntry& entry : itemDatabase) {
        // The search ends at the first matching key even if that entry names no item, so a later
        // entry with the same key is not reached.
        if (entry.key == id) return entry.value;
    }
    return nullptr;
}

void FendrelConfig::SetItem(std::string id, std::shared_ptr<Item> item) {
    for (ItemTableEntry& entry : itemDatabase) {
        if (entry.key == id) {
            entry.value = std::move(item);
            return;
        }
    }
    itemDatabase.push_back({std::move(id), std::move(item)});
}

bool FendrelConfig::ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) {
    if (!ModuleConfig::ReadDocument(document, context)) return false;
    std::set<std::string, std::less<>> seen;
    auto fieldsScope = context.Key("fields");
    auto tableScope = context.Key("itemDatabase");
    for (size_t i = 0; i < itemDatabase.size(); ++i) {
        auto entryScope = context.Index(i);
        const ItemTableEntry& entry = itemDatabase[i];
        // These entries only cause warnings and stay in the list. A repeated key that also names
        // no item gets just the first warning.
        if (!seen.insert(entry.key).second) {
            context.Warning("the item id \"" + entry.key + "\" is already in the table; its first entry stands");
        } else if (entry.value == nullptr) {
            context.Warning("the item id \"" + entry.key + "\" names no item and is not in the table");
        }
    }
    return true;
}

}  // namespace CorvaneGames::Pellmark
