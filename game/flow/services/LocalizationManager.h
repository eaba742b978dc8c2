#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// Localized texts of one string-table collection (`mtable`, its name) in the selected locale.
class LocalizationManager : public Utilities::SingletonBehaviour<LocalizationManager> {
    ENGINE_COMPONENT(LocalizationManager)

public:
    std::string mtable;

    static void DescribeFields(Engine::FieldTableBuilder<LocalizationManager>& t);

    // The text of the first key that, trimmed and compared without case, equals `key` (not trimmed itself),
    // trimmed. No such key (or no table for the selected locale) logs the failure and gives the empty text
    // ""; a key without a text in the selected locale gives none.
    std::optional<std::string> GetLocalizationString(std::string_view key) const;
    // Whether the same search finds a non-empty trimmed text; a failure logs "<CheckLocalizationString> "
    // and its description and gives false.
    bool CheckLocalizationString(std::string_view key) const;
    // Each blank-separated piece looked up in upper case: its text, or the piece itself when the lookup gave
    // the empty text; pieces joined by blanks and the result trimmed.
    std::string GetLocalizationWordByWord(std::string_view text) const;

private:
    struct Lookup {
        bool found = false;  // a key matched
        std::optional<std::string> text;
        std::string failure;  // why nothing matched
    };
    Lookup Find(std::string_view key) const;
};

}  // namespace Managers
