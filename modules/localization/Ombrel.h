#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Locale.h"
#include "framework/core/Event.h"
#include "framework/core/SetResult.h"
#include "framework/logging/LogFlags.h"
#include "framework/singletons/AsyncSingletonBehaviour.h"
#include "modules/localization/Helpers/BaseLocalizeHelper.h"
#include "modules/localization/Scriptables/LanguageConfig.h"

namespace CorvaneGames::Localization {

// The localization module: decides the active language (the stored choice, else the device's language,
// else the default language), loads its texts from "Config/MainDataStore", and keeps every helper on the
// same language: a change announced by any helper is loaded into all the others, then raised once as
// OnLanguageChange. It starts itself when its component is created (the first use of Instance() makes a
// persistent "[Ombrel]" when no scene holds one); later starts return at once.
class Ombrel : public Pellmark::AsyncSingletonBehaviour<Ombrel> {
    ENGINE_COMPONENT(Ombrel)

public:
    using AsyncSingletonBehaviour::Initialize;
    using LanguageChangeEvent = Pellmark::Event<std::string>;

    // "Config/LanguageConfig": loaded on demand and kept; looked for again while missing.
    static Scriptables::LanguageConfig* Config();
    // The configuration's LogLevel, All without one.
    static Utilities::LogFlags LogLevel();
    // The font for the last announced language, else the default font; empty without a configuration.
    static std::string SpecialFont();
    // Raised with the new code after every announced change.
    static LanguageChangeEvent& OnLanguageChange();
    // Every helper alive, in the order they were made.
    static const std::vector<Helpers::BaseLocalizeHelper*>& ActiveHelpers();
    // The code last announced.
    static const std::string& ActiveLanguage();
    // The propagation step every helper's announcement runs.
    static void InvokeLanguageChange(std::string newLanguage);

    // A ResourcesLocalizeHelper over "Config/MainDataStore", made on first use.
    const std::shared_ptr<Helpers::BaseLocalizeHelper>& Helper();
    void SetHelper(std::shared_ptr<Helpers::BaseLocalizeHelper> helper) { helper_ = std::move(helper); }
    std::vector<Engine::Locale> ActiveLocales() const;
    // False ("Cannot find a <code> in existing locales.") when no configured locale has the code.
    bool ChangeLanguage(const std::string& languageCode);

    // Helpers join when made and leave when destroyed (a destroyed helper is never called again).
    static void RegisterHelper(Helpers::BaseLocalizeHelper& helper);
    static void UnregisterHelper(Helpers::BaseLocalizeHelper& helper);

protected:
    void Awake() override;
    void Initialize(Pellmark::SetResult setResult) override;

private:
    std::shared_ptr<Helpers::BaseLocalizeHelper> helper_;
};

}  // namespace CorvaneGames::Localization
