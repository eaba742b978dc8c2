/*
 * Checks a static facade over PlayerPrefs: its defaults, the exact key and raw form of each value,
 * and persistence across a restart. A table of KeyCase rows, built by one macro per value type,
 * drives the main test: read the default, write another value, restart, then compare both the raw
 * store and the facade. The other tests cover odd stored integers, the coin event and keys built
 * from an argument. The key strings are what existing saves are found under, so changing one makes
 * its stored value read as the default.
 */
#include "game/flow/services/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Engine::PlayerPrefs;
using Models::PlayerData;

// Adds nothing to the fixture, but relies on an empty store: the first test demands that no key
// exists yet.
class PlayerDataTest : public GameFlowTestFixture {};

// One stored value: its key, how it is stored, its default, and a non-default value written through the
// facade together with what the store then holds.
struct KeyCase {
    const char* key;
    // Says how the raw value is read back. Both boolean kinds are stored as integers; InvertedBool
    // stores 1 for off.
    enum Kind { Int, Float, Text, Bool, InvertedBool } kind;
    // Values are compared as text so that one struct can hold integers, floats, strings and
    // booleans.
    std::function<std::string()> get;  // the facade's value as text
    std::function<void()> setOther;    // writes a non-default value
    std::string defaultText;
    std::string otherText;
    // Kept apart from otherText because booleans differ: the facade says "false" where the store
    // holds "0", or "1" for an inverted switch.
    std::string storedOther;  // the store's raw value after setOther
};

std::string Text(int v) {
    return std::to_string(v);
}
std::string Text(float v) {
    // std::to_string prints six decimals, so 2.0f becomes "2.000000". Expected and actual values
    // both pass through here, which keeps the text comparison fair.
    return std::to_string(v);
}
// Without this overload a bool would be promoted to int and print as "1" or "0". It also attracts
// string literals, since pointer to bool is a standard conversion and beats the conversion to
// std::string.
std::string Text(bool v) {
    return v ? "true" : "false";
}
std::string Text(const std::string& v) {
    return v;
}

// Name is pasted into both the getter and the setter. GunDamage with default 70 writes 77 and
// expects "77" from the facade and from the store.
#define INT_KEY(Name, Key, Def)                                                                             \
    KeyCase {                                                                                               \
        Key, KeyCase::Int, [] { return Text(PlayerData::Name()); }, [] { PlayerData::Set##Name(Def + 7); }, \
            Text(Def), Text(Def + 7), Text(Def + 7)                                                         \
    }
// Adding 1.5 gives a value that a float holds exactly here: GunStability goes from 2.0 to 3.5.
#define FLOAT_KEY(Name, Key, Def)                                                                    \
    KeyCase {                                                                                        \
        Key, KeyCase::Float, [] { return Text(PlayerData::Name()); },                                \
            [] { PlayerData::Set##Name(Def + 1.5f); }, Text(Def), Text(Def + 1.5f), Text(Def + 1.5f) \
    }
// Def is used bare. Text(Def) on a literal would choose the bool overload and yield "true".
#define TEXT_KEY(Name, Key, Def)                                                \
    KeyCase {                                                                   \
        Key, KeyCase::Text, [] { return Text(PlayerData::Name()); },            \
            [] { PlayerData::Set##Name("changed"); }, Def, "changed", "changed" \
    }
// Writes the opposite of the default. IsFirstDay, true by default, is set to false and must be
// stored as 0; RatedUs, false by default, must be stored as 1.
#define BOOL_KEY(Name, Key, Def)                                                                            \
    KeyCase {                                                                                               \
        Key, KeyCase::Bool, [] { return Text(PlayerData::Name()); }, [] { PlayerData::Set##Name(!(Def)); }, \
            Text(Def), Text(!(Def)), (Def) ? "0" : "1"                                                      \
    }
// No default argument, because such a switch reads as on while its key is missing. Switching it
// off stores 1, the reverse of BOOL_KEY.
#define INVERTED_KEY(Name, Key)                                              \
    KeyCase {                                                                \
        Key, KeyCase::InvertedBool, [] { return Text(PlayerData::Name()); }, \
            [] { PlayerData::Set##Name(false); }, "true", "false", "1"       \
    }

// The first argument names the accessor and the second the stored key. They mostly match, but not
// for vibration, sound and music, so one can't be derived from the other. Each key may appear only
// once, since a second row would find it already written and fail the HasKey check.
std::vector<KeyCase> AllKeys() {
    return {
        INT_KEY(LastPlayedLevel, "LastPlayedLevel", 0),
        BOOL_KEY(DidKestanTutorial, "DidKestanTutorial", false),
        TEXT_KEY(SelectedGun, "SelectedGun", "vq_Weapon_Default"),
        TEXT_KEY(SelectedArmor, "SelectedArmor", "vq_Armor_Default"),
        TEXT_KEY(SelectedArrow, "SelectedArrow", "vq_Arrow_Default"),
        INT_KEY(GunDamage, "GunDamage", 70),
        FLOAT_KEY(GunStability, "GunStability", 2.0f),
        INT_KEY(GunAmmo, "GunAmmo", 8),
        INT_KEY(WeaponUnlockedCount, "WeaponUnlockedCount", 0),
        INT_KEY(ArmorUnlockedCount, "ArmorUnlockedCount", 0),
        INT_KEY(ArrowUnlockedCount, "ArrowUnlockedCount", 0),
        INT_KEY(Coin, "Coin", 1000),
        INT_KEY(ArrowHeadShotCount, "ArrowHeadShotCount", 0),
        INT_KEY(ArrowExplosionShotCount, "ArrowExplosionShotCount", 0),
        INT_KEY(ArrowDeadCount, "ArrowDeadCount", 0),
        INT_KEY(ArrowHeadShotCountMax, "ArrowHeadShotCountMax", 5),
        INT_KEY(ArrowExplosionShotMax, "ArrowExplosionShotMax", 3),
        INT_KEY(ArrowDeadMax, "ArrowDeadMax", 10),
        INT_KEY(ArrowHeadRewardCount, "ArrowHeadRewardCount", 0),
        INT_KEY(ArrowExplosionRewardCount, "ArrowExplosionRewardCount", 0),
        INT_KEY(ArrowDeadRewardCount, "ArrowDeadRewardCount", 0),
        BOOL_KEY(IsFirstDay, "IsFirstDay", true),
        TEXT_KEY(FirstPlayDate, "FirstPlayDate", ""),
        TEXT_KEY(LastPlayDate, "LastPlayDate", ""),
        BOOL_KEY(IsTodayRewardTaken, "IsTodayRewardTaken", false),
        BOOL_KEY(IsDailyRewardShowed, "IsDailyRewardShowed", false),
        BOOL_KEY(VibrationEnabled, "VbrtnPreference", true),
        INVERTED_KEY(SoundEnabled, "MutePreference"),
        INVERTED_KEY(MusicEnabled, "MusicMutePreference"),
        BOOL_KEY(RatedUs, "RatedUs", false),
        FLOAT_KEY(BestDistance, "BestDistance", 0.0f),
        BOOL_KEY(ISBulletHitted, "ISBulletHitted", false),
        BOOL_KEY(DidShopOpen, "DidShopOpen", false),
        INT_KEY(LastUnlockedLevel, "LastUnlockedLevel", 0),
        INT_KEY(OpenGameCount, "OpenGameCount", 0),
        TEXT_KEY(Inventory, "Inventory", R"({"list":[]})"),
        BOOL_KEY(KeyShow, "KeyShow", false),
        INT_KEY(ExplosionReward, "ExplosionReward", 150),
        INT_KEY(DeadReward, "DeadReward", 100),
        INT_KEY(HeadReward, "HeadReward", 1),
        BOOL_KEY(CaseShow, "CaseShow", false),
        TEXT_KEY(FirstInitDate, "FirstInitDate", ""),
        BOOL_KEY(IsFirstInit, "IsFirstInit", true),
        TEXT_KEY(LastDailyMissionDate, "LastDailyMissionDate", ""),
        TEXT_KEY(LastPolygonDate, "LastPolygonDate", ""),
        BOOL_KEY(IsFirstDayPolygonLevel, "IsFirstDayPolygonLevel", true),
        BOOL_KEY(CanPlayPolygonLevel, "CanPlayPolygonLevel", true),
    };
}

// Reads the store directly, past the facade. The fallbacks are values no row expects, so a missing
// key shows up as a mismatch instead of passing as a default. Int, Bool and InvertedBool share the
// integer branch.
std::string Stored(const KeyCase& c) {
    switch (c.kind) {
        case KeyCase::Float:
            return Text(PlayerPrefs::GetFloat(c.key, -999.0f));
        case KeyCase::Text:
            return PlayerPrefs::GetString(c.key, "<absent>");
        default:
            return Text(PlayerPrefs::GetInt(c.key, -999));
    }
}

TEST_F(PlayerDataTest, EveryValueReadsItsDefaultThenPersistsUnderItsKeyAcrossARestart) {
    const std::vector<KeyCase> keys = AllKeys();
    for (const KeyCase& c : keys) {
        // Checked before the getter, so the default below is known to come from the facade and not
        // from a stored value.
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(c.get(), c.defaultText) << c.key;
        c.setOther();
    }
    // Forces the values below to come from what was persisted, not from the session that wrote
    // them.
    Restart();
    for (const KeyCase& c : keys) {
        EXPECT_EQ(Stored(c), c.storedOther) << c.key;
        EXPECT_EQ(c.get(), c.otherText) << c.key;
    }
}

TEST_F(PlayerDataTest, BooleansReadTrueOnlyForOneAndTheSoundSwitchesOnlyForZero) {
    struct Case {
        const char* key;
        int stored;
        std::function<bool()> get;
        bool expected;
    };
    // Rows run in order and overwrite the same keys. Vibration is on for 1 only, so 2 and -1 read
    // as off, while sound is on for 0 only. IsFirstDay = 3 reads false although its default is
    // true: the default applies to a missing key, not to an odd value.
    const Case cases[] = {
        {"VbrtnPreference", 1, PlayerData::VibrationEnabled, true},
        {"VbrtnPreference", 2, PlayerData::VibrationEnabled, false},
        {"VbrtnPreference", -1, PlayerData::VibrationEnabled, false},
        {"VbrtnPreference", 0, PlayerData::VibrationEnabled, false},
        {"MutePreference", 0, PlayerData::SoundEnabled, true},
        {"MutePreference", 1, PlayerData::SoundEnabled, false},
        {"MutePreference", 2, PlayerData::SoundEnabled, false},
        {"MusicMutePreference", 2, PlayerData::MusicEnabled, false},
        {"IsFirstDay", 3, PlayerData::IsFirstDay, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.get(), c.expected) << c.key << "=" << c.stored;
    }
    PlayerData::SetSoundEnabled(true);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("MutePreference", -1), 0);
}

TEST_F(PlayerDataTest, CoinSetRaisesTheOldAndNewValueBeforeStoring) {
    PlayerData::SetCoin(40);  // no subscriber: just stored
    std::vector<std::pair<int, int>> heard;
    std::vector<int> storedWhenHeard;
    // The handler looks at the store while it is being called. It still finds 40, so the event
    // comes before the write, and a subscriber that needs the new amount must use its argument.
    PlayerData::CoinChanged().Subscribe([&](int before, int after) {
        heard.emplace_back(before, after);
        storedWhenHeard.push_back(PlayerPrefs::GetInt("Coin", -1));
    });
    PlayerData::SetCoin(75);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{40, 75}}));
    EXPECT_EQ(storedWhenHeard, (std::vector<int>{40}));
    EXPECT_EQ(PlayerData::Coin(), 75);

    Restart();  // a fresh session: the default is the old value, and last session's subscriber is gone
    // The stored 75 would survive the restart. Deleting it makes the event report the default of
    // 1000 as the old value.
    PlayerPrefs::DeleteKey("Coin");
    std::vector<std::pair<int, int>> fresh;
    PlayerData::CoinChanged().Subscribe([&](int before, int after) { fresh.emplace_back(before, after); });
    PlayerData::SetCoin(5);
    EXPECT_EQ(fresh, (std::vector<std::pair<int, int>>{{1000, 5}}));
    // The first session's handler would have added a second pair here had it outlived the restart.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PlayerDataTest, KeysBuiltFromTheirArgument) {
    // Market items live under "MI_" plus the item's name, and one never stored reads 0.
    PlayerPrefs::SetInt("MI_vq-Bow-Gold", 3);
    EXPECT_EQ(PlayerData::GetMarketItem("vq-Bow-Gold"), 3);
    EXPECT_EQ(PlayerData::GetMarketItem("vq-Bow-Other"), 0);
    PlayerData::SetMarketItem("x", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("MI_x", 0), 9);

    // Cross-promotion values use the name itself as the key, spaces included and with no prefix.
    EXPECT_EQ(PlayerData::GetCrossPromoData("Skyline Archer"), 0);
    PlayerData::SetCrossPromoData("Skyline Archer", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Skyline Archer", 0), 1);
}

}  // namespace
}  // namespace GameFlowTesting
