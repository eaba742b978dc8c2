#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/LocalizationSettings.h"
#include "framework/support/FrameworkTestFixture.h"
#include "modules/localization/Ombrel.h"

namespace CorvaneGames::Localization::Testing {

// English and Turkish active, German configured but inactive; Turkish has a special font. The data store
// has a key in both languages, one in English only, one empty in both and one in Turkish only.
class LocalizationTestFixture : public Pellmark::Testing::FrameworkTestFixture {
protected:
    static constexpr const char* kConfig = R"({"type": "LanguageConfig", "fields": {
        "LogLevel": "All",
        "locales": [{"code": "en", "englishName": "English"}, {"code": "tr", "englishName": "Turkish"},
                    {"code": "de", "englishName": "German"}],
        "ActiveLocaleSettings": {"English": true, "Turkish": true, "German": false},
        "SpecialFonts": {"tr": "TurkishFont"}, "DefaultFont": "MainFont",
        "DefaultLanguage": "English", "DefaultLanguageCode": "en"}})";
    static constexpr const char* kStore = R"({"type": "MainDataStore", "fields": {"Data": {
        "hello": {"en": "Hello", "tr": "Merhaba"},
        "only_en": {"en": "Only"},
        "empty": {"en": "", "tr": ""},
        "tr_only": {"tr": "Sadece"}}}})";

    void Start(Engine::SystemLanguage device = Engine::SystemLanguage::German, bool writeConfig = true,
               bool writeStore = true) {
        if (writeConfig)
            WriteAsset("Config/LanguageConfig", kConfig);
        if (writeStore)
            WriteAsset("Config/MainDataStore", kStore);
        StartRuntime();
        Engine::LocalizationSettings::Instance().SetSystemLanguage(device);
        Ombrel::OnLanguageChange().Subscribe(
            Pellmark::Callback<std::string>(this, [this](std::string code) { announced_.push_back(code); }));
        Log().Clear();
    }

    // The module's instance, made (and started) on first use.
    static Ombrel& Module() { return *Ombrel::Instance(); }
    static Helpers::BaseLocalizeHelper& ModuleHelper() { return *Module().Helper(); }

    static std::string HelperLine(const std::string& message) {
        return Plain("RESOURCESLOCALIZEHELPER", message);
    }

    std::vector<std::string> announced_;
};

}  // namespace CorvaneGames::Localization::Testing
