/*
 * Fills the consent prompt's labels from the localization store and rebuilds the consent text
 * whenever the language changes. Initialize creates the helper that Text reads from;
 * OnLanguageChange sets the two plain labels, caches the four pieces of the consent text and then
 * has SetConsentCheckText join them. The company name and age come from the manager's
 * configuration at that moment, so a later change there shows only after the next language change.
 */
#include "modules/consent/DataConsentLocalizedView.h"

#include <exception>

#include "engine/util/Format.h"
#include "framework/logging/Extensions.h"
#include "modules/consent/DataUsageConsentConfig.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/consent/DetailedConsentView.h"

namespace CorvaneGames::DataUsageConsent {

// The strings are the names under which the fields are described, so they must stay in step with
// the assets that use them. dataConsentCheckMainText and dataConsentParagraph are absent because
// OnLanguageChange supplies them.
void DataConsentLocalizedView::DescribeFields(Engine::FieldTableBuilder<DataConsentLocalizedView>& t) {
    t.Field("dataStore", &DataConsentLocalizedView::dataStore);
    t.Field("ThanksForDownloadingText", &DataConsentLocalizedView::ThanksForDownloadingText);
    t.Field("DataConsentCheckText", &DataConsentLocalizedView::DataConsentCheckText);
    t.Field("ConfirmAndPlayText", &DataConsentLocalizedView::ConfirmAndPlayText);
    t.Field("dataConsentCheckPpPart", &DataConsentLocalizedView::dataConsentCheckPpPart);
    t.Field("dataConsentCheckTosPart", &DataConsentLocalizedView::dataConsentCheckTosPart);
}

void DataConsentLocalizedView::Initialize() {
    localizer_ = std::make_shared<Localization::Helpers::BasicLocalizeHelper>(dataStore);
    localizer_->InitializeDefault();
}

// Before Initialize has created the helper this gives an empty string, which makes
// SetConsentCheckText leave the label alone.
std::string DataConsentLocalizedView::Text(const char* key) {
    return localizer_ ? localizer_->Get(key, "") : std::string();
}

void DataConsentLocalizedView::OnLanguageChange() {
    if (Engine::UI::RichText* thanks = ThanksForDownloadingText.Get())
        thanks->SetText(Text(Keys::ThanksForDownloading));
    if (Engine::UI::RichText* confirm = ConfirmAndPlayText.Get())
        confirm->SetText(Text(Keys::ConfirmAndPlay));
    // All four pieces are replaced before the text is built; building earlier would mix two
    // languages.
    dataConsentCheckMainText = Text(Keys::DataConsentCheck);
    dataConsentCheckPpPart = Text(Keys::DataConsentCheckPP);
    dataConsentCheckTosPart = Text(Keys::DataConsentCheckToS);
    dataConsentParagraph = Text(Keys::DataConsentParagraph);
    SetConsentCheckText();
}

void DataConsentLocalizedView::OnFontChange(const std::string& font) {
    for (auto* text :
         {ThanksForDownloadingText.Get(), DataConsentCheckText.Get(), ConfirmAndPlayText.Get()}) {
        if (text != nullptr)
            text->SetFont(font);
    }
}

void DataConsentLocalizedView::SetConsentCheckText() {
    // One absent piece would leave a gap or a link without a label, so the text already shown is
    // kept instead.
    if (dataConsentCheckMainText.empty() || dataConsentCheckPpPart.empty() ||
        dataConsentCheckTosPart.empty() || dataConsentParagraph.empty()) {
        return;
    }
    try {
        const std::string privacyLink =
            Engine::Format(kLinkFormat, DetailedConsentView::kPrivacyLinkId, dataConsentCheckPpPart);
        const std::string termsLink =
            Engine::Format(kLinkFormat, DetailedConsentView::kTermsLinkId, dataConsentCheckTosPart);
        DataUsageConsentConfig* config = DataUsageConsentManager::Config();
        const std::string company = config != nullptr
                                        ? config->CompanyName()
                                        : std::string(DataUsageConsentConfig::kDefaultCompanyName);
        const int age =
            config != nullptr ? config->AgeRestriction() : DataUsageConsentConfig::kDefaultAgeRestriction;
        // Paragraph and check text are formatted as one template, so either may use any
        // placeholder: {0} is the privacy link, {1} the terms link, {2} the company and {3} the
        // age, which is 16 without a configuration.
        const std::string text = Engine::Format(dataConsentParagraph + "\n\n" + dataConsentCheckMainText,
                                                privacyLink, termsLink, company, age);
        if (Engine::UI::RichText* consent = DataConsentCheckText.Get())
            consent->SetText(text);
    } catch (const std::exception&) {
        // A translation with a bad placeholder ends here instead of breaking the prompt; SetText
        // was not reached, so the label keeps its earlier text.
        Utilities::Extensions::Error(*this, "Format error in: " + dataConsentCheckMainText);
    }
}

}  // namespace CorvaneGames::DataUsageConsent
