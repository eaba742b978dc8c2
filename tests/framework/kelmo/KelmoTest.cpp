/*
 * Runs the store's common behaviour on preferences and on files: typed values, defaults, autosave,
 * and data that cannot be read or written. Tests change a store's map and save it, then look at
 * the result through another store or as stored bytes through the fixture's helpers. Opening an id
 * again reads what is stored and not the first store's memory, and many checks rest on that.
 * errors_ keeps the callback's reports in order, so its size also shows that nothing was reported
 * twice.
 */
#include "framework/kelmo/Kelmo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/kelmo/Encryptor.h"
#include "framework/kelmo/KelmoTypeError.h"
#include "framework/kelmo/KelmoUtils.h"
#include "framework/kelmo/KelmoFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

// Serves as the preferences key and as the file's base name, so the same tests can address both
// kinds.
constexpr const char* kId = "testStore";
constexpr const char* kNoSaveFile = "Kelmo : No save file found. Creating new one.";
constexpr const char* kDeserializationError = "Error raised at deserialization process ";

// Both kinds behave alike; each test runs on both.
class KelmoTest : public KelmoFixture, public ::testing::WithParamInterface<StoreKind> {
protected:
    StoreKind Kind() const { return GetParam(); }
    std::shared_ptr<Kelmo> OpenStore(bool autosave = false) {
        return Open(Kind(), kId, [this](KelmoError error) { errors_.push_back(error); }, autosave);
    }
    std::vector<KelmoError> errors_;
};

// KindLabel makes the test names end in /Preferences or /File, which shows at once which kind
// failed.
INSTANTIATE_TEST_SUITE_P(Kinds, KelmoTest, ::testing::Values(StoreKind::Preferences, StoreKind::File), KindLabel);

KelmoValueMap OneOfEachKind() {
    using namespace std::chrono;
    KelmoValueMap values;
    values["none"] = KelmoValue();
    values["bool"] = true;
    // The numbers are chosen so that a detour through another type would show: this one fits
    // neither int64 nor, exactly, a double, the int64 below does not fit int32, and 0.1f differs
    // from the double 0.1.
    values["uint64"] = std::numeric_limits<uint64_t>::max();
    values["int32"] = std::numeric_limits<int32_t>::min();
    values["int64"] = int64_t{-1234567890123};
    values["float"] = 0.1f;
    values["double"] = -2.5e300;
    values["text"] = std::string("Grüße \"quoted\"\n");
    // A leap day with a time down to the last nanosecond, so rounding to milliseconds or
    // microseconds would be noticed.
    values["date"] = Engine::DateTime(sys_days{2024y / 2 / 29}) + hours(23) + nanoseconds(123456789);
    // The space at the end of the second id is deliberate: it must survive storage untrimmed, and
    // the restart test checks it.
    values["inventory"] = InventoryPayload{{{"vq-Player-Coin", 1500}, {"vq-Weapon-Whisperwind ", -3}}};
    values["json"] = nlohmann::json{{"thresholds", {100, 500, 1000}}, {"name", "x"}};
    return values;
}

TEST_P(KelmoTest, NeverWrittenStoreOpensEmptyAndWritesNothingUntilSaved) {
    auto store = OpenStore();
    EXPECT_TRUE(store->storedValues.empty());
    EXPECT_EQ(Log().Count(kNoSaveFile), 1u);
    EXPECT_TRUE(errors_.empty());
    store->Set("key", 1);
    // Without autosave Set() changes only the map in memory.
    EXPECT_FALSE(HasStored(Kind(), kId));
    store->Save();
    EXPECT_TRUE(HasStored(Kind(), kId));
}

TEST_P(KelmoTest, EveryValueKeepsItsExactTypeAcrossARestart) {
    {
        auto store = OpenStore();
        store->storedValues = OneOfEachKind();
        store->Save();
    }
    Restart();
    // The first opening logged that no save file was found; clearing keeps that line out of the
    // check on the second opening.
    Log().Clear();
    auto store = OpenStore();
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(Log().Contains(kNoSaveFile));
    const KelmoValueMap expected = OneOfEachKind();
    // Equal sizes together with the loop over expected keys rule out extra entries as well as
    // missing ones.
    ASSERT_EQ(store->storedValues.size(), expected.size());
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(store->Has(key)) << key;
        EXPECT_EQ(store->storedValues.at(key).Kind(), value.Kind()) << key;
        EXPECT_EQ(store->storedValues.at(key), value) << key;
    }
    EXPECT_EQ(store->Get<InventoryPayload>("inventory").items.at(1).itemId, "vq-Weapon-Whisperwind ");
}

TEST_P(KelmoTest, TwoSavesOfTheSameMapGiveDifferentBlobsThatBothReadBack) {
    auto store = OpenStore();
    store->storedValues = OneOfEachKind();
    store->Save();
    const std::vector<uint8_t> first = StoredBlob(Kind(), kId);
    store->Save();
    const std::vector<uint8_t> second = StoredBlob(Kind(), kId);

    // Has to stop the test on failure: the ranges below reach 64 bytes into both blobs and would
    // run past the end of shorter ones.
    ASSERT_GT(first.size(), Encryptor::kHeaderBytes);
    EXPECT_NE(std::vector<uint8_t>(first.begin(), first.begin() + 32),
              std::vector<uint8_t>(second.begin(), second.begin() + 32));  // salt
    EXPECT_NE(std::vector<uint8_t>(first.begin() + 32, first.begin() + 64),
              std::vector<uint8_t>(second.begin() + 32, second.begin() + 64));  // IV
    // Each blob is put back in turn, so reading cannot depend on the salt or IV of the latest
    // save.
    for (const auto& blob : {first, second}) {
        PutStoredBlob(Kind(), kId, blob);
        EXPECT_EQ(OpenStore()->storedValues, OneOfEachKind());
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_P(KelmoTest, SavedEmptyMapStillWritesAWholeBlob) {
    OpenStore()->Save();
    const std::vector<uint8_t> blob = StoredBlob(Kind(), kId);
    // Padding adds at least one byte, so the smallest blob is a header and one whole block.
    EXPECT_GE(blob.size(), Encryptor::kHeaderBytes + Encryptor::kBlockBytes);
    EXPECT_EQ((blob.size() - Encryptor::kHeaderBytes) % Encryptor::kBlockBytes, 0u);
    Log().Clear();
    EXPECT_TRUE(OpenStore()->storedValues.empty());
    // A saved empty map is not the same as a store never written: it opens without the "no save
    // file" line.
    EXPECT_FALSE(Log().Contains(kNoSaveFile));
    EXPECT_TRUE(errors_.empty());
}

// Every shape of unreadable data: too short, not whole blocks, wrong padding or pass phrase, a deciphered
// text that is not a map.
TEST_P(KelmoTest, UnreadableBlobsReadAsEmptyWithOneCorruptedFileReport) {
    // Fixed values, with the remaining bytes zero, make the wrong-phrase case decipher to the same
    // bytes in every run; random ones could now and then give valid padding.
    const Encryptor::Entropy salt{1, 2, 3};
    const Encryptor::Entropy iv{4, 5, 6};
    const std::vector<uint8_t> notAMap = {'n', 'o', 't', ' ', 'a', ' ', 'm', 'a', 'p'};
    const std::string otherPassPhrase(100, 'Q');
    struct Case {
        const char* name;
        std::vector<uint8_t> blob;
    };
    // 64 + 31 is one byte short of a block and 64 + 33 one byte over. 64 + 32 has a valid size, so
    // it fails only once deciphered, and the last case deciphers properly but does not parse.
    const std::vector<Case> cases = {
        {"one byte", std::vector<uint8_t>(1, 7)},
        {"header only", std::vector<uint8_t>(64, 7)},
        {"header and a partial block", std::vector<uint8_t>(64 + 31, 7)},
        {"one block and one byte", std::vector<uint8_t>(64 + 33, 7)},
        {"random block", std::vector<uint8_t>(64 + 32, 0xA5)},
        {"another pass phrase", Encryptor::Encrypt(KelmoUtils::Serialize(OneOfEachKind()), otherPassPhrase, salt, iv)},
        {"not a map", Encryptor::Encrypt(notAMap, ShippedPassPhrase(), salt, iv)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because exactly one report per opening is expected.
        errors_.clear();
        Log().Clear();
        PutStoredBlob(Kind(), kId, c.blob);
        auto store = OpenStore();
        EXPECT_TRUE(store->storedValues.empty());
        EXPECT_EQ(errors_, std::vector<KelmoError>{KelmoError::CorruptedFile});
        EXPECT_TRUE(Log().ContainsFragment(kDeserializationError));
        EXPECT_TRUE(store->HoldsUnreadableData());
    }
}

TEST_P(KelmoTest, StoreThatOpenedUnreadableKeepsTheDataAsideBeforeItsFirstSave) {
    const std::vector<uint8_t> garbage(64 + 33, 0x5C);
    PutStoredBlob(Kind(), kId, garbage);
    // Taken before the store is opened, to compare with the copy put aside later.
    const std::string unreadable = StoredCopy(Kind(), kId);
    auto store = OpenStore(true);
    ASSERT_EQ(errors_.size(), 1u);

    // The old data has to be copied before the new blob is written, since both use the same key or
    // path.
    store->Set("coins", 10);  // autosave: the first save
    // The suffix follows the full stored name: the key "testStore.corrupt", but the file
    // "testStore.kelmo.corrupt".
    const std::string asideName = Kind() == StoreKind::Preferences ? std::string(kId) + ".corrupt"
                                                                    : FilePath(kId) + ".corrupt";
    if (Kind() == StoreKind::Preferences) {
        EXPECT_EQ(Engine::PlayerPrefs::GetString(asideName, ""), unreadable);
        EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                                   "Kelmo : the unreadable data of \"testStore\" was kept under the preferences key "
                                   "\"testStore.corrupt\""));
    } else {
        std::vector<uint8_t> kept = ReadBytes(asideName);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), unreadable);
        EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                                   "Kelmo : the unreadable data of \"testStore\" was kept at " + asideName));
    }
    EXPECT_FALSE(store->HoldsUnreadableData());
    store->Set("coins", 11);  // later saves only write
    // Still one warning after two saves: the first save cleared the unreadable state, so the
    // second had nothing to put aside.
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(OpenStore()->Get<int32_t>("coins"), 11);

    // A second damaged copy does not replace the first one kept.
    PutStoredBlob(Kind(), kId, std::vector<uint8_t>(5, 1));
    // This store opens empty, and saving it overwrites the damaged 5 bytes, so they must first go
    // under a second name because the first is taken.
    OpenStore()->Save();
    const std::string second = asideName + ".2";
    EXPECT_TRUE(Kind() == StoreKind::Preferences ? Engine::PlayerPrefs::HasKey(second) : std::filesystem::exists(second));
}

TEST_P(KelmoTest, StoreOpenedWithoutAutosaveAndNeverSavedLeavesStoredDataUntouched) {
    {
        auto store = OpenStore();
        store->Set("a", 1);
        store->Save();
    }
    // Read after the first store has gone out of scope, so it is the baseline for the unsaved
    // edits below.
    const std::string before = StoredCopy(Kind(), kId);
    {
        auto store = OpenStore();
        store->Set("a", 2);
        store->Set("b", std::string("new"));
        store->storedValues["c"] = true;
    }
    // Covers both ways an unsaved change might leak out: the store's destruction above and the end
    // of the runtime here.
    Restart();
    EXPECT_EQ(StoredCopy(Kind(), kId), before);
    EXPECT_EQ(OpenStore()->Get<int32_t>("a"), 1);

    // The same holds for unreadable data: without a save it stays where it is.
    PutStoredBlob(Kind(), kId, std::vector<uint8_t>(70, 3));
    const std::string damaged = StoredCopy(Kind(), kId);
    OpenStore()->Set("a", 3);
    EXPECT_EQ(StoredCopy(Kind(), kId), damaged);
}

TEST_P(KelmoTest, AutosavingStoreWritesOnEverySet) {
    auto store = OpenStore(true);
    store->Set("first", uint64_t{1});
    // A second store opened while the first is alive finds the value, so Set() had stored it
    // before returning.
    EXPECT_EQ(OpenStore()->Get<uint64_t>("first"), 1u);
    store->Set("second", "two");
    EXPECT_EQ(OpenStore()->Get("second", ""), "two");
}

TEST_P(KelmoTest, DefaultsApplyOnlyToAbsentKeysAndAreNotStored) {
    auto store = OpenStore();
    EXPECT_TRUE(store->Get("flag", true));
    EXPECT_FALSE(store->Has("flag"));
    // A stored false must win over the default true; a lookup that took false for absent would
    // return true here.
    store->Set("flag", false);
    EXPECT_FALSE(store->Get("flag", true));
    // Without a default argument an absent key gives the type's empty value, 0 or "".
    EXPECT_EQ(store->Get<int32_t>("missing"), 0);
    EXPECT_EQ(store->Get<std::string>("missing"), "");
    EXPECT_EQ(store->Get("missing", "fallback"), "fallback");
}

TEST_P(KelmoTest, ReadingAnotherTypeFailsWithATypeErrorAndChangesNothing) {
    auto store = OpenStore();
    store->Set("uint64", uint64_t{7});
    store->Set("bool", true);
    store->Set("int32", 7);
    store->Set("float", 1.5f);
    store->Set("text", "7");
    store->Set("none", KelmoValue());
    const KelmoValueMap before = store->storedValues;

    // Types must match exactly and nothing is widened: an int32 of 7 cannot be read as int64, nor
    // a float as double.
    EXPECT_THROW(store->Get<int32_t>("uint64"), KelmoTypeError);
    EXPECT_THROW(store->Get<int64_t>("uint64"), KelmoTypeError);
    EXPECT_THROW(store->Get<int32_t>("bool"), KelmoTypeError);
    EXPECT_THROW(store->Get<bool>("int32"), KelmoTypeError);
    EXPECT_THROW(store->Get<int64_t>("int32"), KelmoTypeError);
    EXPECT_THROW(store->Get<double>("float"), KelmoTypeError);
    EXPECT_THROW(store->Get<int32_t>("text"), KelmoTypeError);
    EXPECT_THROW(store->Get<nlohmann::json>("text"), KelmoTypeError);
    // A null entry refuses bool but reads as an empty text, record or JSON below. Its key is
    // present, so the default "x" is not used.
    EXPECT_THROW(store->Get<bool>("none"), KelmoTypeError);
    EXPECT_EQ(store->storedValues, before);

    // An empty reference reads as empty for texts, records and JSON.
    EXPECT_EQ(store->Get<std::string>("none", "x"), "");
    EXPECT_TRUE(store->Get<InventoryPayload>("none").items.empty());
    EXPECT_TRUE(store->Get<nlohmann::json>("none").is_null());

    // The throw is already asserted above; this block checks the wording, which names the key, the
    // stored type and the requested one.
    try {
        store->Get<int32_t>("uint64");
    } catch (const KelmoTypeError& error) {
        EXPECT_STREQ(error.what(), "The value under \"uint64\" is a uint64 and cannot be read as a int32");
    }
}

TEST_P(KelmoTest, MapThatCannotBeSerializedIsReportedAndNothingIsWritten) {
    auto store = OpenStore();
    store->Set("kept", 1);
    store->Save();
    const std::string before = StoredCopy(Kind(), kId);

    // nlohmann::json takes any bytes when the value is built and checks UTF-8 when it is dumped,
    // so the failure comes in Save() and not in Set().
    store->Set("bad", nlohmann::json(std::string("\xFF\xFE not UTF-8")));
    store->Save();
    EXPECT_EQ(errors_, std::vector<KelmoError>{KelmoError::CorruptedFile});
    EXPECT_TRUE(Log().ContainsFragment("Error raised at serialization process "));
    // Serialization fails before anything is written, so the earlier save is still stored
    // unchanged.
    EXPECT_EQ(StoredCopy(Kind(), kId), before);
    EXPECT_TRUE(store->Has("bad"));  // the map in memory is unchanged
}

TEST_P(KelmoTest, ErrorCallbackMayBeAbsentOrReplaced) {
    PutStoredBlob(Kind(), kId, std::vector<uint8_t>(3, 0));
    auto store = Open(Kind(), kId, {}, false);  // no callback: only the log line
    EXPECT_TRUE(Log().ContainsFragment(kDeserializationError));
    // Assigned after opening, so it misses the report for the unreadable data; the single entry
    // expected below comes from the failed Save().
    store->ErrorCallback = [this](KelmoError error) { errors_.push_back(error); };
    // A lone lead byte with no continuation byte is not valid UTF-8.
    store->Set("bad", nlohmann::json(std::string("\xC3")));
    store->Save();
    EXPECT_EQ(errors_, std::vector<KelmoError>{KelmoError::CorruptedFile});
}

TEST(KelmoErrorTest, NamesItsValues) {
    EXPECT_EQ(ToString(KelmoError::Unknown), "Unknown");
    EXPECT_EQ(ToString(KelmoError::CorruptedFile), "CorruptedFile");
    // The number is checked as well, so placing a new enumerator before this one makes the test
    // fail.
    EXPECT_EQ(static_cast<int>(KelmoError::CorruptedFile), 1);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
