#include "engine/localization/LocalesProvider.h"

#include <algorithm>

namespace Engine {

LocalesProvider::LocalesProvider(std::vector<Locale> locales) {
    for (auto& locale : locales) {
        AddLocale(locale);
    }
}

const Locale* LocalesProvider::GetLocale(const LocaleIdentifier& identifier) const {
    for (const auto& locale : locales_) {
        if (SameLocaleCode(locale.Code(), identifier.code)) {
            return &locale;
        }
    }
    return nullptr;
}

void LocalesProvider::AddLocale(const Locale& locale) {
    if (GetLocale(locale.identifier) == nullptr) {
        locales_.push_back(locale);
    }
}

bool LocalesProvider::RemoveLocale(const Locale& locale) {
    const auto it = std::find_if(locales_.begin(), locales_.end(),
                                 [&](const Locale& l) { return SameLocaleCode(l.Code(), locale.Code()); });
    if (it == locales_.end()) {
        return false;
    }
    locales_.erase(it);
    return true;
}

}  // namespace Engine
