/*
 * Drives the localization module through small written assets and checks which language becomes
 * active, what is announced, what is logged and which text a lookup gives. Start prepares the
 * runtime with a device language and, by its flags, the configuration and the store; the language
 * is chosen later, at the first Module() call, so preferences can still be set in between. Results
 * are read through ModuleHelper(), the announced_ list and the log. Helpers built by a test share
 * the module's active language, and a change on one reaches the others.
 */
#include "modules/localization/Ombrel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modules/localization/Helpers/BaseLocalizeHelper.h"
#include "modules/localization/Helpers/IDataLoader.h"
#include "modules/localization/LocalizationTestFixture.h"
#include "modules/localization/Scriptables/BaseDataStore.h"

namespace CorvaneGames::Localization::Testing {
namespace {

// Preference key that holds the active language code. Tests read it after a start and write it
// before one, to play the part of an earlier session.
constexpr const char* kPref = "QZLocalization_ActiveLanguage";

class OmbrelTest : public LocalizationTestFixture {};

// German is a known locale without the active flag, so the choice goes from "de" to the default
// "en", and "en" is also what gets stored for the next start.
TEST_F(OmbrelTest, AnInactiveDeviceLanguageLoadsTheDefaultStoresItAndAnnouncesItOnce) {
    Start(Engine::SystemLanguage::German);
    Module();
    EXPECT_TRUE(Ombrel::IsReady());
    EXPECT_EQ(Module().State().Value(), Pellmark::InitializationResult::Initialized);
    EXPECT_NE(Engine::GameObject::Find("[Ombrel]"), nullptr);
    EXPECT_EQ(ModuleHelper().ActiveLanguage(), "en");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kPref), "en");
    // Comparing the whole list shows two things at once: the rejected "de" was not announced, and
    // "en" was announced a single time.
    EXPECT_EQ(announced_, std::vector<std::string>{"en"});
    EXPECT_TRUE(Log().Contains(
        Engine::LogLevel::Warning,
        HelperLine("Selected Language de is not among active locales, resetting to default en.")));
    EXPECT_TRUE(Log().Contains(HelperLine("Language changed to English (en).")));
    EXPECT_EQ(ModuleHelper().Get("hello", "?"), "Hello");
}

TEST_F(OmbrelTest, TheStoredLanguageWinsOverTheDeviceAndMissingTextsFallBackToTheDefault) {
    Start(Engine::SystemLanguage::English);
    // Has to precede the first Module() call, because the language is picked there. Written later,
    // the device's English would already be loaded.
    Engine::PlayerPrefs::SetString(kPref, "tr");
    Module();
    Helpers::BaseLocalizeHelper& helper = ModuleHelper();
    EXPECT_EQ(helper.ActiveLanguage(), "tr");
    EXPECT_EQ(helper.Get("hello", "?"), "Merhaba");
    // The key has no Turkish text, so loading "tr" takes the default language's text for it and
    // logs a warning instead of leaving a gap.
    EXPECT_EQ(helper.Get("only_en", "?"), "Only");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, HelperLine("only_en has no translation in tr.")));
    EXPECT_EQ(helper.Get("empty", "fallback"), "fallback");  // empty in both: absent
    std::string text;
    // The false return lets a caller tell an absent text from a real one, which Get with a
    // fallback cannot show.
    EXPECT_FALSE(helper.TryGet("empty", text));
    EXPECT_TRUE(helper.TryGet("tr_only", text));
    EXPECT_EQ(text, "Sadece");
    EXPECT_EQ(Ombrel::SpecialFont(), "TurkishFont");
}

// Loading replaces texts key by key and does not empty the table first. "tr_only" has no English
// text, and English is itself the default, so nothing is left to fall back to: an error is logged
// and "Sadece" from the Turkish load stays.
TEST_F(OmbrelTest, SwitchingToALanguageWithoutAKeysTextKeepsTheEarlierText) {
    Start(Engine::SystemLanguage::Turkish);
    Module();
    // Drops the announcement of "tr" made by the start, so that the list below holds the switch
    // alone.
    announced_.clear();
    ASSERT_TRUE(Module().ChangeLanguage("en"));
    EXPECT_EQ(announced_, std::vector<std::string>{"en"});
    EXPECT_EQ(ModuleHelper().Get("tr_only", "?"), "Sadece");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error,
                               HelperLine("tr_only has no translation even in Default: en.")));
    EXPECT_EQ(Ombrel::SpecialFont(), "MainFont");

    announced_.clear();
    ModuleHelper().Change("en");  // already loaded: nothing happens
    EXPECT_TRUE(announced_.empty());
}

// The return value tells whether the code is a known locale, not whether that language got loaded.
// "xx" is unknown: false, and "tr" stays. "de" is known but inactive: true, although "en" is what
// becomes active.
TEST_F(OmbrelTest, ChangingToAnUnknownCodeIsRefusedAndAnInactiveOneFallsBackToTheDefault) {
    Start(Engine::SystemLanguage::Turkish);
    Module();
    EXPECT_FALSE(Module().ChangeLanguage("xx"));
    EXPECT_TRUE(Log().Contains(Plain("OMBREL", "Cannot find a xx in existing locales.")));
    EXPECT_EQ(ModuleHelper().ActiveLanguage(), "tr");
    EXPECT_TRUE(Module().ChangeLanguage("de"));
    EXPECT_EQ(ModuleHelper().ActiveLanguage(), "en");
}

TEST_F(OmbrelTest, AChangeOnEitherHelperLoadsTheLanguageIntoBothAndIsAnnouncedOnce) {
    Start(Engine::SystemLanguage::English);
    Module();
    auto ownStore = Engine::Asset::Create<Scriptables::BaseDataStore>("own");
    // The store maps a key to its texts by language code, so one entry is enough to see a switch
    // from "Title" to "Baslik".
    ownStore->Data = {{"title", {{"en", "Title"}, {"tr", "Baslik"}}}};
    Helpers::BasicLocalizeHelper own(ownStore);
    // Brings the second helper to the module's language before the real check, so both start from
    // "en". Whatever this step announces is cleared below.
    own.Change("en");
    ASSERT_EQ(own.Get("title", "?"), "Title");
    announced_.clear();

    own.Change("tr");
    EXPECT_EQ(own.Get("title", "?"), "Baslik");
    // The change was asked of the other helper, yet the module's own one has followed and loaded
    // its texts from its own store.
    EXPECT_EQ(ModuleHelper().ActiveLanguage(), "tr");
    EXPECT_EQ(ModuleHelper().Get("hello", "?"), "Merhaba");
    EXPECT_EQ(announced_, std::vector<std::string>{"tr"});

    ModuleHelper().Change("en");
    EXPECT_EQ(own.ActiveLanguage(), "en");
    // The list is not cleared between the two switches, so it must hold one entry for each. An
    // announcement per helper would show up as a doubled code.
    EXPECT_EQ(announced_, (std::vector<std::string>{"tr", "en"}));
}

// A helper enters the active list when constructed and leaves it when destroyed: two entries
// inside the block, one after it. An entry left behind would make ChangeLanguage reach an object
// that no longer exists.
TEST_F(OmbrelTest, AHelperDestroyedIsNoLongerReachedByChanges) {
    Start(Engine::SystemLanguage::English);
    Module();
    {
        Helpers::BasicLocalizeHelper temporary(Engine::Asset::Create<Scriptables::BaseDataStore>("tmp"));
        EXPECT_EQ(Ombrel::ActiveHelpers().size(), 2u);
    }
    EXPECT_EQ(Ombrel::ActiveHelpers().size(), 1u);
    EXPECT_TRUE(Module().ChangeLanguage("tr"));
    EXPECT_EQ(ModuleHelper().ActiveLanguage(), "tr");
}

// The module is not touched here: the helper stands alone and without a store, so the lookups
// depend on its own initialization state.
TEST_F(OmbrelTest, AHelperNeverAskedForALanguageWarnsAndReturnsTheFallback) {
    Start();
    Helpers::BasicLocalizeHelper helper;
    EXPECT_FALSE(helper.IsInitialized());
    EXPECT_EQ(helper.Get("hello", "fb"), "fb");
    std::string text = "x";
    EXPECT_FALSE(helper.TryGet("hello", text));
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Warning,
                       Plain("BASICLOCALIZEHELPER", "Tried to access translation without initialization.")));

    // The first request initialises the helper even without a store to load from.
    helper.Change("en");
    EXPECT_TRUE(helper.IsInitialized());
    // Without this the warning from the first lookups would still be in the log and the last check
    // would fail.
    Log().Clear();
    EXPECT_EQ(helper.Get("hello", "fb"), "fb");
    EXPECT_FALSE(Log().ContainsFragment("Tried to access translation without initialization."));
}

// A missing configuration ends the start with a failure, but the static accessors still answer
// with defaults, so callers need no check of their own before asking for the log level or the
// font.
TEST_F(OmbrelTest, WithoutAConfigurationTheStartFails) {
    Start(Engine::SystemLanguage::English, /*writeConfig=*/false);
    Module();
    EXPECT_EQ(Module().State().Value(), Pellmark::InitializationResult::FailedToInitialize);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Plain("OMBREL", "LanguageConfig does not exist.")));
    EXPECT_EQ(Ombrel::LogLevel(), Utilities::LogFlags::All);
    EXPECT_EQ(Ombrel::SpecialFont(), "");
}

// Unlike a missing configuration, a missing store is not fatal: the error is logged, the start
// counts as Initialized and lookups give the caller's fallback.
TEST_F(OmbrelTest, WithoutADataStoreItStillStartsAndLookupsReturnTheFallback) {
    Start(Engine::SystemLanguage::English, true, /*writeStore=*/false);
    Module();
    EXPECT_EQ(Module().State().Value(), Pellmark::InitializationResult::Initialized);
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Error, HelperLine("Trying to load data without BaseDataStore")));
    EXPECT_EQ(ModuleHelper().Get("hello", "fb"), "fb");
    // The load stops early for want of a store; a helper still marked busy after that would look
    // as if it were loading for good.
    EXPECT_FALSE(ModuleHelper().IsBusy());
}

TEST_F(OmbrelTest, AKeyWrittenWithoutItsLanguageMapIsReportedAndTheOtherKeysLoad) {
    // Start is told below not to write its usual store, which would take the place of this one.
    WriteAsset("Config/MainDataStore", R"({"type": "MainDataStore", "fields": {"Data": {
        "broken": null, "hello": {"en": "Hello", "tr": "Merhaba"}}}})");
    Start(Engine::SystemLanguage::English, true, /*writeStore=*/false);
    Module();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, HelperLine("broken has no translation data.")));
    EXPECT_EQ(ModuleHelper().Get("hello", "?"), "Hello");
    EXPECT_EQ(ModuleHelper().Get("broken", "fb"), "fb");
}

// Initialize can be called again on a started module: it neither reloads the language, which would
// be announced, nor changes the state.
TEST_F(OmbrelTest, ALaterStartReturnsAtOnce) {
    Start(Engine::SystemLanguage::English);
    Module();
    announced_.clear();
    Module().Initialize();
    EXPECT_TRUE(announced_.empty());
    EXPECT_EQ(Module().State().Value(), Pellmark::InitializationResult::Initialized);
}

}  // namespace
}  // namespace CorvaneGames::Localization::Testing

namespace CorvaneGames::Localization::Testing {
namespace {

TEST_F(OmbrelTest, TheResourceLoaderAnswersLaterWithTheStoreOrNone) {
    Start();
    // Declared outside the block because the callbacks hold a reference to it and run after the
    // block has ended.
    std::vector<bool> heard;
    {
        // The loader is gone before the frame is stepped, and both answers still arrive, so a
        // pending request does not depend on the loader's lifetime.
        Helpers::ResourcesDataLoader loader;
        EXPECT_NE(loader.Load("Config/MainDataStore"), nullptr);
        EXPECT_EQ(loader.Load("Config/LanguageConfig"), nullptr);  // another type
        loader.LoadAsync("Config/MainDataStore", [&heard](auto store) { heard.push_back(store != nullptr); });
        loader.LoadAsync("Config/Missing", [&heard](auto store) { heard.push_back(store != nullptr); });
    }
    // No callback runs inside LoadAsync itself, not even for the missing asset. The answers come
    // with the next frame, in the order of the requests.
    EXPECT_TRUE(heard.empty());
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace CorvaneGames::Localization::Testing
