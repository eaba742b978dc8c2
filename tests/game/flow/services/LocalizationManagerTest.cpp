/*
 * Checks text look-up by key in a string table for the selected locale. The fixture registers two
 * locales, loads a small table from JSON and points the manager at it by name. The tests then
 * cover single keys, a change of locale, the check for whether a text exists, and sentences
 * translated word by word. Results keep two failures apart: a key with no text in the locale gives
 * no value, while an unknown key gives an empty string and logs an error.
 */
#include "game/flow/services/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalesProvider.h"
#include "engine/localization/LocalizationSettings.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Managers::LocalizationManager;

// The blanks are deliberate test data: around a key, around a text, and as a whole text. ONLYTR
// has no English text, and BLANK has one that is empty once trimmed.
constexpr const char* kTexts =
    R"({ "type": "StringTableCollection", "name": "GameTexts", "locales": ["en", "tr"],
  "entries": [
    { "key": " Level ", "texts": { "en": "Level", "tr": "Seviye" } },
    { "key": "PLAY", "texts": { "en": "  Play  ", "tr": "Oyna" } },
    { "key": "ONLYTR", "texts": { "tr": "Sadece" } },
    { "key": "BLANK", "texts": { "en": "   " } } ] })";

class LocalizationManagerTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        Engine::LocalizationSettings& settings = Engine::LocalizationSettings::Instance();
        settings.SetAvailableLocales(std::make_shared<Engine::LocalesProvider>(
            std::vector<Engine::Locale>{Engine::Locale::FromCode("en"), Engine::Locale::FromCode("tr")}));
        ASSERT_TRUE(settings.StringDatabase().LoadCollectionJson(kTexts, "GameTexts"));
        manager_ = Engine::GameObject::Create("Texts")->AddComponent<LocalizationManager>();
        manager_->mtable = "GameTexts";
        // Clearing the log last lets a test assert that its own look-ups logged nothing.
        Log().Clear();
    }

    LocalizationManager* manager_ = nullptr;
};

TEST_F(LocalizationManagerTest, KeysMatchWithoutCaseAndAroundTheTablesBlanks) {
    struct Case {
        const char* key;
        std::optional<std::string> text;
    };
    // Blanks are trimmed from the table's keys and texts but not from the key asked for, so
    // "level" finds " Level " while " Level" finds nothing.
    const Case cases[] = {
        {"level", "Level"}, {"LEVEL", "Level"}, {"Play", "Play"}, {"ONLYTR", std::nullopt},
        {" Level", ""},     {"level ", ""},     {"missing", ""},  {"BLANK", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager_->GetLocalizationString(c.key), c.text) << "'" << c.key << "'";
    }
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Error, "LocalizationManager: no key \"missing\" in \"GameTexts\""));
    EXPECT_EQ(LocalizationManager::Instance(), manager_);
}

TEST_F(LocalizationManagerTest, FollowsTheSelectedLocale) {
    Engine::LocalizationSettings::Instance().SetSelectedLocale(Engine::Locale::FromCode("tr"));
    EXPECT_EQ(manager_->GetLocalizationString("play"), "Oyna");
    EXPECT_EQ(manager_->GetLocalizationString("onlytr"), "Sadece");
}

TEST_F(LocalizationManagerTest, CheckReportsWhetherATextExists) {
    EXPECT_TRUE(manager_->CheckLocalizationString("level"));
    EXPECT_FALSE(manager_->CheckLocalizationString("ONLYTR"));
    EXPECT_FALSE(manager_->CheckLocalizationString("BLANK"));
    // An untranslated or blank text is a quiet false; an unknown key is also false but is logged
    // as an error.
    EXPECT_TRUE(Log().Texts().empty());
    EXPECT_FALSE(manager_->CheckLocalizationString("missing"));
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Error,
                       "<CheckLocalizationString> LocalizationManager: no key \"missing\" in \"GameTexts\""));
}

TEST_F(LocalizationManagerTest, WordByWordKeepsUnknownWordsAndDropsUntranslatedOnes) {
    // A word without a key stays as it is, and an untranslated one goes together with its
    // separator, so no leading blank is left before "Level". The double blank in "go  level" is
    // kept.
    EXPECT_EQ(manager_->GetLocalizationWordByWord("play now"), "Play now");
    EXPECT_EQ(manager_->GetLocalizationWordByWord("onlytr level"), "Level");
    EXPECT_EQ(manager_->GetLocalizationWordByWord("go  level"), "go  Level");
    EXPECT_EQ(manager_->GetLocalizationWordByWord(""), "");
}

}  // namespace
}  // namespace GameFlowTesting
