/*
 * Reads a sheet line by line in two phases: title lines fill a map from column index to language
 * code, and once that map has an entry, the remaining lines become keys with their texts. Titles
 * are matched against the locales of the module's configuration.
 */
#include "modules/localization/Utility/DataUtility.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/log/Log.h"
#include "modules/localization/Ombrel.h"

namespace CorvaneGames::Localization::Utility {
namespace {

// Keeps empty cells, so column positions stay aligned: "k,,x" split at a comma gives "k", "" and
// "x". The result has at least one cell, which makes cells[0] valid for every line.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t at = line.find(separator, start);
        if (at == std::string::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

void DataUtility::Parse(const std::string& path, char separator, bool onlyActiveLanguages,
                        std::optional<Scriptables::BaseDataStore::DataMap>& output) {
    std::vector<Engine::Locale> candidates;
    // Without a configuration there are no candidates, so no title matches and no data line is
    // ever reached.
    if (Scriptables::LanguageConfig* config = Ombrel::Config())
        candidates = onlyActiveLanguages ? config->ActiveLocales() : config->Locales();
    // Done before the file is opened, so the map exists even when the open throws.
    if (!output)
        output.emplace();

    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Could not open the localization sheet " + path);

    std::map<size_t, std::string> columns;  // column index -> language code
    std::string line;
    while (std::getline(file, line)) {
        // getline removes only the line feed. A carriage return left by Windows line endings would
        // stick to the last cell, and "English\r" would match no locale.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;  // a blank line is neither a title nor a key
        const std::vector<std::string> cells = Split(line, separator);
        if (columns.empty()) {
            std::set<std::string> taken;
            for (size_t column = 1; column < cells.size(); ++column) {
                const std::string& title = cells[column];
                const Engine::Locale* match = nullptr;
                for (const Engine::Locale& locale : candidates) {
                    if (locale.englishName == title) {
                        match = &locale;
                        break;
                    }
                }
                if (match == nullptr) {
                    Engine::Log::Error(title + " title is not a valid language.");
                } else if (!taken.insert(match->Code()).second) {
                    Engine::Log::Error(title + " title not unique.");
                } else {
                    columns[column] = match->Code();
                }
            }
            continue;
        }
        const std::string& key = cells[0];
        if (output->count(key) > 0) {
            Engine::Log::Error(key + " key not unique.");
            continue;
        }
        Scriptables::BaseDataStore::LanguageTexts texts;
        for (const auto& [column, code] : columns) {
            // A short line gives no entry for its missing columns, while an empty cell that is
            // present stores an empty text.
            if (column < cells.size())
                texts[code] = cells[column];
        }
        output->emplace(key, std::move(texts));
    }
    // The loop ends at the end of the file and on a read error alike; bad() tells the second
    // apart. Keys read until then stay in the output.
    if (file.bad())
        throw std::runtime_error("Could not read the localization sheet " + path);
}

}  // namespace CorvaneGames::Localization::Utility
