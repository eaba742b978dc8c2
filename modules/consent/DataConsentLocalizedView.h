#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/RichText.h"
#include "modules/localization/LocalizedViewBase.h"
#include "modules/localization/Scriptables/BaseDataStore.h"

namespace CorvaneGames::DataUsageConsent {

// The consent prompt's localized texts: the thank-you line, the accept button's label, and the consent
// text built from its paragraph, its check text and the two link labels, with the company name and the age
// restriction of the module's configuration.
class DataConsentLocalizedView : public Localization::LocalizedViewBase {
    ENGINE_COMPONENT(DataConsentLocalizedView)

    struct Keys {
        static constexpr const char* ThanksForDownloading = "ThanksForDownloading";
        static constexpr const char* ConfirmAndPlay = "ConfirmAndPlay";
        static constexpr const char* DataConsentParagraph = "DataConsentParagraph";
        static constexpr const char* DataConsentCheck = "DataConsentCheck";
        static constexpr const char* DataConsentCheckPP = "DataConsentCheckPP";
        static constexpr const char* DataConsentCheckToS = "DataConsentCheckToS";
    };
    static constexpr const char* kLinkFormat = "<link=\"{0}\"><color=#00C000><b>{1}</b></color></link>";

    std::shared_ptr<Localization::Scriptables::BaseDataStore> dataStore;
    Engine::Handle<Engine::UI::RichText> ThanksForDownloadingText;
    Engine::Handle<Engine::UI::RichText> DataConsentCheckText;
    Engine::Handle<Engine::UI::RichText> ConfirmAndPlayText;

    std::string dataConsentCheckMainText;
    std::string dataConsentParagraph;
    std::string dataConsentCheckPpPart = "Privacy Policy";
    std::string dataConsentCheckTosPart = "Terms of Service";

    static void DescribeFields(Engine::FieldTableBuilder<DataConsentLocalizedView>& t);

protected:
    void Initialize() override;
    void OnFontChange(const std::string& font) override;
    void OnLanguageChange() override;

private:
    void SetConsentCheckText();
    std::string Text(const char* key);
};

}  // namespace CorvaneGames::DataUsageConsent
