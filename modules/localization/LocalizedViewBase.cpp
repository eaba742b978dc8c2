/*
 * Ties a view to its helper's language event between OnEnable and OnDisable, with activeLanguage_
 * remembering what was last shown.
 */
#include "modules/localization/LocalizedViewBase.h"

#include "modules/localization/Ombrel.h"

namespace CorvaneGames::Localization {

void LocalizedViewBase::Awake() {
    Initialize();
}

void LocalizedViewBase::OnEnable() {
    if (!localizer_)
        return;
    subscribed_ = localizer_;
    subscribed_->OnLanguageChange().Subscribe({this, &LocalizedViewBase::CheckLanguageChange});
    // Catches up on changes made while disabled; for a fresh view before the helper's first load
    // both codes are empty and nothing happens.
    CheckLanguageChange(localizer_->ActiveLanguage());
}

void LocalizedViewBase::OnDisable() {
    if (!subscribed_)
        return;
    subscribed_->OnLanguageChange().Unsubscribe({this, &LocalizedViewBase::CheckLanguageChange});
    subscribed_.reset();
}

void LocalizedViewBase::CheckLanguageChange(std::string newLanguage) {
    if (newLanguage == activeLanguage_)
        return;
    activeLanguage_ = std::move(newLanguage);
    OnLanguageChange();
    const std::string font = Ombrel::SpecialFont();
    // An empty font leaves the view's font as it is.
    if (!font.empty())
        OnFontChange(font);
}

}  // namespace CorvaneGames::Localization
