#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/StringTable.h"

namespace Engine {

class LocalizationSettings;

// Every string table the runtime knows, by collection name and locale. Tables are built in code and added,
// or loaded from a collection asset: a JSON file under the assets folder,
//
//   { "type": "StringTableCollection", "name": "GameTexts", "locales": ["en", "tr"],
//     "entries": [ { "key": "Level", "id": 1, "texts": { "en": "Level", "tr": "Seviye" } } ] }
//
// ("locales" and "id" are optional). Asking for a collection that is not known yet loads
// "Localization/<name>" once. A malformed file is logged with its path and the JSON location; the entries
// that were readable still load.
class StringTableDatabase {
public:
    using TableAddedFn = std::function<void(StringTable& table)>;

    explicit StringTableDatabase(LocalizationSettings& settings);

    // Folder that resource paths are relative to (the runtime's assets folder).
    void SetAssetsRoot(std::string root) { assetsRoot_ = std::move(root); }
    const std::string& AssetsRoot() const { return assetsRoot_; }

    // Registers a table, replacing the one of the same collection and locale. Every table of a collection
    // must share one SharedTableData; a table with other shared data is refused (logged, false).
    bool AddTable(std::shared_ptr<StringTable> table);
    // The table of `collection` in `locale` (case-insensitive code), or null.
    StringTable* GetTable(std::string_view collection, const LocaleIdentifier& locale);
    // The table of `collection` in the selected locale, or null.
    StringTable* GetTable(std::string_view collection);
    std::shared_ptr<SharedTableData> GetSharedTableData(std::string_view collection);

    // Loads "<assets root>/<resourcePath>.json". A missing file gives false without a log line.
    bool LoadCollection(std::string_view resourcePath);
    // Reads a collection from JSON text; `sourceName` names it in error lines.
    bool LoadCollectionJson(std::string_view jsonText, std::string_view sourceName);

    // Called after every AddTable (also from loading); the token removes it.
    int AddTableAdded(TableAddedFn handler);
    void RemoveTableAdded(int token);

private:
    struct Collection {
        std::shared_ptr<SharedTableData> sharedData;
        std::vector<std::shared_ptr<StringTable>> tables;
    };
    Collection* FindCollection(std::string_view name);

    LocalizationSettings& settings_;
    std::string assetsRoot_;
    std::map<std::string, Collection, std::less<>> collections_;
    std::set<std::string, std::less<>> loadAttempted_;
    std::vector<std::pair<int, TableAddedFn>> tableAdded_;
    int nextToken_ = 1;
};

}  // namespace Engine
