#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/localization/ILocalesProvider.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTableDatabase.h"
#include "engine/localization/SystemLanguage.h"

namespace Engine {

class Runtime;

// The runtime's localization state: which locales the product offers, which one is selected, the device's
// system language (a setting of the headless device, English unless set) and the string tables.
class LocalizationSettings {
public:
    using SelectedLocaleChangedFn = std::function<void(const Locale& locale)>;

    // The runtime's settings: string tables load from the runtime's assets folder.
    explicit LocalizationSettings(Runtime& runtime);
    LocalizationSettings();
    LocalizationSettings(const LocalizationSettings&) = delete;
    LocalizationSettings& operator=(const LocalizationSettings&) = delete;

    // The current runtime's settings (made on first use).
    static LocalizationSettings& Instance();

    // Null restores an empty list.
    void SetAvailableLocales(std::shared_ptr<ILocalesProvider> provider);
    ILocalesProvider& AvailableLocales() { return *provider_; }

    // The selected locale. Until one is set, the first query picks the available locale of the system
    // language (exact code, else the same language with a region), else the first available one, without
    // an event. Null while none is set and none is available.
    const Locale* SelectedLocale();
    // Selects any locale record; SelectedLocaleChanged runs when the code differs from the current one.
    void SetSelectedLocale(const Locale& locale);
    int AddSelectedLocaleChanged(SelectedLocaleChangedFn handler);
    void RemoveSelectedLocaleChanged(int token);

    SystemLanguage GetSystemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(SystemLanguage language) { systemLanguage_ = language; }
    // The code of the system language ("tr"); empty for Unknown.
    std::string_view SystemLanguageCode() const;

    StringTableDatabase& StringDatabase() { return database_; }

    // Expires when these settings are destroyed, so holders of a subscription can tell whether
    // unsubscribing is still needed.
    std::weak_ptr<const void> LifetimeToken() const { return lifetime_; }

private:
    std::shared_ptr<ILocalesProvider> provider_;
    std::optional<Locale> selected_;
    SystemLanguage systemLanguage_ = SystemLanguage::English;
    std::vector<std::pair<int, SelectedLocaleChangedFn>> selectedChanged_;
    int nextToken_ = 1;
    StringTableDatabase database_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Engine
