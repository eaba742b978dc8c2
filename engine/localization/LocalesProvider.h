#pragma once

#include <vector>

#include "engine/localization/ILocalesProvider.h"

namespace Engine {

// A plain ordered list of locales. Adding a code that is already listed changes nothing.
class LocalesProvider : public ILocalesProvider {
public:
    LocalesProvider() = default;
    explicit LocalesProvider(std::vector<Locale> locales);

    const std::vector<Locale>& Locales() const override { return locales_; }
    const Locale* GetLocale(const LocaleIdentifier& identifier) const override;
    void AddLocale(const Locale& locale) override;
    // Removes the locale with that code; false when none was listed.
    bool RemoveLocale(const Locale& locale) override;

private:
    std::vector<Locale> locales_;
};

}  // namespace Engine
