/*
 * Tests PreferencesStore directly on a SQLite file, without a Runtime. The fixture gives each test
 * an empty folder and a path in it, and OpenStore opens a new store on that path, so closing one
 * and opening another shows what really reached the disk. Other tests prepare a bad file or an
 * impossible path first and check that the store still works afterwards, that the old bytes are
 * kept under another name and that the log tells of it.
 */
#include "engine/prefs/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;
using Engine::PreferencesStore;

// Reads the raw bytes without newline translation, so contents can be compared exactly. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file; the stream closes on return, so the bytes are written out before a
// store opens the path.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Lists the databases that were moved aside, in no particular order. SQLite's "-wal" and "-shm"
// companion files are skipped, so one damaged database counts once even if its companions moved
// with it.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            fs::temp_directory_path() / ("quiver-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Opens whatever file_ names at the time of the call, so a test can point file_ elsewhere
    // first. Stores are independent, and several may be open on one file.
    std::unique_ptr<PreferencesStore> OpenStore() {
        return std::make_unique<PreferencesStore>(file_.string());
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(PreferencesStoreTest, ValuesSurviveReopening) {
    {
        // The inner block destroys this store, so the reads below come from a new one that has
        // nothing in memory.
        auto store = OpenStore();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_TRUE(store->SetInt("LastPlayedLevel", 12));
        // The lowest int shows that the full negative range survives storage.
        EXPECT_TRUE(store->SetInt("Min", INT_MIN));
        EXPECT_TRUE(store->SetFloat("GunStability", 0.1f));
        EXPECT_TRUE(store->SetString("SelectedGun", "vq-Weapon-Default"));
        EXPECT_TRUE(store->SetInt("LastPlayedLevel", 13));  // overwrite
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("LastPlayedLevel"), 13);
    EXPECT_EQ(store->GetInt("Min"), INT_MIN);
    // Exact comparison is intended: 0.1f has no exact binary form, but widening a float to
    // SQLite's 8-byte real and narrowing it again loses nothing.
    EXPECT_EQ(store->GetFloat("GunStability"), 0.1f);
    EXPECT_EQ(store->GetString("SelectedGun"), "vq-Weapon-Default");
    EXPECT_TRUE(store->HasKey("SelectedGun"));
    EXPECT_FALSE(store->HasKey("Missing"));
}

// Reads are answered from memory once a key was seen; each answer must match what the file holds at
// that moment (a second store opened on the file reads it from disk).
TEST_F(PreferencesStoreTest, ReadsInOneSessionMatchTheFileAfterEveryChange) {
    auto store = OpenStore();
    // The returned store is a temporary that lives until the end of the statement using it, so
    // each check opens the file anew.
    const auto onDisk = [&] { return OpenStore(); };
    EXPECT_EQ(store->GetInt("a", 7), 7);  // an absent key, remembered as absent
    ASSERT_TRUE(store->SetInt("a", 1));
    // The absence remembered by the previous read has to be replaced by the write; otherwise this
    // would still answer 7.
    EXPECT_EQ(store->GetInt("a", 7), 1);
    EXPECT_EQ(onDisk()->GetInt("a", 7), 1);
    ASSERT_TRUE(store->SetString("a", "text"));  // a new type replaces the old one
    // The default is now 5, unlike the earlier default 7 and the old value 1, so a stale answer
    // would be noticed.
    EXPECT_EQ(store->GetInt("a", 5), 5);
    EXPECT_EQ(store->GetString("a"), "text");
    EXPECT_EQ(onDisk()->GetString("a"), "text");
    ASSERT_TRUE(store->SetFloat("f", 0.1f));
    EXPECT_EQ(store->GetFloat("f"), onDisk()->GetFloat("f"));
    ASSERT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(onDisk()->HasKey("a"));
    ASSERT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("f"));
    EXPECT_FALSE(onDisk()->HasKey("f"));
}

TEST_F(PreferencesStoreTest, MissingOrDifferentlyTypedKeysGiveTheDefault) {
    auto store = OpenStore();
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    // Numbers are not converted between types: the int 5 is not read as 5.0, the default 1.5 comes
    // back.
    EXPECT_EQ(store->GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f"), "");
    EXPECT_EQ(store->GetInt("s", 3), 3);
    EXPECT_EQ(store->GetFloat("s", 4.0f), 4.0f);
    // Setting another type replaces the value and its type.
    store->SetString("i", "now text");
    EXPECT_EQ(store->GetInt("i", 0), 0);
    EXPECT_EQ(store->GetString("i"), "now text");
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllPersist) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        EXPECT_TRUE(store->DeleteKey("a"));
        // Deleting a key that does not exist counts as success.
        EXPECT_TRUE(store->DeleteKey("never-set"));
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        EXPECT_TRUE(store->DeleteAll());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
}

TEST_F(PreferencesStoreTest, KeysWithQuotesAndUnicodeAreStoredAsGiven) {
    // These keys would break if they were pasted into SQL text, treated as ASCII only or cut at a
    // zero byte. The last one needs its explicit length of 7 (3 + 1 + 3), since a plain literal
    // would end at the zero.
    const std::vector<std::string> keys{"it's",
                                        "a\"b",
                                        "'; DROP TABLE prefs; --",
                                        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
                                        "\xE9\x8D\xB5",
                                        "MI_vq-Bow \xF0\x9F\x8E\xAF",
                                        std::string("nul\0key", 7)};
    {
        auto store = OpenStore();
        for (size_t i = 0; i < keys.size(); ++i) {
            store->SetString(keys[i], "value " + keys[i]);
        }
        // "nul" is what the last key above would become if it were cut at its zero byte. The two
        // entries would then overwrite each other, and the reads below would show it.
        store->SetString("nul", std::string("x\0y", 3));
    }
    auto store = OpenStore();
    for (const std::string& key : keys) {
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetString(key), "value " + key);
    }
    EXPECT_EQ(store->GetString("nul"), std::string("x\0y", 3));
    // Would be true if "it's" had been cut at the quote.
    EXPECT_FALSE(store->HasKey("it"));
}

TEST_F(PreferencesStoreTest, AFileThatIsNotADatabaseIsSetAside) {
    const std::string garbage = "this is not an sqlite database, just some bytes that must not be lost";
    WriteFile(file_, garbage);
    // Capturing starts before the store opens, because the damage is reported while opening.
    Engine::LogCapture capture;
    auto store = OpenStore();
    EXPECT_TRUE(capture.ContainsFragment("is damaged"));
    EXPECT_EQ(capture.Texts(Engine::LogLevel::Error).size(), 1u);
    const auto setAside = SetAsideFiles(folder_);
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(store->SetAsidePath(), setAside[0].string());
    // The set-aside file must hold the original bytes unchanged, so that a user's data could still
    // be recovered by hand.
    EXPECT_EQ(ReadFile(setAside[0]), garbage);
    // The fresh store works and lasts.
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("Coin", 5);
    // Closes the store so that the next line reads the value from disk.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("Coin"), 5);
}

TEST_F(PreferencesStoreTest, AForeignTableLayoutIsSetAsideNotAltered) {
    // Builds a valid SQLite file whose prefs table has other columns. It passes as a database, so
    // only a check of the table layout can turn it down.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('k', 'v')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The raw connection is closed first, so it holds no lock when the store opens the file.
    sqlite3_close(db);
    Engine::LogCapture capture;
    auto store = OpenStore();
    EXPECT_TRUE(capture.ContainsFragment("unexpected table layout"));
    ASSERT_EQ(SetAsideFiles(folder_).size(), 1u);
    // The same key as in the foreign table now takes an int, which shows that the store works on a
    // new table.
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(store->GetInt("k"), 1);
}

TEST_F(PreferencesStoreTest, ADatabaseFailingTheIntegrityCheckIsSetAside) {
    {
        auto store = OpenStore();
        // 400 values of 100 bytes make about 40,000 bytes, enough to spread the table over many
        // pages. Leaving the block closes the store before the file is read and altered.
        for (int i = 0; i < 400; ++i) {
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    // Scribble over the second page (the table's first b-tree page) past its header.
    std::string bytes = ReadFile(file_);
    // Guards the loop below, which writes to bytes 4096 to 4159. The first 4096 bytes stay intact,
    // so the file still looks like a SQLite database and the damage lies deeper.
    ASSERT_GT(bytes.size(), 8192u);
    for (size_t i = 4096; i < 4096 + 64; ++i) {
        bytes[i] = static_cast<char>(0xFF);
    }
    WriteFile(file_, bytes);
    Engine::LogCapture capture;
    auto store = OpenStore();
    EXPECT_TRUE(capture.ContainsFragment("is damaged"));
    const auto setAside = SetAsideFiles(folder_);
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(ReadFile(setAside[0]), bytes);
    // Nothing is salvaged from the damaged file; the new store starts empty.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_TRUE(store->SetInt("fresh", 1));
}

TEST_F(PreferencesStoreTest, MissingFoldersAreCreated) {
    // Neither "a" nor "b" exists yet, so two levels have to be created.
    file_ = folder_ / "a" / "b" / "prefs.sqlite";
    auto store = OpenStore();
    EXPECT_TRUE(store->IsPersistent());
    store->SetInt("x", 1);
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(PreferencesStoreTest, AnUnusableFolderFallsBackToMemoryWithAnError) {
    // A plain file stands where a folder is needed, so creating the database fails whatever rights
    // the test runs with.
    WriteFile(folder_ / "plainfile", "x");
    file_ = folder_ / "plainfile" / "prefs.sqlite";
    Engine::LogCapture capture;
    auto store = OpenStore();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(capture.ContainsFragment("kept in memory"));
    EXPECT_TRUE(store->SetInt("x", 4));
    EXPECT_EQ(store->GetInt("x"), 4);
    // The blocking file must not be replaced or changed.
    EXPECT_EQ(ReadFile(folder_ / "plainfile"), "x");
}

TEST_F(PreferencesStoreTest, SaveCheckpointsWithoutLosingValues) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    // The store stays open on purpose: closing it could move the log into the main file by itself
    // and hide a Save that does nothing.
    store->Save();
    EXPECT_EQ(store->GetInt("a"), 1);
    // The main file alone (no write-ahead log) holds the value after a checkpoint.
    const fs::path copy = folder_ / "copy.sqlite";
    // Copies the main file only, so a value still waiting in the write-ahead log would be missing
    // from the copy.
    fs::copy_file(file_, copy);
    EXPECT_EQ(PreferencesStore(copy.string()).GetInt("a"), 1);
}

TEST(PreferencesStoreName, CorruptNameAppendsTheStamp) {
    EXPECT_EQ(PreferencesStore::CorruptName("/d/prefs.sqlite", "20240101-000000"),
              "/d/prefs.sqlite.corrupt-20240101-000000");
}

}  // namespace
