/*
 * Finds a text in two steps, key to id through the shared data and id to entry in this locale's
 * own map, so all tables over the same shared data agree on ids.
 */
#include "engine/localization/StringTable.h"

#include <stdexcept>

namespace Engine {

StringTable::StringTable(std::shared_ptr<SharedTableData> sharedData, LocaleIdentifier locale)
    : sharedData_(std::move(sharedData)), locale_(std::move(locale)) {
    if (!sharedData_) {
        throw std::invalid_argument("StringTable needs shared table data");
    }
}

const StringTableEntry* StringTable::GetEntry(std::string_view key) const {
    const SharedTableEntry* shared = sharedData_->GetEntry(key);
    return shared == nullptr ? nullptr : GetEntry(shared->id);
}

const StringTableEntry* StringTable::GetEntry(std::uint64_t keyId) const {
    const auto it = entries_.find(keyId);
    return it == entries_.end() ? nullptr : &it->second;
}

// An entry already present is overwritten. Map nodes do not move, so the returned reference
// survives later additions.
const StringTableEntry& StringTable::AddEntry(std::string_view key, std::string localizedValue) {
    const std::uint64_t id = sharedData_->AddKey(key);
    StringTableEntry& entry = entries_[id];
    entry.keyId = id;
    entry.key = std::string(key);
    entry.localizedValue = std::move(localizedValue);
    return entry;
}

// The key and its id stay in the shared data, where other locales may still use them.
bool StringTable::RemoveEntry(std::string_view key) {
    const SharedTableEntry* shared = sharedData_->GetEntry(key);
    return shared != nullptr && entries_.erase(shared->id) > 0;
}

}  // namespace Engine
