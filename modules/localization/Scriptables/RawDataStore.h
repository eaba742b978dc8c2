#pragma once

#include <string>

#include "modules/localization/Scriptables/BaseDataStore.h"

namespace CorvaneGames::Localization::Scriptables {

// A data store filled from tab-separated sheets (authoring only).
class RawDataStore : public BaseDataStore {
    ENGINE_ASSET(RawDataStore)

public:
    // Sheet file paths separated by commas.
    std::string importPaths;

    // Rebuilds Data from the sheets of importPaths, in order; without any path Data is left as it is. A
    // sheet that cannot be read throws std::runtime_error (Data then holds what was read before it).
    void Import();
    // Empties Data.
    void Delete() { Data.clear(); }

    static void DescribeFields(Engine::FieldTableBuilder<RawDataStore>& t);
};

}  // namespace CorvaneGames::Localization::Scriptables
