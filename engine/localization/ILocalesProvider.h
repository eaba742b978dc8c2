#pragma once

#include <vector>

#include "engine/localization/Locale.h"

namespace Engine {

// Where the localization settings find the locales the product offers. A configuration asset may serve
// as one; LocalesProvider is the plain list.
class ILocalesProvider {
public:
    virtual ~ILocalesProvider() = default;

    virtual const std::vector<Locale>& Locales() const = 0;
    // The first locale whose code matches (case-insensitive), or null.
    virtual const Locale* GetLocale(const LocaleIdentifier& identifier) const = 0;
    virtual void AddLocale(const Locale& locale) = 0;
    virtual bool RemoveLocale(const Locale& locale) = 0;
};

}  // namespace Engine
