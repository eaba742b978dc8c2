/*
 * Splits the comma-separated path list and feeds the sheets one after another through the parser
 * into a single map that becomes Data.
 */
#include "modules/localization/Scriptables/RawDataStore.h"

#include <optional>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "modules/localization/Utility/DataUtility.h"

namespace CorvaneGames::Localization::Scriptables {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<RawDataStore>(), true);

}  // namespace

void RawDataStore::DescribeFields(Engine::FieldTableBuilder<RawDataStore>& t) {
    BaseDataStore::DescribeFields(t.Base<BaseDataStore>());
    t.Field("importPaths", &RawDataStore::importPaths);
}

void RawDataStore::Import() {
    std::vector<std::string> paths;
    size_t start = 0;
    while (start <= importPaths.size()) {
        const size_t comma = importPaths.find(',', start);
        const size_t end = comma == std::string::npos ? importPaths.size() : comma;
        // Empty pieces are skipped: "a.txt,,b.txt," gives "a.txt" and "b.txt". Spaces around a
        // comma stay in the path.
        if (end > start)
            paths.push_back(importPaths.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (paths.empty())
        return;
    // Shared by all sheets, so a key repeated in a later sheet keeps its first texts.
    std::optional<DataMap> data;
    Data.clear();
    for (const std::string& path : paths) {
        Utility::DataUtility::Parse(path, '\t', false, data);
        // Copied after each sheet, so if a later Parse throws, Data still holds the sheets before
        // it.
        Data = *data;
    }
}

}  // namespace CorvaneGames::Localization::Scriptables
