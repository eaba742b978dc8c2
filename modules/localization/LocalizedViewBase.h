#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "modules/localization/Helpers/BaseLocalizeHelper.h"

namespace CorvaneGames::Localization {

// Base of a component that shows localized texts: it follows its helper's language while enabled (and
// catches up when enabled again), refreshing its texts and then, when the module has one, its font.
class LocalizedViewBase : public Engine::Behaviour {
public:
    const std::shared_ptr<Helpers::BaseLocalizeHelper>& Localizer() const { return localizer_; }
    // The language last shown.
    const std::string& ActiveLanguage() const { return activeLanguage_; }

    // Refreshes when `newLanguage` differs from the one last shown.
    void CheckLanguageChange(std::string newLanguage);

protected:
    // Called when the component is created.
    virtual void Initialize() = 0;
    virtual void OnFontChange(const std::string& font) = 0;
    virtual void OnLanguageChange() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Helpers::BaseLocalizeHelper> localizer_;
    std::string activeLanguage_;

private:
    // The helper this view subscribed to (it may be replaced meanwhile).
    std::shared_ptr<Helpers::BaseLocalizeHelper> subscribed_;
};

}  // namespace CorvaneGames::Localization
