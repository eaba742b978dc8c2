/*
 * Resolves a requested language to a configured one, merges its texts into the translations map
 * and announces the change. Control runs from Change through the virtual LoadData to Initialize,
 * then to SetActiveLanguage and the virtual UnloadData; a subclass overrides those virtual steps
 * to get its store elsewhere. The announcement reaches Ombrel, which calls Change on the
 * registered helpers, this one included, before SetActiveLanguage returns. That call ends at once
 * because activeLanguage_ is set before the event is raised, and isBusy_ blocks any other load
 * until this one is over.
 */
#include "modules/localization/Helpers/BaseLocalizeHelper.h"

#include <algorithm>
#include <utility>

#include "engine/localization/LocalizationSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/logging/Logging.h"
#include "modules/localization/Models/LocalizationConstants.h"
#include "modules/localization/Ombrel.h"

namespace CorvaneGames::Localization::Helpers {

namespace {

std::string DefaultCode() {
    Scriptables::LanguageConfig* config = Ombrel::Config();
    return config != nullptr ? config->DefaultLanguageCode : std::string("en");
}

}  // namespace

BaseLocalizeHelper::BaseLocalizeHelper() {
    Ombrel::RegisterHelper(*this);
}

BaseLocalizeHelper::~BaseLocalizeHelper() {
    Ombrel::UnregisterHelper(*this);
}

Utilities::Logger& BaseLocalizeHelper::Logger() {
    // TypeName is pure virtual in this class, so Logger must not be called from its constructor or
    // destructor.
    Utilities::Logger& logger = Utilities::Logging::GetLogger(std::string(TypeName()));
    logger.FlagsGetter = [] { return Ombrel::LogLevel(); };
    return logger;
}

// Swapping the store loads nothing: its texts arrive with the next load, and asking for the
// already active language does not start one.
void BaseLocalizeHelper::SetDataStore(std::shared_ptr<Scriptables::BaseDataStore> dataStore) {
    dataStore_ = std::move(dataStore);
}

void BaseLocalizeHelper::InitializeDefault() {
    if (Engine::PlayerPrefs::HasKey(Models::LocalizationConstants::PrefActiveLanguage)) {
        targetLanguage_ = Engine::PlayerPrefs::GetString(Models::LocalizationConstants::PrefActiveLanguage);
    } else {
        targetLanguage_ = std::string(Engine::LocalizationSettings::Instance().SystemLanguageCode());
    }
    Change(targetLanguage_);
}

void BaseLocalizeHelper::ChangeBySystemLanguage(Engine::SystemLanguage language) {
    Change(std::string(Engine::SystemLanguageCode(language)));
}

void BaseLocalizeHelper::Change(std::string newLanguage) {
    if (!translations_)
        translations_.emplace();
    if (newLanguage == activeLanguage_ && !activeLanguage_.empty())
        return;
    std::string language;
    if (Scriptables::LanguageConfig* config = Ombrel::Config()) {
        for (const Engine::Locale& locale : config->ActiveLocales()) {
            if (Engine::SameLocaleCode(locale.Code(), newLanguage)) {
                // Keeps the configuration's spelling of the code, since the text lookup and the
                // stored preference use it as is.
                language = locale.Code();
                break;
            }
        }
    }
    if (language.empty()) {
        const std::string fallback = DefaultCode();
        Logger().Warning("Selected Language " + newLanguage +
                         " is not among active locales, resetting to default " + fallback + ".");
        language = fallback;
    }
    // While "fr" is being announced, a handler asking for "de" gets this far and is ignored; one
    // asking for "fr" has already returned above.
    if (isBusy_)
        return;  // only a handler of this helper's own announcement can meet it busy
    isBusy_ = true;
    targetLanguage_ = language;
    LoadData();
}

void BaseLocalizeHelper::LoadData() {
    Initialize(dataStore_);
}

void BaseLocalizeHelper::Initialize(std::shared_ptr<Scriptables::BaseDataStore> dataStore) {
    dataStore_ = std::move(dataStore);
    if (!dataStore_) {
        Logger().Error("Trying to load data without BaseDataStore");
        // activeLanguage_ is untouched, so a later Change to the same language tries the load
        // again instead of returning early.
        isBusy_ = false;
        return;
    }
    const std::string defaultCode = DefaultCode();
    // The map is written over, not cleared. With target "fr" and default "en", a key that has only
    // an "en" text takes it after a warning; a key that has only "de" logs a warning and an error
    // and keeps its former text.
    for (const auto& [key, texts] : dataStore_->Data) {
        // A key written without any language map reads as an empty map.
        if (texts.empty()) {
            Logger().Error(key + " has no translation data.");
            continue;
        }
        const std::string* text = nullptr;
        if (auto found = texts.find(targetLanguage_); found != texts.end()) {
            text = &found->second;
        } else {
            Logger().Warning(key + " has no translation in " + targetLanguage_ + ".");
            if (auto fallback = texts.find(defaultCode); fallback != texts.end())
                text = &fallback->second;
            else
                Logger().Error(key + " has no translation even in Default: " + defaultCode + ".");
        }
        if (text != nullptr && !text->empty())
            (*translations_)[key] = *text;
    }
    // Must follow the merge, since handlers read the new texts through Get and TryGet during the
    // announcement.
    SetActiveLanguage(targetLanguage_);
    std::string displayName = targetLanguage_;
    if (Scriptables::LanguageConfig* config = Ombrel::Config()) {
        if (const Engine::Locale* locale = config->GetLocale(targetLanguage_))
            displayName = locale->displayName;
    }
    Logger().Info("Language changed to " + displayName + ".");
    UnloadData();
    isBusy_ = false;
}

void BaseLocalizeHelper::SetActiveLanguage(const std::string& language) {
    if (language == activeLanguage_)
        return;
    activeLanguage_ = language;
    Engine::PlayerPrefs::SetString(Models::LocalizationConstants::PrefActiveLanguage, language);
    onLanguageChange_.Raise(language);
}

std::string BaseLocalizeHelper::Get(const std::string& key, const std::string& fallback) {
    if (!translations_) {
        Logger().Warning("Tried to access translation without initialization.");
        return fallback;
    }
    auto found = translations_->find(key);
    return found != translations_->end() ? found->second : fallback;
}

// A missing key leaves value untouched, while a call before the first Change clears it; both
// return false.
bool BaseLocalizeHelper::TryGet(const std::string& key, std::string& value) {
    if (!translations_) {
        Logger().Warning("Tried to access translation without initialization.");
        value.clear();
        return false;
    }
    auto found = translations_->find(key);
    if (found == translations_->end())
        return false;
    value = found->second;
    return true;
}

BasicLocalizeHelper::BasicLocalizeHelper(std::shared_ptr<Scriptables::BaseDataStore> dataStore) {
    SetDataStore(std::move(dataStore));
}

}  // namespace CorvaneGames::Localization::Helpers
