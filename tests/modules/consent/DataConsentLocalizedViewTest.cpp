/*
 * Checks how the consent prompt's texts are filled from the localized text store and the consent
 * configuration. Start writes the assets, runs the consent manager offline with no stored answer,
 * and leaves the prompt open for the tests to read. The shipped store gives the full text with
 * links, while stores with a missing key or a broken format show what stays on screen when the
 * text cannot be built.
 */
#include "modules/consent/DataConsentLocalizedView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/consent/DetailedConsentView.h"
#include "modules/consent/PopupModuleFixture.h"
#include "modules/consent/TextLinkLookup.h"

namespace CorvaneGames::DataUsageConsent {
namespace {

class DataConsentLocalizedViewTest : public ModuleTesting::PopupModuleFixture {
protected:
    // An empty store keeps the shipped texts. Any other value is written after the shipped files
    // are copied, so it replaces ConsentTexts while the rest of the popup assets stay.
    void Start(const std::string& store) {
        CopyShippedPopups();
        if (!store.empty())
            WriteAsset("UI/Modules/ConsentTexts", store);
        // The company name and the age end up in the consent sentence, which the first test reads
        // back as "Acme" and "13".
        WriteAsset("Config/DataUsageConsentConfig", R"({"type": "DataUsageConsentConfig", "fields": {
            "promptPrefab": "UI/Modules/ConsentPrompt", "_companyName": "Acme", "_ageRestriction": 13}})");
        StartRuntime();
        SetOnline(false);
        DataUsageConsentManager::Instance().Initialize();
        // The prompt appears on the frame after Initialize, not within the call.
        StepFrames(1);
    }
    // Null when no prompt is open, so each test asserts on it before ConsentText reads through it.
    DetailedConsentView* Prompt() { return Engine::FindObjectOfType<DetailedConsentView>(); }
    std::string ConsentText() { return Prompt()->consentText->text(); }
};

// Checks the pieces of the finished text one by one: link ids with their styling, configuration
// values, and the blank line between the two paragraphs.
TEST_F(DataConsentLocalizedViewTest, TheShippedTextsBuildTheConsentTextWithBothLinks) {
    Start("");
    ASSERT_NE(Prompt(), nullptr);
    const std::string text = ConsentText();
    EXPECT_NE(text.find(R"(<link="privacy"><color=#00C000><b>Privacy Policy</b></color></link>)"),
              std::string::npos);
    EXPECT_NE(text.find(R"(<link="terms"><color=#00C000><b>Terms of Service</b></color></link>)"),
              std::string::npos);
    EXPECT_NE(text.find("of Acme and confirm that you are at least 13 years old"), std::string::npos);
    EXPECT_NE(text.find("content to you.\n\nBy tapping"), std::string::npos);
    // Reads the links with the same lookup class the click test relies on, so the markup must also
    // be well formed for it.
    EXPECT_EQ(TextLinkLookup::Links(text).size(), 2u);
    EXPECT_EQ(Prompt()->thanksForDownloadingText->text(), "Thanks for downloading Quiver!");
}

// This store lacks DataConsentCheckToS, so the consent text is not built at all, while labels
// without an entry of their own are emptied.
TEST_F(DataConsentLocalizedViewTest, AMissingConsentKeyLeavesTheTextAndAMissingLabelEmptiesItsComponent) {
    Start(R"({"type": "BaseDataStore", "fields": {"Data": {
        "DataConsentParagraph": {"en": "P"}, "DataConsentCheck": {"en": "{0} {1}"}, "DataConsentCheckPP": {"en": "PP"}}}})");
    ASSERT_NE(Prompt(), nullptr);
    // With no built text the prompt keeps the wording it had from its template, links included.
    EXPECT_EQ(ConsentText(),
              R"(Read our <link="privacy">Privacy Policy</link> and <link="terms">Terms of Service</link>.)");
    EXPECT_EQ(Prompt()->thanksForDownloadingText->text(), "");
    EXPECT_EQ(Engine::GameObject::Find("ConsentPrompt(Clone)/ConfirmAndPlay/Label")
                  ->GetComponent<Engine::UI::RichText>()
                  ->text(),
              "");
}

// All four consent keys are present here, so only the format can fail: "{7" opens a placeholder
// and never closes it. The error line quotes the format, and the template's text stays.
TEST_F(DataConsentLocalizedViewTest, AMalformedFormatIsLoggedAndTheTextStays) {
    Start(R"({"type": "BaseDataStore", "fields": {"Data": {
        "DataConsentParagraph": {"en": "P"}, "DataConsentCheck": {"en": "broken {7"},
        "DataConsentCheckPP": {"en": "PP"}, "DataConsentCheckToS": {"en": "ToS"}}}})");
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error,
                               Plain("DATACONSENTLOCALIZEDVIEW", "Format error in: broken {7")));
    EXPECT_EQ(ConsentText(),
              R"(Read our <link="privacy">Privacy Policy</link> and <link="terms">Terms of Service</link>.)");
}

}  // namespace
}  // namespace CorvaneGames::DataUsageConsent
