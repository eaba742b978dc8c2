#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/StringTable.h"

namespace Engine {

class LocalizationSettings;

// A component's reference to a string-table collection by name. It resolves to the collection's table in
// the selected locale of the current runtime, and calls its TableChanged handlers with the new table when
// the selected locale changes or the table for the selected locale becomes available (null when the
// collection has no table for the new locale). Copies copy the reference, not the handlers.
class LocalizedStringTable {
public:
    using TableChangedFn = std::function<void(StringTable* table)>;

    LocalizedStringTable() = default;
    explicit LocalizedStringTable(std::string tableCollectionName);
    LocalizedStringTable(const LocalizedStringTable& other);
    LocalizedStringTable& operator=(const LocalizedStringTable& other);
    ~LocalizedStringTable();

    const std::string& TableReference() const { return tableCollectionName_; }
    void SetTableReference(std::string tableCollectionName);
    bool IsEmpty() const { return tableCollectionName_.empty(); }

    // The table of the selected locale, loaded when needed; null when there is none (or no runtime).
    StringTable* GetTable() const;

    int AddTableChanged(TableChangedFn handler);
    void RemoveTableChanged(int token);

private:
    void Subscribe();
    void Unsubscribe();
    void Notify(StringTable* table);

    std::string tableCollectionName_;
    std::vector<std::pair<int, TableChangedFn>> handlers_;
    int nextToken_ = 1;
    LocalizationSettings* settings_ = nullptr;
    std::weak_ptr<const void> settingsLifetime_;
    int localeToken_ = 0;
    int tableToken_ = 0;
};

}  // namespace Engine
