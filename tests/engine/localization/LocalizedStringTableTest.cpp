/*
 * Checks that a LocalizedStringTable, which names a collection, resolves to that collection's
 * table for the selected locale and reports when that table changes. The fixture sets up English
 * and Turkish tables under one key set, and leaves German without a table so that "no table" can
 * be seen. Handlers note the locale of the table they get in seen_, and the tests compare that
 * list after changing the locale or adding tables.
 */
#include "engine/localization/LocalizedStringTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/localization/LocalesProvider.h"
#include "engine/localization/LocalizationSettings.h"

namespace Engine {
namespace {

class LocalizedStringTableTest : public ::testing::Test {
protected:
    LocalizedStringTableTest() {
        settings_.SetAvailableLocales(std::make_shared<LocalesProvider>(
            std::vector<Locale>{Locale::FromCode("en"), Locale::FromCode("tr"), Locale::FromCode("de")}));
        // Selected before the tables are added, so the tests start from English whatever the
        // system language is.
        settings_.SetSelectedLocale(Locale::FromCode("en"));
        AddTable("en", "Level");
        AddTable("tr", "Seviye");
    }

    void AddTable(const std::string& code, const std::string& level) {
        // Tables of one collection must use the same SharedTableData object, because the database
        // refuses a table that brings another one under the same name.
        auto table = std::make_shared<StringTable>(shared_, LocaleIdentifier{code});
        table->AddEntry("Level", level);
        settings_.StringDatabase().AddTable(table);
    }

    // What each TableChanged call saw: the table's locale, or "none".
    std::vector<std::string> seen_;
    void Record(StringTable* table) { seen_.push_back(table == nullptr ? "none" : table->LocaleId().code); }

    // Declared before settings_ so that the runtime exists when Instance() is called, and after
    // seen_ so that the list outlives it.
    Runtime runtime_;
    LocalizationSettings& settings_ = LocalizationSettings::Instance();
    std::shared_ptr<SharedTableData> shared_ = std::make_shared<SharedTableData>("GameTexts");
};

TEST_F(LocalizedStringTableTest, ResolvesToTheSelectedLocalesTable) {
    LocalizedStringTable reference("GameTexts");
    ASSERT_NE(reference.GetTable(), nullptr);
    EXPECT_EQ(reference.GetTable()->GetEntry("Level")->localizedValue, "Level");
    settings_.SetSelectedLocale(Locale::FromCode("tr"));
    EXPECT_EQ(reference.GetTable()->GetEntry("Level")->localizedValue, "Seviye");
    // A reference that names no collection resolves to null.
    EXPECT_EQ(LocalizedStringTable().GetTable(), nullptr);
}

TEST_F(LocalizedStringTableTest, TableChangedFollowsTheLocaleAndNewTables) {
    LocalizedStringTable reference("GameTexts");
    // Adding a handler does not call it for the current table: the first entry in seen_ comes from
    // the switch to Turkish.
    reference.AddTableChanged([this](StringTable* table) { Record(table); });

    settings_.SetSelectedLocale(Locale::FromCode("tr"));
    settings_.SetSelectedLocale(Locale::FromCode("de"));  // no table yet
    AddTable("en", "LEVEL");                               // another locale: not ours
    AddTable("de", "Stufe");                               // the selected locale's table arrives
    EXPECT_EQ(seen_, (std::vector<std::string>{"tr", "none", "de"}));
}

TEST_F(LocalizedStringTableTest, RemovedHandlerAndOtherCollectionsStayQuiet) {
    LocalizedStringTable reference("GameTexts");
    LocalizedStringTable other("OtherTexts");
    const int token = reference.AddTableChanged([this](StringTable* table) { Record(table); });
    other.AddTableChanged([this](StringTable* table) { Record(table); });
    reference.RemoveTableChanged(token);
    auto table = std::make_shared<StringTable>(shared_, LocaleIdentifier{"en"});
    // Replaces the table of the selected locale, which would notify a GameTexts handler. The one
    // there was has been removed, and the other reference names a different collection.
    settings_.StringDatabase().AddTable(table);
    EXPECT_TRUE(seen_.empty());
    // OtherTexts has no table in any locale, so its handler is called with null.
    settings_.SetSelectedLocale(Locale::FromCode("tr"));
    EXPECT_EQ(seen_, (std::vector<std::string>{"none"}));  // only the other collection's reference
}

TEST_F(LocalizedStringTableTest, CopiesTakeTheReferenceButNotTheHandlers) {
    LocalizedStringTable reference("GameTexts");
    reference.AddTableChanged([this](StringTable* table) { Record(table); });
    LocalizedStringTable copy(reference);
    EXPECT_EQ(copy.TableReference(), "GameTexts");
    // Two calls would mean that the copy had taken the handler along.
    settings_.SetSelectedLocale(Locale::FromCode("tr"));
    EXPECT_EQ(seen_.size(), 1u);
}

TEST(LocalizedStringTableLifetimeTest, OutlivingTheRuntimeIsSafe) {
    // Held by pointer so that it lives past the Runtime in the inner scope and can be destroyed at
    // a chosen point.
    auto reference = std::make_unique<LocalizedStringTable>("GameTexts");
    {
        Runtime runtime;
        reference->AddTableChanged([](StringTable*) {});
    }
    EXPECT_EQ(reference->GetTable(), nullptr);
    // Runs the destructor with a handler still registered and no runtime left, so it must not
    // reach for the settings it once listened to.
    reference.reset();
}

}  // namespace
}  // namespace Engine
