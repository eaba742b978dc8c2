#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Event.h"
#include "framework/logging/Logger.h"
#include "modules/localization/Helpers/ILocalizeHelper.h"

namespace CorvaneGames::Localization::Helpers {

// One language's loaded texts. A helper registers itself with Ombrel when it is made, so a language change
// on any helper loads the same language into every other one. Until it is first asked for a language
// (Change), lookups warn and return their fallback.
//
// Loading: the requested language, when it is among the configuration's active locales, else the default
// language (with a warning). For each key the text of that language, else of the default language; a key
// without a text in either keeps the text an earlier language gave it. The active language, once changed,
// is stored under "QZLocalization_ActiveLanguage" and announced through OnLanguageChange.
class BaseLocalizeHelper : public ILocalizeHelper {
public:
    using LanguageChangeEvent = Pellmark::Event<std::string>;

    ~BaseLocalizeHelper() override;
    BaseLocalizeHelper(const BaseLocalizeHelper&) = delete;
    BaseLocalizeHelper& operator=(const BaseLocalizeHelper&) = delete;

    void SetDataStore(std::shared_ptr<Scriptables::BaseDataStore> dataStore) final;
    void Change(std::string newLanguage) final;
    void ChangeBySystemLanguage(Engine::SystemLanguage language) final;
    std::string Get(const std::string& key, const std::string& fallback) final;
    bool TryGet(const std::string& key, std::string& value) final;

    // The stored language, else the device's language.
    virtual void InitializeDefault();

    LanguageChangeEvent& OnLanguageChange() { return onLanguageChange_; }
    // The code of the loaded language; empty before the first load.
    const std::string& ActiveLanguage() const { return activeLanguage_; }
    const std::string& TargetLanguage() const { return targetLanguage_; }
    bool IsBusy() const { return isBusy_; }
    // Set by the first Change, which makes the (empty) translations map.
    bool IsInitialized() const { return translations_.has_value(); }
    const std::shared_ptr<Scriptables::BaseDataStore>& DataStore() const { return dataStore_; }
    // Null before the first Change.
    const std::map<std::string, std::string>* Translations() const {
        return translations_ ? &*translations_ : nullptr;
    }

    virtual std::string_view TypeName() const = 0;

protected:
    BaseLocalizeHelper();

    virtual void LoadData();
    virtual void UnloadData() {}
    // Applies a data store (see the class comment); none logs an error and changes nothing.
    void Initialize(std::shared_ptr<Scriptables::BaseDataStore> dataStore);
    void SetActiveLanguage(const std::string& language);
    Utilities::Logger& Logger();

private:
    LanguageChangeEvent onLanguageChange_;
    bool isBusy_ = false;
    std::string activeLanguage_;
    std::string targetLanguage_;
    std::optional<std::map<std::string, std::string>> translations_;
    std::shared_ptr<Scriptables::BaseDataStore> dataStore_;
};

// A helper over a data store handed to it.
class BasicLocalizeHelper : public BaseLocalizeHelper {
public:
    BasicLocalizeHelper() = default;
    explicit BasicLocalizeHelper(std::shared_ptr<Scriptables::BaseDataStore> dataStore);

    void SetOutDataSource(std::shared_ptr<Scriptables::BaseDataStore> dataStore) {
        SetDataStore(std::move(dataStore));
    }
    std::string_view TypeName() const override { return "BasicLocalizeHelper"; }
};

}  // namespace CorvaneGames::Localization::Helpers
