/*
 * Checks how StringTableDatabase fills itself: from JSON text, from tables handed to it, and from
 * collection files under the runtime's assets path. A collection becomes one table per locale, and
 * those tables share a single set of keys. Bad input is logged with the file name and JSON path,
 * and a bad entry does not stop the others from loading. GetTable() without a locale uses the
 * selected one and loads a collection it does not know yet.
 */
#include "engine/localization/StringTableDatabase.h"

#include <gtest/gtest.h>

#include "support/TempPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/localization/LocalesProvider.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// The gaps are there for the tests: "COIN" has no id and no Turkish text, and "de" is listed
// without any texts.
constexpr const char* kCollection = R"({
  "type": "StringTableCollection", "name": "GameTexts", "locales": ["en", "tr", "de"],
  "entries": [
    { "key": "Level", "id": 7, "texts": { "en": "Level", "tr": "Seviye" } },
    { "key": "COIN", "texts": { "en": "COIN" } }
  ]
})";

TEST(StringTableDatabaseTest, LoadsACollectionIntoOneTablePerLocale) {
    LocalizationSettings settings;
    StringTableDatabase& database = settings.StringDatabase();
    ASSERT_TRUE(database.LoadCollectionJson(kCollection, "GameTexts.json"));

    // Locale lookup ignores letter case, so "TR" finds the table loaded for "tr".
    StringTable* turkish = database.GetTable("GameTexts", LocaleIdentifier{"TR"});
    ASSERT_NE(turkish, nullptr);
    ASSERT_NE(turkish->GetEntry(7), nullptr);
    EXPECT_EQ(turkish->GetEntry(7)->localizedValue, "Seviye");
    // The key exists in the shared data, but without a Turkish text there is no entry in this
    // table.
    EXPECT_EQ(turkish->GetEntry("COIN"), nullptr);
    StringTable* german = database.GetTable("GameTexts", LocaleIdentifier{"de"});
    ASSERT_NE(german, nullptr);  // listed locale, no texts yet
    EXPECT_EQ(german->Count(), 0u);
    // A locale the file does not list has no table at all, unlike the empty one for "de".
    EXPECT_EQ(database.GetTable("GameTexts", LocaleIdentifier{"fr"}), nullptr);
    // Keys are held once per collection, so three locales still give two entries.
    EXPECT_EQ(database.GetSharedTableData("GameTexts")->Entries().size(), 2u);
    EXPECT_EQ(turkish->SharedData(), database.GetTable("GameTexts", LocaleIdentifier{"en"})->SharedData());
}

struct BadFileCase {
    const char* json;
    // The full list of error texts, compared in order, so an extra message fails the case too.
    std::vector<std::string> errors;
    // Whether the load returns true, which it also does for a file with some bad entries.
    bool loads;
};

TEST(StringTableDatabaseTest, MalformedInputIsLoggedWithItsLocation) {
    // The first four are wrong at file level and load nothing. The last has faults in single
    // entries, whose indices count from zero: the second "ok" is entries[2]. Entry 3 loses its
    // Turkish value, the number 5, but keeps the English "yes".
    const std::vector<BadFileCase> cases = {
        {"{ not json", {"bad.json: not valid JSON"}, false},
        {"[]", {"bad.json: $: expected object"}, false},
        {R"({"type": "Other", "name": "T"})", {"bad.json: $.type: expected \"StringTableCollection\""}, false},
        {R"({"type": "StringTableCollection", "name": ""})", {"bad.json: $.name: expected non-empty string"}, false},
        {R"({"type": "StringTableCollection", "name": "T", "entries": [
            {"key": "ok", "texts": {"en": "fine"}},
            {"texts": {"en": "no key"}},
            {"key": "ok", "texts": {"en": "again"}},
            {"key": "num", "texts": {"en": "yes", "tr": 5}},
            {"key": "badId", "id": -3}
          ]})",
         {"bad.json: $.entries[1].key: expected string", "bad.json: $.entries[2].key: duplicate key \"ok\"",
          "bad.json: $.entries[3].texts.tr: expected string", "bad.json: $.entries[4].id: expected positive integer"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture and new settings for each case keep errors and tables from carrying over.
        LogCapture capture;
        LocalizationSettings settings;
        EXPECT_EQ(settings.StringDatabase().LoadCollectionJson(c.json, "bad.json"), c.loads);
        EXPECT_EQ(capture.Texts(LogLevel::Error), c.errors);
    }
    // The readable entries of a partly broken file still load.
    LogCapture capture;
    LocalizationSettings settings;
    // Relies on the partly broken file being the last case, so new cases belong before it.
    settings.StringDatabase().LoadCollectionJson(cases.back().json, "bad.json");
    StringTable* english = settings.StringDatabase().GetTable("T", LocaleIdentifier{"en"});
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->GetEntry("ok")->localizedValue, "fine");
    EXPECT_EQ(english->GetEntry("num")->localizedValue, "yes");
}

TEST(StringTableDatabaseTest, RefusesATableWithForeignKeyData) {
    LogCapture capture;
    LocalizationSettings settings;
    auto shared = std::make_shared<SharedTableData>("T");
    EXPECT_TRUE(settings.StringDatabase().AddTable(std::make_shared<StringTable>(shared, LocaleIdentifier{"en"})));
    // Same name and just as empty, but a different object. The table is refused on identity, since
    // ids in the two key sets could differ.
    auto other = std::make_shared<SharedTableData>("T");
    EXPECT_FALSE(settings.StringDatabase().AddTable(std::make_shared<StringTable>(other, LocaleIdentifier{"tr"})));
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(settings.StringDatabase().GetTable("T", LocaleIdentifier{"tr"}), nullptr);
}

class StringTableAssetsTest : public ::testing::Test {
protected:
    StringTableAssetsTest() {
        std::filesystem::create_directories(root_ / "Localization");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it. root_ is already set, as member initialisers run before this body.
        std::ofstream(root_ / "Localization" / "GameTexts.json") << kCollection;
    }
    ~StringTableAssetsTest() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_ = TestSupport::UniqueTempPath("string-tables");
};

TEST_F(StringTableAssetsTest, UnknownCollectionLoadsFromTheRuntimesAssets) {
    // Created before the runtime, so the final check covers messages from its start as well.
    LogCapture capture;
    RuntimeOptions options;
    options.assetsPath = root_.string();
    Runtime runtime(options);
    LocalizationSettings& settings = LocalizationSettings::Instance();
    // With Turkish as the sole choice it becomes the selected locale, although the file lists "en"
    // first.
    settings.SetAvailableLocales(std::make_shared<LocalesProvider>(std::vector<Locale>{Locale::FromCode("tr")}));

    // Nothing was loaded beforehand: this call finds the collection unknown and reads
    // Localization/GameTexts.json under the assets path.
    StringTable* table = settings.StringDatabase().GetTable("GameTexts");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->LocaleId().code, "tr");
    EXPECT_EQ(table->GetEntry("Level")->localizedValue, "Seviye");
    EXPECT_EQ(settings.StringDatabase().GetTable("NoSuchTexts"), nullptr);
    EXPECT_TRUE(capture.Lines().empty());  // a missing collection file is not an error
}

TEST_F(StringTableAssetsTest, WithoutConfiguredLocalesTheCollectionsOwnLocalesAreOffered) {
    RuntimeOptions options;
    options.assetsPath = root_.string();
    Runtime runtime(options);
    LocalizationSettings& settings = LocalizationSettings::Instance();
    ASSERT_TRUE(settings.AvailableLocales().Locales().empty());

    // Loading the file offers its locales, in file order, because none were configured. English is
    // then selected and its table returned by the same call.
    StringTable* table = settings.StringDatabase().GetTable("GameTexts");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(settings.AvailableLocales().Locales().size(), 3u);
    EXPECT_EQ(settings.AvailableLocales().Locales()[0].Code(), "en");
    EXPECT_EQ(table->LocaleId().code, "en");
}

}  // namespace
}  // namespace Engine
