/*
 * Keeps string tables grouped by collection name and fills them from code or from JSON. A lookup
 * of an unknown collection tries its file once, and loadAttempted_ remembers the name so that a
 * missing file is not searched for again. Loading gathers the tables of a file first and then
 * passes them to AddTable, which checks the shared key data and calls the handlers. The tables of
 * a collection point at one SharedTableData, so a second load under the same name extends the keys
 * and texts in place.
 */
#include "engine/localization/StringTableDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr std::string_view kCollectionType = "StringTableCollection";
constexpr std::string_view kCollectionFolder = "Localization/";

// Builds "source: path: message", for example "Localization/GameTexts.json: $.name: expected
// non-empty string". The path part is left out for faults of the file as a whole.
void ReportError(std::string_view source, std::string_view jsonPath, std::string_view message) {
    std::string line(source);
    line += ": ";
    if (!jsonPath.empty()) {
        line += jsonPath;
        line += ": ";
    }
    line += message;
    Log::Error(line);
}

}  // namespace

StringTableDatabase::StringTableDatabase(LocalizationSettings& settings) : settings_(settings) {}

// The map compares with std::less<>, so a string_view is looked up without building a string. Map
// nodes stay put, so the pointer remains valid while other collections are added.
StringTableDatabase::Collection* StringTableDatabase::FindCollection(std::string_view name) {
    const auto it = collections_.find(name);
    return it == collections_.end() ? nullptr : &it->second;
}

bool StringTableDatabase::AddTable(std::shared_ptr<StringTable> table) {
    if (!table) {
        return false;
    }
    const std::string& name = table->TableCollectionName();
    Collection* collection = FindCollection(name);
    if (collection == nullptr) {
        // The first table of a collection decides its shared data; later tables must point at the
        // same object, not merely hold equal keys.
        collection = &collections_[name];
        collection->sharedData = table->SharedData();
    } else if (collection->sharedData != table->SharedData()) {
        Log::Error("String table \"" + name + "\" (" + table->LocaleId().code +
                   ") does not share the collection's key data; not added");
        return false;
    }
    auto& tables = collection->tables;
    // At most one table per locale: a table for "EN" takes the slot of one for "en" and keeps its
    // position in the list.
    const auto same = std::find_if(tables.begin(), tables.end(), [&](const auto& t) {
        return SameLocaleCode(t->LocaleId().code, table->LocaleId().code);
    });
    if (same != tables.end()) {
        *same = table;
    } else {
        tables.push_back(table);
    }
    // A handler may remove itself or another one; a removed handler is not called.
    const auto snapshot = tableAdded_;
    // The loop walks the copy because a handler may change tableAdded_, and looks each token up in
    // the live list to notice removals. Handlers added during the loop are first called for the
    // next table.
    for (const auto& [token, handler] : snapshot) {
        const bool attached = std::any_of(tableAdded_.begin(), tableAdded_.end(),
                                          [token = token](const auto& entry) { return entry.first == token; });
        if (attached && handler) {
            handler(*table);
        }
    }
    return true;
}

// The pointer is borrowed from the collection's shared_ptr: replacing the table through AddTable
// can end its life, so callers should not keep it across loads.
StringTable* StringTableDatabase::GetTable(std::string_view collectionName, const LocaleIdentifier& locale) {
    Collection* collection = FindCollection(collectionName);
    // With no assets root set nothing is recorded as tried, so the same name can still load once a
    // root is given.
    if (collection == nullptr && !assetsRoot_.empty() && loadAttempted_.count(collectionName) == 0) {
        loadAttempted_.emplace(collectionName);
        LoadCollection(std::string(kCollectionFolder) + std::string(collectionName));
        // Looked up again because the file registers its tables under its own "name" field, which
        // need not equal the requested name.
        collection = FindCollection(collectionName);
    }
    if (collection == nullptr) {
        return nullptr;
    }
    for (const auto& table : collection->tables) {
        if (SameLocaleCode(table->LocaleId().code, locale.code)) {
            return table.get();
        }
    }
    return nullptr;
}

StringTable* StringTableDatabase::GetTable(std::string_view collectionName) {
    // The collection is loaded first: its file may name the locales the selection is made from.
    if (FindCollection(collectionName) == nullptr && !assetsRoot_.empty() &&
        loadAttempted_.count(collectionName) == 0) {
        // Recorded here too, so the two-argument overload called below does not try the file a
        // second time.
        loadAttempted_.emplace(collectionName);
        LoadCollection(std::string(kCollectionFolder) + std::string(collectionName));
    }
    const Locale* selected = settings_.SelectedLocale();
    return selected == nullptr ? nullptr : GetTable(collectionName, selected->identifier);
}

// Does not load anything: a collection that was not loaded or added before gives null.
std::shared_ptr<SharedTableData> StringTableDatabase::GetSharedTableData(std::string_view collectionName) {
    Collection* collection = FindCollection(collectionName);
    return collection == nullptr ? nullptr : collection->sharedData;
}

int StringTableDatabase::AddTableAdded(TableAddedFn handler) {
    // Tokens count up and are not handed out again, so an old token cannot remove a newer handler.
    const int token = nextToken_++;
    tableAdded_.emplace_back(token, std::move(handler));
    return token;
}

void StringTableDatabase::RemoveTableAdded(int token) {
    std::erase_if(tableAdded_, [token](const auto& entry) { return entry.first == token; });
}

// An explicit call reads the file each time, whether or not a lookup has tried it before.
bool StringTableDatabase::LoadCollection(std::string_view resourcePath) {
    const std::string relative = std::string(resourcePath) + ".json";
    const std::filesystem::path file = std::filesystem::path(assetsRoot_) / relative;
    // The overload with an error code reports a missing or unreachable file as false instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ReportError(relative, "", "cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadCollectionJson(text.str(), relative);
}

// Only an unreadable root, type or name makes the load fail. Later faults are logged and skipped
// one by one, so the result is true even when some entries were refused.
bool StringTableDatabase::LoadCollectionJson(std::string_view jsonText, std::string_view sourceName) {
    // With exceptions turned off, a syntax error yields a discarded value, which is tested next.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        ReportError(sourceName, "", "not valid JSON");
        return false;
    }
    if (!root.is_object()) {
        ReportError(sourceName, "$", "expected object");
        return false;
    }
    const auto type = root.find("type");
    if (type == root.end() || !type->is_string() || type->get<std::string>() != kCollectionType) {
        ReportError(sourceName, "$.type", "expected \"StringTableCollection\"");
        return false;
    }
    const auto nameField = root.find("name");
    if (nameField == root.end() || !nameField->is_string() || nameField->get<std::string>().empty()) {
        ReportError(sourceName, "$.name", "expected non-empty string");
        return false;
    }
    const std::string name = nameField->get<std::string>();

    // Loading into a known collection extends its key data and tables.
    std::shared_ptr<SharedTableData> shared = GetSharedTableData(name);
    if (!shared) {
        shared = std::make_shared<SharedTableData>(name);
    }
    std::map<std::string, std::shared_ptr<StringTable>> tables;
    // Returns this load's table for a locale: one already gathered, else the registered one, else
    // a new one. Comparing with SameLocaleCode makes "en" and "EN" in one file share a table,
    // which is kept under the spelling met first.
    const auto tableFor = [&](const std::string& code) -> StringTable& {
        for (auto& [known, table] : tables) {
            if (SameLocaleCode(known, code)) {
                return *table;
            }
        }
        std::shared_ptr<StringTable> table;
        if (Collection* collection = FindCollection(name); collection != nullptr) {
            for (const auto& existing : collection->tables) {
                if (SameLocaleCode(existing->LocaleId().code, code)) {
                    table = existing;
                }
            }
        }
        if (!table) {
            table = std::make_shared<StringTable>(shared, LocaleIdentifier{code});
        }
        return *tables.emplace(code, table).first->second;
    };

    if (const auto locales = root.find("locales"); locales != root.end()) {
        if (!locales->is_array()) {
            ReportError(sourceName, "$.locales", "expected array");
        } else {
            for (std::size_t i = 0; i < locales->size(); ++i) {
                const auto& code = (*locales)[i];
                if (!code.is_string() || code.get<std::string>().empty()) {
                    ReportError(sourceName, "$.locales[" + std::to_string(i) + "]", "expected non-empty string");
                    continue;
                }
                // Called for its side effect: a listed locale gets a table even if no entry has a
                // text for it.
                tableFor(code.get<std::string>());
            }
        }
    }

    const auto entries = root.find("entries");
    if (entries != root.end() && !entries->is_array()) {
        ReportError(sourceName, "$.entries", "expected array");
    } else if (entries != root.end()) {
        // Duplicates are judged within this file only, so a key from an earlier load may appear
        // again to gain texts.
        std::set<std::string> seenKeys;
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const std::string at = "$.entries[" + std::to_string(i) + "]";
            const auto& entry = (*entries)[i];
            if (!entry.is_object()) {
                ReportError(sourceName, at, "expected object");
                continue;
            }
            const auto key = entry.find("key");
            if (key == entry.end() || !key->is_string()) {
                ReportError(sourceName, at + ".key", "expected string");
                continue;
            }
            const std::string keyText = key->get<std::string>();
            // The first entry wins. The key counts as seen even when its entry is refused below
            // for its id, so a second entry cannot take its place.
            if (!seenKeys.insert(keyText).second) {
                ReportError(sourceName, at + ".key", "duplicate key \"" + keyText + "\"");
                continue;
            }
            std::uint64_t id = 0;
            if (const auto idField = entry.find("id"); idField != entry.end()) {
                // The parser stores non-negative integers as unsigned, so -1, 1.5 and "1" are
                // refused here. 0 is refused as well because it means "no id given" to AddKey.
                if (!idField->is_number_unsigned() || idField->get<std::uint64_t>() == 0) {
                    ReportError(sourceName, at + ".id", "expected positive integer");
                    continue;
                }
                id = idField->get<std::uint64_t>();
            }
            // A known key without an id in the file keeps the one it has; only a differing id is a
            // conflict. If "Level" has id 1, an entry giving it id 7 is skipped along with its
            // texts.
            const SharedTableEntry* known = shared->GetEntry(keyText);
            if (known != nullptr && id != 0 && known->id != id) {
                ReportError(sourceName, at + ".id", "key \"" + keyText + "\" already has id " + std::to_string(known->id));
                continue;
            }
            if (known == nullptr && shared->AddKey(keyText, id) == 0) {
                ReportError(sourceName, at + ".id", "id " + std::to_string(id) + " is used by another key");
                continue;
            }
            const auto texts = entry.find("texts");
            // The key has been added by now, so an entry without texts still makes its key and id
            // known.
            if (texts == entry.end()) {
                continue;
            }
            if (!texts->is_object()) {
                ReportError(sourceName, at + ".texts", "expected object");
                continue;
            }
            for (const auto& [code, text] : texts->items()) {
                if (!text.is_string()) {
                    ReportError(sourceName, at + ".texts." + code, "expected string");
                    continue;
                }
                // A locale that appears only under "texts" gets its table here, without being
                // listed in "locales".
                tableFor(code).AddEntry(keyText, text.get<std::string>());
            }
        }
    }

    // Registration waits until the entries are read, so handlers see filled tables. A table that
    // was registered before replaces itself, and the handlers are called for it again.
    for (auto& [code, table] : tables) {
        AddTable(table);
    }
    // A project that configured no locales speaks the languages its string tables list, in their order.
    if (settings_.AvailableLocales().Locales().empty()) {
        // Read from the JSON array again because `tables` is sorted by code and would lose the
        // order of the file.
        if (const auto locales = root.find("locales"); locales != root.end() && locales->is_array()) {
            for (const auto& code : *locales) {
                if (code.is_string() && !code.get<std::string>().empty())
                    settings_.AvailableLocales().AddLocale(Locale::FromCode(code.get<std::string>()));
            }
        }
    }
    if (tables.empty() && FindCollection(name) == nullptr) {
        // A collection without any locale still makes its keys known.
        collections_[name].sharedData = shared;
    }
    return true;
}

}  // namespace Engine
