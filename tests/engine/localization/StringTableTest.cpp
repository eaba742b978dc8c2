/*
 * Checks that the string tables of one collection take keys and ids from a shared SharedTableData
 * while each holds its own texts, and that ids stay unique.
 */
#include "engine/localization/StringTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

TEST(StringTableTest, TablesOfOneCollectionShareKeys) {
    auto shared = std::make_shared<SharedTableData>("GameTexts");
    StringTable english(shared, LocaleIdentifier{"en"});
    StringTable turkish(shared, LocaleIdentifier{"tr"});
    english.AddEntry("Level", "Level");
    english.AddEntry("COIN", "COIN");
    // "Level" is known from the English table, so this reuses its id and the shared data stays at
    // two entries.
    turkish.AddEntry("Level", "Seviye");

    const SharedTableEntry* level = shared->GetEntry("Level");
    ASSERT_NE(level, nullptr);
    // The id found through the shared data works in either table.
    ASSERT_NE(turkish.GetEntry(level->id), nullptr);
    EXPECT_EQ(turkish.GetEntry(level->id)->localizedValue, "Seviye");
    EXPECT_EQ(english.GetEntry("Level")->localizedValue, "Level");
    EXPECT_EQ(turkish.GetEntry("COIN"), nullptr);  // key known, no text in this locale
    EXPECT_EQ(english.GetEntry("Missing"), nullptr);
    EXPECT_EQ(shared->Entries().size(), 2u);
    EXPECT_EQ(turkish.TableCollectionName(), "GameTexts");

    // An existing key has its text replaced, so the count stays at 2.
    english.AddEntry("Level", "LEVEL");
    EXPECT_EQ(english.GetEntry("Level")->localizedValue, "LEVEL");
    EXPECT_EQ(english.Count(), 2u);
    EXPECT_TRUE(english.RemoveEntry("COIN"));
    EXPECT_EQ(english.GetEntry("COIN"), nullptr);
}

TEST(StringTableTest, SharedDataKeepsIdsUnique) {
    SharedTableData shared("T");
    EXPECT_EQ(shared.AddKey("a", 5), 5u);
    EXPECT_EQ(shared.AddKey("a", 9), 5u);  // a known key keeps its id
    // Zero is the failure result, so it can never be a valid id.
    EXPECT_EQ(shared.AddKey("b", 5), 0u);  // taken
    // Without a requested id one is chosen, which must be neither 0 nor the 5 in use.
    const std::uint64_t c = shared.AddKey("c");
    EXPECT_NE(c, 0u);
    EXPECT_NE(c, 5u);
    EXPECT_EQ(shared.GetEntry(c)->key, "c");
}

}  // namespace
}  // namespace Engine
