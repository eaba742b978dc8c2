/*
 * Checks how tab-separated sheets become a map from key to texts by language code, both through
 * the parser and through the store that imports several sheets. Each test writes or names files in
 * the runtime's data folder, so Start has to run first. Faulty titles and repeated keys are logged
 * and skipped while reading goes on, whereas a file that cannot be opened raises an exception.
 */
#include "modules/localization/Utility/DataUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "modules/localization/LocalizationTestFixture.h"
#include "modules/localization/Scriptables/RawDataStore.h"

namespace CorvaneGames::Localization::Testing {
namespace {

using DataMap = Scriptables::BaseDataStore::DataMap;

class DataUtilityTest : public LocalizationTestFixture {
protected:
    std::string WriteSheet(const std::string& name, const std::string& text) {
        const std::string path = Engine::Application::PersistentDataPath() + "/" + name;
        // Binary mode keeps "\r\n" and "\n" exactly as the test wrote them on any platform. The
        // temporary stream closes at the end of this statement, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Compares the entire message, not a part of it.
    bool Logged(const std::string& text) {
        for (const std::string& line : Log().Texts())
            if (line == text)
                return true;
        return false;
    }
};

TEST_F(DataUtilityTest, ColumnsNamedByLanguageFillTheTextsOfEachKey) {
    Start();
    // The carriage return must not end up in "Turkish" or "Merhaba". The last row stops after its
    // English text, so "bye" gets no "tr" entry at all rather than an empty one.
    const std::string path =
        WriteSheet("a.tsv", "Key\tEnglish\tTurkish\r\nhello\tHello\tMerhaba\r\nbye\tBye\n");
    std::optional<DataMap> output;
    Utility::DataUtility::Parse(path, '\t', false, output);
    ASSERT_TRUE(output.has_value());
    const DataMap expected = {{"hello", {{"en", "Hello"}, {"tr", "Merhaba"}}}, {"bye", {{"en", "Bye"}}}};
    EXPECT_EQ(*output, expected);
}

TEST_F(DataUtilityTest, BadTitlesAndRepeatedKeysAreLoggedAndTheRestIsRead) {
    Start();
    // Column by column: "Englsh" is no language, so "x" is dropped; the first Turkish column
    // counts; the second is a repeat, so "ignored" is dropped. The second "hello" row is skipped
    // whole, which leaves one key with one text.
    const std::string path = WriteSheet(
        "b.tsv", "Key\tEnglsh\tTurkish\tTurkish\nhello\tx\tMerhaba\tignored\nhello\tagain\tagain\t\n");
    std::optional<DataMap> output;
    Utility::DataUtility::Parse(path, '\t', false, output);
    EXPECT_TRUE(Logged("Englsh title is not a valid language."));
    EXPECT_TRUE(Logged("Turkish title not unique."));
    EXPECT_TRUE(Logged("hello key not unique."));
    const DataMap expected = {{"hello", {{"tr", "Merhaba"}}}};
    EXPECT_EQ(*output, expected);
}

// A title line without a valid language does not end the search for titles. The second line
// supplies them; read as data, it would have added an entry named "Key".
TEST_F(DataUtilityTest, ATitleLineThatNamesNoLanguageIsFollowedByAnotherTitleLine) {
    Start();
    const std::string path = WriteSheet("c.tsv", "Key\tKlingon\nKey\tEnglish\nhello\tHello\n");
    std::optional<DataMap> output;
    Utility::DataUtility::Parse(path, '\t', false, output);
    const DataMap expected = {{"hello", {{"en", "Hello"}}}};
    EXPECT_EQ(*output, expected);
}

TEST_F(DataUtilityTest, OnlyActiveLanguagesLeavesInactiveColumnsOut) {
    Start();
    const std::string path = WriteSheet("d.tsv", "Key\tGerman\tEnglish\nhello\tHallo\tHello\n");
    std::optional<DataMap> output;
    // With true, a known but inactive language is treated like an unknown title, down to the same
    // message. German is such a language in the test configuration.
    Utility::DataUtility::Parse(path, '\t', true, output);
    EXPECT_TRUE(Logged("German title is not a valid language."));
    const DataMap expected = {{"hello", {{"en", "Hello"}}}};
    EXPECT_EQ(*output, expected);
}

// Keys are unique across the whole import, not per file: "hello" from the second sheet is dropped
// and not merged, so it has no "tr" text. The previous "old" entry goes, because an import
// replaces the data.
TEST_F(DataUtilityTest, ImportReadsEveryPathInOrderAndKeysRepeatedAcrossFilesCountAsRepeats) {
    Start();
    const std::string a = WriteSheet("1.tsv", "Key\tEnglish\nhello\tHello\n");
    const std::string b = WriteSheet("2.tsv", "Key\tTurkish\nhello\tMerhaba\nbye\tGule\n");
    Scriptables::RawDataStore store;
    store.Data = {{"old", {{"en", "Old"}}}};
    // The doubled comma yields an empty path between the two real ones, which is passed over.
    store.importPaths = a + ",," + b;
    store.Import();
    const DataMap expected = {{"hello", {{"en", "Hello"}}}, {"bye", {{"tr", "Gule"}}}};
    EXPECT_EQ(store.Data, expected);
    EXPECT_TRUE(Logged("hello key not unique."));

    store.importPaths = ",,";
    store.Import();  // no path: nothing changes
    EXPECT_EQ(store.Data, expected);
    store.Delete();
    EXPECT_TRUE(store.Data.empty());
}

// The import does not swallow the failure, so callers of Import have to expect the exception.
TEST_F(DataUtilityTest, ASheetThatCannotBeOpenedReachesTheCaller) {
    Start();
    Scriptables::RawDataStore store;
    store.importPaths = Engine::Application::PersistentDataPath() + "/missing.tsv";
    EXPECT_THROW(store.Import(), std::runtime_error);
}

}  // namespace
}  // namespace CorvaneGames::Localization::Testing
