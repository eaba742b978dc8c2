#include "engine/localization/LocalizationSettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/localization/LocalesProvider.h"

namespace Engine {

LocalizationSettings::LocalizationSettings() : provider_(std::make_shared<LocalesProvider>()), database_(*this) {}

LocalizationSettings::LocalizationSettings(Runtime& runtime) : LocalizationSettings() {
    database_.SetAssetsRoot(runtime.Options().assetsPath);
}

LocalizationSettings& LocalizationSettings::Instance() { return Runtime::Current().GetService<LocalizationSettings>(); }

void LocalizationSettings::SetAvailableLocales(std::shared_ptr<ILocalesProvider> provider) {
    provider_ = provider ? std::move(provider) : std::make_shared<LocalesProvider>();
}

std::string_view LocalizationSettings::SystemLanguageCode() const { return Engine::SystemLanguageCode(systemLanguage_); }

const Locale* LocalizationSettings::SelectedLocale() {
    if (selected_) {
        return &*selected_;
    }
    const auto& locales = provider_->Locales();
    if (locales.empty()) {
        return nullptr;
    }
    const std::string_view system = SystemLanguageCode();
    const Locale* pick = nullptr;
    if (!system.empty()) {
        for (const auto& locale : locales) {
            if (SameLocaleCode(locale.Code(), system)) {
                pick = &locale;
                break;
            }
        }
        for (const auto& locale : locales) {
            if (pick != nullptr) {
                break;
            }
            const std::string_view code = locale.Code();
            if (SameLocaleCode(code.substr(0, code.find('-')), system)) {
                pick = &locale;
            }
        }
    }
    selected_ = pick != nullptr ? *pick : locales.front();
    return &*selected_;
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    const bool changed = !selected_ || !SameLocaleCode(selected_->Code(), locale.Code());
    selected_ = locale;
    if (!changed) {
        return;
    }
    const Locale current = *selected_;
    const auto snapshot = selectedChanged_;
    for (const auto& [token, handler] : snapshot) {
        const bool attached = std::any_of(selectedChanged_.begin(), selectedChanged_.end(),
                                          [token = token](const auto& entry) { return entry.first == token; });
        if (attached && handler) {
            handler(current);
        }
    }
}

int LocalizationSettings::AddSelectedLocaleChanged(SelectedLocaleChangedFn handler) {
    const int token = nextToken_++;
    selectedChanged_.emplace_back(token, std::move(handler));
    return token;
}

void LocalizationSettings::RemoveSelectedLocaleChanged(int token) {
    std::erase_if(selectedChanged_, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace Engine
