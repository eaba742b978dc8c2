#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::Pellmark {

// The stores' pass phrase, one setting for the whole application, shipped as the asset
// "Config/KelmoSettings". Every build that must read existing stores ships the same value. The value is a
// secret: nothing ever logs it.
class KelmoSettings : public Engine::Asset {
    ENGINE_ASSET(KelmoSettings)

public:
    static constexpr const char* kResourcePath = "Config/KelmoSettings";
    static constexpr size_t kPassPhraseLength = 100;

    // 100 ASCII letters and digits.
    std::string passPhrase;

    static void DescribeFields(Engine::FieldTableBuilder<KelmoSettings>& t) {
        t.Field("passPhrase", &KelmoSettings::passPhrase);
    }

    // Exactly kPassPhraseLength ASCII letters and digits.
    static bool IsValidPassPhrase(std::string_view text);

    // The session's pass phrase, read from the asset; nothing (after an error line naming the asset, never
    // the value) when the asset is missing or its value is not a valid pass phrase.
    static std::optional<std::string> PassPhrase();
};

}  // namespace CorvaneGames::Pellmark
