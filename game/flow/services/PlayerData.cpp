/*
 * Maps each player value to a fixed key and default in the preferences store. Numbers and strings
 * go straight to PlayerPrefs, while booleans pass through small helpers that settle how they are
 * encoded as integers. The coin balance is the one value with a change event, which lives in the
 * framework scope rather than in this class. Since no setter checks its input or updates a related
 * value, limits and consistency between values are up to the callers.
 */
#include "game/flow/services/PlayerData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/FrameworkScope.h"

namespace Models {
namespace {

using Engine::PlayerPrefs;

// Booleans: true only when the stored integer is exactly 1.
bool GetBool(std::string_view key, bool defaultValue) {
    // The default is encoded as 1 or 0 and goes through the same test as a stored value. A stored
    // 2 therefore reads false even where the default is true, because the default applies only to
    // an absent key.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// The sound switches are kept as mute flags: on only when the stored integer is 0 (absent reads 0).
bool GetInverted(std::string_view key) {
    // Any stored value other than 0 reads as off, so both 1 and 2 mean muted.
    return PlayerPrefs::GetInt(key, 0) == 0;
}
void SetInverted(std::string_view key, bool value) {
    // Must stay the reverse of GetInverted: switching sound on writes 0, switching it off writes
    // 1.
    PlayerPrefs::SetInt(key, value ? 0 : 1);
}

// Wraps the event in a type of its own, because the framework scope is asked for it by type and a
// bare Event<int, int> would say nothing about coins.
struct CoinEvents {
    CorvaneGames::Pellmark::Event<int, int> changed;
};

constexpr const char* kCoinKey = "Coin";
// The balance read until a first SetCoin stores one.
constexpr int kCoinDefault = 1000;
// Keeps item ids apart from the other keys: an item with the id "Coin" is stored under "MI_Coin"
// and leaves the balance alone.
constexpr const char* kMarketItemPrefix = "MI_";

}  // namespace

// The key is spelled out in both the get and the set, here and in the pairs below. The two must
// match, or the get keeps returning its default; renaming both makes values already stored under
// the old key unreachable.
int PlayerData::LastPlayedLevel() {
    return PlayerPrefs::GetInt("LastPlayedLevel", 0);
}
void PlayerData::SetLastPlayedLevel(int value) {
    PlayerPrefs::SetInt("LastPlayedLevel", value);
}

bool PlayerData::DidKestanTutorial() {
    return GetBool("DidKestanTutorial", false);
}
void PlayerData::SetDidKestanTutorial(bool value) {
    SetBool("DidKestanTutorial", value);
}

std::string PlayerData::SelectedGun() {
    return PlayerPrefs::GetString("SelectedGun", "vq_Weapon_Default");
}
// Stores the name only. Gun damage, stability and ammo have their own keys and are not changed
// here, so a caller that switches guns must set them too.
void PlayerData::SetSelectedGun(std::string_view value) {
    PlayerPrefs::SetString("SelectedGun", value);
}

std::string PlayerData::SelectedArmor() {
    return PlayerPrefs::GetString("SelectedArmor", "vq_Armor_Default");
}
void PlayerData::SetSelectedArmor(std::string_view value) {
    PlayerPrefs::SetString("SelectedArmor", value);
}

std::string PlayerData::SelectedArrow() {
    return PlayerPrefs::GetString("SelectedArrow", "vq_Arrow_Default");
}
void PlayerData::SetSelectedArrow(std::string_view value) {
    PlayerPrefs::SetString("SelectedArrow", value);
}

int PlayerData::GunDamage() {
    return PlayerPrefs::GetInt("GunDamage", 70);
}
void PlayerData::SetGunDamage(int value) {
    PlayerPrefs::SetInt("GunDamage", value);
}

float PlayerData::GunStability() {
    return PlayerPrefs::GetFloat("GunStability", 2.0f);
}
void PlayerData::SetGunStability(float value) {
    PlayerPrefs::SetFloat("GunStability", value);
}

int PlayerData::GunAmmo() {
    return PlayerPrefs::GetInt("GunAmmo", 8);
}
void PlayerData::SetGunAmmo(int value) {
    PlayerPrefs::SetInt("GunAmmo", value);
}

int PlayerData::WeaponUnlockedCount() {
    return PlayerPrefs::GetInt("WeaponUnlockedCount", 0);
}
// The count is stored as given and is not worked out from the market items, so unlocking an item
// does not raise it.
void PlayerData::SetWeaponUnlockedCount(int value) {
    PlayerPrefs::SetInt("WeaponUnlockedCount", value);
}

int PlayerData::ArmorUnlockedCount() {
    return PlayerPrefs::GetInt("ArmorUnlockedCount", 0);
}
void PlayerData::SetArmorUnlockedCount(int value) {
    PlayerPrefs::SetInt("ArmorUnlockedCount", value);
}

int PlayerData::ArrowUnlockedCount() {
    return PlayerPrefs::GetInt("ArrowUnlockedCount", 0);
}
void PlayerData::SetArrowUnlockedCount(int value) {
    PlayerPrefs::SetInt("ArrowUnlockedCount", value);
}

int PlayerData::ArrowHeadShotCount() {
    return PlayerPrefs::GetInt("ArrowHeadShotCount", 0);
}
// Stores a total, not an increment: to count one more, read the value, add 1 and set it. It is not
// held to ArrowHeadShotCountMax either.
void PlayerData::SetArrowHeadShotCount(int value) {
    PlayerPrefs::SetInt("ArrowHeadShotCount", value);
}

int PlayerData::ArrowExplosionShotCount() {
    return PlayerPrefs::GetInt("ArrowExplosionShotCount", 0);
}
void PlayerData::SetArrowExplosionShotCount(int value) {
    PlayerPrefs::SetInt("ArrowExplosionShotCount", value);
}

int PlayerData::ArrowDeadCount() {
    return PlayerPrefs::GetInt("ArrowDeadCount", 0);
}
void PlayerData::SetArrowDeadCount(int value) {
    PlayerPrefs::SetInt("ArrowDeadCount", value);
}

// The mission limits are stored values like the counts, not constants. Once a set has written one,
// changing the default here no longer affects that player.
int PlayerData::ArrowHeadShotCountMax() {
    return PlayerPrefs::GetInt("ArrowHeadShotCountMax", 5);
}
void PlayerData::SetArrowHeadShotCountMax(int value) {
    PlayerPrefs::SetInt("ArrowHeadShotCountMax", value);
}

int PlayerData::ArrowExplosionShotMax() {
    return PlayerPrefs::GetInt("ArrowExplosionShotMax", 3);
}
void PlayerData::SetArrowExplosionShotMax(int value) {
    PlayerPrefs::SetInt("ArrowExplosionShotMax", value);
}

int PlayerData::ArrowDeadMax() {
    return PlayerPrefs::GetInt("ArrowDeadMax", 10);
}
void PlayerData::SetArrowDeadMax(int value) {
    PlayerPrefs::SetInt("ArrowDeadMax", value);
}

int PlayerData::ArrowHeadRewardCount() {
    return PlayerPrefs::GetInt("ArrowHeadRewardCount", 0);
}
void PlayerData::SetArrowHeadRewardCount(int value) {
    PlayerPrefs::SetInt("ArrowHeadRewardCount", value);
}

int PlayerData::ArrowExplosionRewardCount() {
    return PlayerPrefs::GetInt("ArrowExplosionRewardCount", 0);
}
void PlayerData::SetArrowExplosionRewardCount(int value) {
    PlayerPrefs::SetInt("ArrowExplosionRewardCount", value);
}

int PlayerData::ArrowDeadRewardCount() {
    return PlayerPrefs::GetInt("ArrowDeadRewardCount", 0);
}
void PlayerData::SetArrowDeadRewardCount(int value) {
    PlayerPrefs::SetInt("ArrowDeadRewardCount", value);
}

// The default is true, so a fresh store reads as the first day until SetIsFirstDay(false) writes
// 0. No date is looked at.
bool PlayerData::IsFirstDay() {
    return GetBool("IsFirstDay", true);
}
void PlayerData::SetIsFirstDay(bool value) {
    SetBool("IsFirstDay", value);
}

std::string PlayerData::FirstPlayDate() {
    return PlayerPrefs::GetString("FirstPlayDate", "");
}
// Dates are kept as plain text with no format enforced, so the code that writes one and the code
// that reads it must agree on the format.
void PlayerData::SetFirstPlayDate(std::string_view value) {
    PlayerPrefs::SetString("FirstPlayDate", value);
}

std::string PlayerData::LastPlayDate() {
    return PlayerPrefs::GetString("LastPlayDate", "");
}
void PlayerData::SetLastPlayDate(std::string_view value) {
    PlayerPrefs::SetString("LastPlayDate", value);
}

bool PlayerData::IsTodayRewardTaken() {
    return GetBool("IsTodayRewardTaken", false);
}
// Nothing here resets the flag when the day changes; it stays as written until another set.
void PlayerData::SetIsTodayRewardTaken(bool value) {
    SetBool("IsTodayRewardTaken", value);
}

bool PlayerData::IsDailyRewardShowed() {
    return GetBool("IsDailyRewardShowed", false);
}
void PlayerData::SetIsDailyRewardShowed(bool value) {
    SetBool("IsDailyRewardShowed", value);
}

bool PlayerData::VibrationEnabled() {
    // Stored directly, 1 for on, unlike the two mute keys below. Moving it to the inverted helpers
    // would flip the setting for players who have already saved one.
    return GetBool("VbrtnPreference", true);
}
void PlayerData::SetVibrationEnabled(bool value) {
    SetBool("VbrtnPreference", value);
}

bool PlayerData::SoundEnabled() {
    return GetInverted("MutePreference");
}
void PlayerData::SetSoundEnabled(bool value) {
    SetInverted("MutePreference", value);
}

bool PlayerData::MusicEnabled() {
    return GetInverted("MusicMutePreference");
}
void PlayerData::SetMusicEnabled(bool value) {
    SetInverted("MusicMutePreference", value);
}

bool PlayerData::RatedUs() {
    return GetBool("RatedUs", false);
}
void PlayerData::SetRatedUs(bool value) {
    SetBool("RatedUs", value);
}

float PlayerData::BestDistance() {
    return PlayerPrefs::GetFloat("BestDistance", 0.0f);
}
// Overwrites without comparing, so a shorter distance replaces a longer one. The caller must check
// against BestDistance() first.
void PlayerData::SetBestDistance(float value) {
    PlayerPrefs::SetFloat("BestDistance", value);
}

bool PlayerData::ISBulletHitted() {
    return GetBool("ISBulletHitted", false);
}
void PlayerData::SetISBulletHitted(bool value) {
    SetBool("ISBulletHitted", value);
}

bool PlayerData::DidShopOpen() {
    return GetBool("DidShopOpen", false);
}
void PlayerData::SetDidShopOpen(bool value) {
    SetBool("DidShopOpen", value);
}

int PlayerData::LastUnlockedLevel() {
    return PlayerPrefs::GetInt("LastUnlockedLevel", 0);
}
void PlayerData::SetLastUnlockedLevel(int value) {
    PlayerPrefs::SetInt("LastUnlockedLevel", value);
}

int PlayerData::OpenGameCount() {
    return PlayerPrefs::GetInt("OpenGameCount", 0);
}
void PlayerData::SetOpenGameCount(int value) {
    PlayerPrefs::SetInt("OpenGameCount", value);
}

std::string PlayerData::Inventory() {
    // The default is a JSON object with an empty list, so a reader that parses the text can treat
    // an absent key like an empty inventory.
    return PlayerPrefs::GetString("Inventory", kInventoryDefault);
}
void PlayerData::SetInventory(std::string_view value) {
    PlayerPrefs::SetString("Inventory", value);
}

bool PlayerData::KeyShow() {
    return GetBool("KeyShow", false);
}
void PlayerData::SetKeyShow(bool value) {
    SetBool("KeyShow", value);
}

int PlayerData::ExplosionReward() {
    return PlayerPrefs::GetInt("ExplosionReward", 150);
}
void PlayerData::SetExplosionReward(int value) {
    PlayerPrefs::SetInt("ExplosionReward", value);
}

int PlayerData::DeadReward() {
    return PlayerPrefs::GetInt("DeadReward", 100);
}
void PlayerData::SetDeadReward(int value) {
    PlayerPrefs::SetInt("DeadReward", value);
}

int PlayerData::HeadReward() {
    return PlayerPrefs::GetInt("HeadReward", 1);
}
void PlayerData::SetHeadReward(int value) {
    PlayerPrefs::SetInt("HeadReward", value);
}

bool PlayerData::CaseShow() {
    return GetBool("CaseShow", false);
}
void PlayerData::SetCaseShow(bool value) {
    SetBool("CaseShow", value);
}

std::string PlayerData::FirstInitDate() {
    return PlayerPrefs::GetString("FirstInitDate", "");
}
void PlayerData::SetFirstInitDate(std::string_view value) {
    PlayerPrefs::SetString("FirstInitDate", value);
}

// True until SetIsFirstInit(false) is called; reading it does not clear it.
bool PlayerData::IsFirstInit() {
    return GetBool("IsFirstInit", true);
}
void PlayerData::SetIsFirstInit(bool value) {
    SetBool("IsFirstInit", value);
}

std::string PlayerData::LastDailyMissionDate() {
    return PlayerPrefs::GetString("LastDailyMissionDate", "");
}
void PlayerData::SetLastDailyMissionDate(std::string_view value) {
    PlayerPrefs::SetString("LastDailyMissionDate", value);
}

std::string PlayerData::LastPolygonDate() {
    return PlayerPrefs::GetString("LastPolygonDate", "");
}
void PlayerData::SetLastPolygonDate(std::string_view value) {
    PlayerPrefs::SetString("LastPolygonDate", value);
}

bool PlayerData::IsFirstDayPolygonLevel() {
    return GetBool("IsFirstDayPolygonLevel", true);
}
void PlayerData::SetIsFirstDayPolygonLevel(bool value) {
    SetBool("IsFirstDayPolygonLevel", value);
}

// Independent of the stored polygon date and first-day flag: setting those does not change this
// one.
bool PlayerData::CanPlayPolygonLevel() {
    return GetBool("CanPlayPolygonLevel", true);
}
void PlayerData::SetCanPlayPolygonLevel(bool value) {
    SetBool("CanPlayPolygonLevel", value);
}

int PlayerData::Coin() {
    return PlayerPrefs::GetInt(kCoinKey, kCoinDefault);
}

void PlayerData::SetCoin(int value) {
    CorvaneGames::Pellmark::Event<int, int>& changed = CoinChanged();
    // Coin() has to be read before the write below, while the store still holds the old balance.
    // With 1000 stored, SetCoin(850) raises (1000, 850) and then writes 850. Without subscribers
    // the extra read is skipped. Setting an equal value still raises the event, for example (850,
    // 850).
    if (changed.SubscriberCount() > 0)
        changed.Raise(Coin(), value);
    // Written last, so a handler that calls Coin() during the raise still gets the old balance and
    // should use the second argument for the new one.
    PlayerPrefs::SetInt(kCoinKey, value);
}

// Returns a reference to the event held by the scope, so subscribers and SetCoin work on the same
// object.
CorvaneGames::Pellmark::Event<int, int>& PlayerData::CoinChanged() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<CoinEvents>().changed;
}

int PlayerData::GetCrossPromoData(std::string_view name) {
    // The name is used as the whole key with no prefix, so it must not match a key used above:
    // "Coin" would read the coin balance.
    return PlayerPrefs::GetInt(name, 0);
}
void PlayerData::SetCrossPromoData(std::string_view name, int value) {
    PlayerPrefs::SetInt(name, value);
}

int PlayerData::GetMarketItem(std::string_view id) {
    // Both parts become std::string because a string_view can't be joined to a string with +. An
    // id of "bow" reads "MI_bow", and an item never stored gives 0.
    return PlayerPrefs::GetInt(std::string(kMarketItemPrefix) + std::string(id), 0);
}
void PlayerData::SetMarketItem(std::string_view id, int value) {
    // Must build the key exactly as GetMarketItem does, or a stored item would read back as 0.
    PlayerPrefs::SetInt(std::string(kMarketItemPrefix) + std::string(id), value);
}

}  // namespace Models
