/*
 * Checks which pass phrases are accepted and how a store behaves when none is usable. The first
 * test calls IsValidPassPhrase directly; the two fixtures differ in whether the shipped settings
 * file is copied into the sandbox before the runtime starts.
 */
#include "framework/kelmo/KelmoSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/kelmo/Encryptor.h"
#include "framework/kelmo/KelmoFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

TEST(KelmoSettingsTest, AcceptsOnlyOneHundredAsciiLettersAndDigits) {
    // 50 + 25 + 25 = 100 characters, with lower case, upper case and digits all present.
    const std::string good = std::string(50, 'a') + std::string(25, 'Z') + std::string(25, '7');
    struct Case {
        std::string text;
        bool valid;
    };
    // The accented letter takes two bytes, so 98 + 2 is 100 bytes and only the character check can
    // refuse it; the dash and space cases also have the right length.
    const Case cases[] = {
        {good, true},
        {good.substr(1), false},
        {good + "a", false},
        {std::string(99, 'a') + "-", false},
        {std::string(99, 'a') + " ", false},
        {std::string(98, 'a') + "\xC3\xA9", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KelmoSettings::IsValidPassPhrase(c.text), c.valid) << c.text;
    }
}

class ShippedKelmoSettingsTest : public KelmoFixture {};

TEST_F(ShippedKelmoSettingsTest, ShippedSettingHoldsAValidPassPhrase) {
    ASSERT_TRUE(KelmoSettings::IsValidPassPhrase(ShippedPassPhrase()));
    EXPECT_EQ(KelmoSettings::PassPhrase(), ShippedPassPhrase());
}

class MalformedKelmoSettingsTest : public KelmoFixture {
protected:
    bool InstallPassPhrase() const override { return false; }
};

// Without a usable pass phrase nothing can be read or written, and nothing stored is lost.
TEST_F(MalformedKelmoSettingsTest, StoresNeitherReadNorWriteAndKeepWhatIsStored) {
    for (const char* body : {"", R"({"type": "KelmoSettings", "fields": {"passPhrase": "short-secret"}})"}) {
        SCOPED_TRACE(body);
        Log().Clear();
        if (*body != '\0') WriteAsset("Config/KelmoSettings", body);
        // The runtime from SetUp() started without this setting, so a new one is needed to read
        // it.
        Restart();
        EXPECT_EQ(KelmoSettings::PassPhrase(), std::nullopt);
        EXPECT_TRUE(Log().ContainsFragment("Kelmo : the pass phrase"));
        EXPECT_FALSE(Log().ContainsFragment("short-secret"));

        // A 64-byte header and one 32-byte block: the size is acceptable, so the failure is not
        // due to a short or partial blob.
        const std::vector<uint8_t> stored(64 + 32, 9);
        PutStoredBlob(StoreKind::File, "store", stored);
        int errors = 0;
        auto store = Kelmo::PersistentPath("store", [&errors](KelmoError) { ++errors; }, false);
        EXPECT_EQ(errors, 1);
        store->Set("k", 1);
        store->Save();
        // One report came from opening and one from Save(); Set() without autosave adds none.
        EXPECT_EQ(errors, 2);
        EXPECT_TRUE(Log().ContainsFragment("Error raised at serialization process "));
        EXPECT_EQ(ReadBytes(FilePath("store")), stored);
        EXPECT_FALSE(std::filesystem::exists(FilePath("store") + ".corrupt"));
    }
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
