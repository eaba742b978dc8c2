#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/localization/Locale.h"
#include "engine/localization/SharedTableData.h"

namespace Engine {

// The text of one key in one locale's table.
struct StringTableEntry {
    std::uint64_t keyId = 0;
    std::string key;
    std::string localizedValue;
};

// The texts of one string-table collection in one locale. Keys live in the collection's shared data; a
// table holds entries only for the keys translated into its locale.
class StringTable {
public:
    StringTable(std::shared_ptr<SharedTableData> sharedData, LocaleIdentifier locale);

    const std::string& TableCollectionName() const { return sharedData_->TableCollectionName(); }
    const LocaleIdentifier& LocaleId() const { return locale_; }
    const std::shared_ptr<SharedTableData>& SharedData() const { return sharedData_; }

    // Null when the key is unknown or has no text in this locale.
    const StringTableEntry* GetEntry(std::string_view key) const;
    const StringTableEntry* GetEntry(std::uint64_t keyId) const;
    // Sets the text of `key`, adding the key to the shared data when it is new.
    const StringTableEntry& AddEntry(std::string_view key, std::string localizedValue);
    bool RemoveEntry(std::string_view key);
    std::size_t Count() const { return entries_.size(); }

private:
    std::shared_ptr<SharedTableData> sharedData_;
    LocaleIdentifier locale_;
    std::map<std::uint64_t, StringTableEntry> entries_;
};

}  // namespace Engine
