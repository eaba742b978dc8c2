#pragma once

namespace CorvaneGames::Localization::Models {

struct LocalizationConstants {
    // The preferences key of the active language's code.
    static constexpr const char* PrefActiveLanguage = "QZLocalization_ActiveLanguage";
    // The module's own data store.
    static constexpr const char* DefaultDataPath = "Config/MainDataStore";
};

}  // namespace CorvaneGames::Localization::Models
