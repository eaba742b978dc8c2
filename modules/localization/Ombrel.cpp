/*
 * Holds the module-wide language state and spreads a language change across the registered
 * helpers. The static methods work on one ClassState kept in FrameworkScope, while the main helper
 * belongs to the Ombrel instance. A change starts in ChangeLanguage, in Initialize or in a direct
 * Change on a helper; once that helper has loaded, its event runs InvokeLanguageChange, which
 * updates the others and then raises the module's own event.
 */
#include "modules/localization/Ombrel.h"

#include <algorithm>
#include <utility>

#include "framework/core/FrameworkScope.h"
#include "framework/logging/Extensions.h"
#include "framework/modules/QZUtility.h"
#include "modules/localization/Helpers/ResourcesLocalizeHelper.h"
#include "modules/localization/Models/LocalizationConstants.h"

namespace CorvaneGames::Localization {
namespace {

struct ClassState {
    std::shared_ptr<Scriptables::LanguageConfig> config;
    Ombrel::LanguageChangeEvent onLanguageChange;
    // Non-owning pointers: a helper's constructor adds it and its destructor removes it.
    std::vector<Helpers::BaseLocalizeHelper*> helpers;
    std::string activeLanguage;
};

ClassState& Shared() {
    return Pellmark::FrameworkScope::Get<ClassState>();
}

}  // namespace

Scriptables::LanguageConfig* Ombrel::Config() {
    ClassState& state = Shared();
    if (!state.config)
        state.config = Pellmark::QZUtility::LoadConfig<Scriptables::LanguageConfig>();
    return state.config.get();
}

Utilities::LogFlags Ombrel::LogLevel() {
    Scriptables::LanguageConfig* config = Config();
    return config != nullptr ? config->LogLevel : Utilities::LogFlags::All;
}

std::string Ombrel::SpecialFont() {
    Scriptables::LanguageConfig* config = Config();
    if (config == nullptr)
        return {};
    // Uses the module's language, not that of the view or helper asking.
    auto found = config->SpecialFonts.find(Shared().activeLanguage);
    return found != config->SpecialFonts.end() ? found->second : config->DefaultFont;
}

Ombrel::LanguageChangeEvent& Ombrel::OnLanguageChange() {
    return Shared().onLanguageChange;
}

const std::vector<Helpers::BaseLocalizeHelper*>& Ombrel::ActiveHelpers() {
    return Shared().helpers;
}

const std::string& Ombrel::ActiveLanguage() {
    return Shared().activeLanguage;
}

void Ombrel::RegisterHelper(Helpers::BaseLocalizeHelper& helper) {
    // Runs inside the helper's base constructor, so its virtual methods must not be used yet. The
    // current language is not loaded into it here.
    Shared().helpers.push_back(&helper);
    helper.OnLanguageChange().Subscribe(&Ombrel::InvokeLanguageChange);
}

void Ombrel::UnregisterHelper(Helpers::BaseLocalizeHelper& helper) {
    // The session may already be over when the last helper goes.
    ClassState* state = Pellmark::FrameworkScope::Find<ClassState>();
    if (state == nullptr)
        return;
    auto& helpers = state->helpers;
    helpers.erase(std::remove(helpers.begin(), helpers.end(), &helper), helpers.end());
}

void Ombrel::InvokeLanguageChange(std::string newLanguage) {
    ClassState& state = Shared();
    // Stops the echo. When the first of two helpers announces "fr", its own Change returns early,
    // the second loads and announces "fr" too, and that call ends here, so the module event is
    // raised once.
    if (newLanguage == state.activeLanguage)
        return;
    state.activeLanguage = newLanguage;
    // A copy: a helper made or destroyed by a handler does not disturb the walk.
    const std::vector<Helpers::BaseLocalizeHelper*> helpers = state.helpers;
    for (Helpers::BaseLocalizeHelper* helper : helpers) {
        const auto& current = Shared().helpers;
        // The copy may hold pointers to helpers already destroyed, so each is compared with the
        // live list before it is called.
        if (std::find(current.begin(), current.end(), helper) != current.end())
            helper->Change(newLanguage);
    }
    state.onLanguageChange.Raise(newLanguage);
}

const std::shared_ptr<Helpers::BaseLocalizeHelper>& Ombrel::Helper() {
    if (!helper_)
        helper_ = std::make_shared<Helpers::ResourcesLocalizeHelper>(
            Models::LocalizationConstants::DefaultDataPath);
    return helper_;
}

std::vector<Engine::Locale> Ombrel::ActiveLocales() const {
    Scriptables::LanguageConfig* config = Config();
    return config != nullptr ? config->ActiveLocales() : std::vector<Engine::Locale>{};
}

bool Ombrel::ChangeLanguage(const std::string& languageCode) {
    Scriptables::LanguageConfig* config = Config();
    // This covers existing locales; Change then checks the active ones itself and may settle on
    // the default, still with a true result here.
    if (config == nullptr || config->GetLocale(languageCode) == nullptr) {
        Utilities::Extensions::Error(*this, "Cannot find a " + languageCode + " in existing locales.");
        return false;
    }
    Helper()->Change(languageCode);
    return true;
}

void Ombrel::Awake() {
    Initialize();
}

void Ombrel::Initialize(Pellmark::SetResult setResult) {
    if (IsReady())
        return;
    Utilities::Logger& logger = Utilities::Extensions::GetLogger(*this);
    if (Config() == nullptr) {
        logger.Error("LanguageConfig does not exist.");
        setResult(Pellmark::InitializationResult::FailedToInitialize);
        return;
    }
    logger.Flags = LogLevel();
    // With the default helper the load finishes within this call, so success is reported after it.
    // A missing data store is logged by the helper and does not make the start fail.
    Helper()->InitializeDefault();
    setResult(Pellmark::InitializationResult::Initialized);
}

}  // namespace CorvaneGames::Localization
