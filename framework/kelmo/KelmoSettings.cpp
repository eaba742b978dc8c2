#include "framework/kelmo/KelmoSettings.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace CorvaneGames::Pellmark {

bool KelmoSettings::IsValidPassPhrase(std::string_view text) {
    return text.size() == kPassPhraseLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

std::optional<std::string> KelmoSettings::PassPhrase() {
    std::shared_ptr<KelmoSettings> settings = Engine::Resources::Load<KelmoSettings>(kResourcePath);
    if (settings == nullptr) {
        Engine::Log::Error(std::string("Kelmo : the pass phrase setting \"") + kResourcePath +
                           "\" is missing; stores can be neither read nor written");
        return std::nullopt;
    }
    if (!IsValidPassPhrase(settings->passPhrase)) {
        Engine::Log::Error(std::string("Kelmo : the pass phrase in \"") + kResourcePath +
                           "\" is not 100 ASCII letters and digits; stores can be neither read nor written");
        return std::nullopt;
    }
    return settings->passPhrase;
}

}  // namespace CorvaneGames::Pellmark
