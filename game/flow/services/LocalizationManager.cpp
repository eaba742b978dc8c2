/*
 * Finds a key's text in the selected locale's table by scanning the shared keys one by one,
 * ignoring case. Find logs nothing itself and tells three outcomes apart: no match with a failure
 * message, a match without a text, and a match with a trimmed text. Its callers turn these into
 * their return values and log the failure.
 */
#include "game/flow/services/LocalizationManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Log.h"
#include "engine/util/StringUtil.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LocalizationManager>(), true);

namespace StringUtil = Engine::StringUtil;

}  // namespace

void LocalizationManager::DescribeFields(Engine::FieldTableBuilder<LocalizationManager>& t) {
    t.Field("mtable", &LocalizationManager::mtable);
}

LocalizationManager::Lookup LocalizationManager::Find(std::string_view key) const {
    Lookup lookup;
    Engine::StringTable* table = Engine::LocalizationSettings::Instance().StringDatabase().GetTable(mtable);
    if (table == nullptr) {
        lookup.failure = "LocalizationManager: no string table \"" + mtable + "\" for the selected locale";
        return lookup;
    }
    const std::string wanted = StringUtil::ToLowerInvariant(key);
    for (const Engine::SharedTableEntry& entry : table->SharedData()->Entries()) {
        if (StringUtil::ToLowerInvariant(StringUtil::Trim(entry.key)) != wanted)
            continue;
        // Set before the text is fetched, so a key that lacks a text in this locale still counts
        // as found and is not logged as a failure.
        lookup.found = true;
        if (const Engine::StringTableEntry* text = table->GetEntry(entry.id)) {
            lookup.text = StringUtil::Trim(text->localizedValue);
        }
        // The first matching key ends the search even without a text; a later duplicate is not
        // tried.
        return lookup;
    }
    lookup.failure = "LocalizationManager: no key \"" + std::string(key) + "\" in \"" + mtable + "\"";
    return lookup;
}

std::optional<std::string> LocalizationManager::GetLocalizationString(std::string_view key) const {
    Lookup lookup = Find(key);
    if (!lookup.found) {
        Engine::Log::Error(lookup.failure);
        return std::string();
    }
    return lookup.text;
}

bool LocalizationManager::CheckLocalizationString(std::string_view key) const {
    Lookup lookup = Find(key);
    if (!lookup.found) {
        Engine::Log::Error("<CheckLocalizationString> " + lookup.failure);
        return false;
    }
    return lookup.text.has_value() && !lookup.text->empty();
}

std::string LocalizationManager::GetLocalizationWordByWord(std::string_view text) const {
    std::string result;
    for (const std::string& piece : StringUtil::Split(text, ' ')) {
        const std::optional<std::string> found = GetLocalizationString(StringUtil::ToUpperInvariant(piece));
        result += " ";
        // The piece is kept as typed, not in the upper case used for the lookup. If PLAY has the
        // text "Jouer" and X7 is no key, "play x7" gives "Jouer x7" and logs one error.
        if (found && found->empty()) {
            result += piece;
        } else if (found) {
            result += *found;
        }
    }
    return StringUtil::Trim(result);
}

}  // namespace Managers
