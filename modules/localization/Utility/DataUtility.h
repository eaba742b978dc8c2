#pragma once

#include <optional>
#include <string>

#include "modules/localization/Scriptables/BaseDataStore.h"

namespace CorvaneGames::Localization::Utility {

// Reads localization sheets: lines of cells split at one separator, no quoting. Until a title line has
// named at least one language, each line is read as a title line (cell 0 any text, every later cell the
// English name of a configured language); then every line is a data line (cell 0 the key, each later cell
// that key's text in its column's language). Problems go to the engine's error log and the rest of the
// sheet is still read: " title is not a valid language.", " title not unique.", " key not unique.".
class DataUtility {
public:
    // Reads the sheet at `path` into `output` (made when none; existing keys stay and win over repeats).
    // `onlyActiveLanguages` limits the titles to the configuration's active locales. A file that cannot be
    // opened throws std::runtime_error.
    static void Parse(const std::string& path, char separator, bool onlyActiveLanguages,
                      std::optional<Scriptables::BaseDataStore::DataMap>& output);
};

}  // namespace CorvaneGames::Localization::Utility
