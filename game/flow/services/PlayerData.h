#pragma once

#include <string>
#include <string_view>

#include "framework/core/Event.h"

namespace Models {

// The player's stored values: one typed get/set pair per preferences key. A get reads the preferences store
// every time (the default when the key is absent); a set writes it at once. Nothing is cached or checked.
// Booleans are stored as integers and read true only for 1; the two sound switches are stored inverted
// under their mute keys (0 = on, so an absent key reads on).
class PlayerData {
public:
    // Progress.
    static int LastPlayedLevel();  // "LastPlayedLevel", 0: index of the next level
    static void SetLastPlayedLevel(int value);
    static bool DidKestanTutorial();  // "DidKestanTutorial", false
    static void SetDidKestanTutorial(bool value);

    // Equipment.
    static std::string SelectedGun();  // "SelectedGun", "vq_Weapon_Default"
    static void SetSelectedGun(std::string_view value);
    static std::string SelectedArmor();  // "SelectedArmor", "vq_Armor_Default"
    static void SetSelectedArmor(std::string_view value);
    static std::string SelectedArrow();  // "SelectedArrow", "vq_Arrow_Default"
    static void SetSelectedArrow(std::string_view value);
    static int GunDamage();  // "GunDamage", 70
    static void SetGunDamage(int value);
    static float GunStability();  // "GunStability", 2.0
    static void SetGunStability(float value);
    static int GunAmmo();  // "GunAmmo", 8
    static void SetGunAmmo(int value);
    static int WeaponUnlockedCount();  // "WeaponUnlockedCount", 0
    static void SetWeaponUnlockedCount(int value);
    static int ArmorUnlockedCount();  // "ArmorUnlockedCount", 0
    static void SetArmorUnlockedCount(int value);
    static int ArrowUnlockedCount();  // "ArrowUnlockedCount", 0
    static void SetArrowUnlockedCount(int value);

    // The legacy coin balance ("Coin", 1000). The set raises CoinChanged(stored value, new value) first.
    static int Coin();
    static void SetCoin(int value);
    static CorvaneGames::Pellmark::Event<int, int>& CoinChanged();

    // Missions.
    static int ArrowHeadShotCount();  // "ArrowHeadShotCount", 0
    static void SetArrowHeadShotCount(int value);
    static int ArrowExplosionShotCount();  // "ArrowExplosionShotCount", 0
    static void SetArrowExplosionShotCount(int value);
    static int ArrowDeadCount();  // "ArrowDeadCount", 0
    static void SetArrowDeadCount(int value);
    static int ArrowHeadShotCountMax();  // "ArrowHeadShotCountMax", 5
    static void SetArrowHeadShotCountMax(int value);
    static int ArrowExplosionShotMax();  // "ArrowExplosionShotMax", 3
    static void SetArrowExplosionShotMax(int value);
    static int ArrowDeadMax();  // "ArrowDeadMax", 10
    static void SetArrowDeadMax(int value);
    static int ArrowHeadRewardCount();  // "ArrowHeadRewardCount", 0
    static void SetArrowHeadRewardCount(int value);
    static int ArrowExplosionRewardCount();  // "ArrowExplosionRewardCount", 0
    static void SetArrowExplosionRewardCount(int value);
    static int ArrowDeadRewardCount();  // "ArrowDeadRewardCount", 0
    static void SetArrowDeadRewardCount(int value);

    // Daily reward.
    static bool IsFirstDay();  // "IsFirstDay", true
    static void SetIsFirstDay(bool value);
    static std::string FirstPlayDate();  // "FirstPlayDate", ""
    static void SetFirstPlayDate(std::string_view value);
    static std::string LastPlayDate();  // "LastPlayDate", ""
    static void SetLastPlayDate(std::string_view value);
    static bool IsTodayRewardTaken();  // "IsTodayRewardTaken", false
    static void SetIsTodayRewardTaken(bool value);
    static bool IsDailyRewardShowed();  // "IsDailyRewardShowed", false
    static void SetIsDailyRewardShowed(bool value);

    // Settings.
    static bool VibrationEnabled();  // "VbrtnPreference", true
    static void SetVibrationEnabled(bool value);
    static bool SoundEnabled();  // inverted under "MutePreference", true
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();  // inverted under "MusicMutePreference", true
    static void SetMusicEnabled(bool value);

    // Misc.
    static bool RatedUs();  // "RatedUs", false
    static void SetRatedUs(bool value);
    static float BestDistance();  // "BestDistance", 0
    static void SetBestDistance(float value);
    static bool ISBulletHitted();  // "ISBulletHitted", false
    static void SetISBulletHitted(bool value);
    static bool DidShopOpen();  // "DidShopOpen", false
    static void SetDidShopOpen(bool value);

    // Values kept in the interface that the game no longer reads or writes.
    static int LastUnlockedLevel();  // "LastUnlockedLevel", 0
    static void SetLastUnlockedLevel(int value);
    static int OpenGameCount();  // "OpenGameCount", 0
    static void SetOpenGameCount(int value);
    static std::string Inventory();  // "Inventory", {"list":[]}
    static void SetInventory(std::string_view value);
    static bool KeyShow();  // "KeyShow", false
    static void SetKeyShow(bool value);
    static int ExplosionReward();  // "ExplosionReward", 150
    static void SetExplosionReward(int value);
    static int DeadReward();  // "DeadReward", 100
    static void SetDeadReward(int value);
    static int HeadReward();  // "HeadReward", 1
    static void SetHeadReward(int value);
    static bool CaseShow();  // "CaseShow", false
    static void SetCaseShow(bool value);
    static std::string FirstInitDate();  // "FirstInitDate", ""
    static void SetFirstInitDate(std::string_view value);
    static bool IsFirstInit();  // "IsFirstInit", true
    static void SetIsFirstInit(bool value);
    static std::string LastDailyMissionDate();  // "LastDailyMissionDate", ""
    static void SetLastDailyMissionDate(std::string_view value);
    static std::string LastPolygonDate();  // "LastPolygonDate", ""
    static void SetLastPolygonDate(std::string_view value);
    static bool IsFirstDayPolygonLevel();  // "IsFirstDayPolygonLevel", true
    static void SetIsFirstDayPolygonLevel(bool value);
    static bool CanPlayPolygonLevel();  // "CanPlayPolygonLevel", true
    static void SetCanPlayPolygonLevel(bool value);

    // Integers under a key built from the argument: the name itself, and "MI_" + the item id.
    static int GetCrossPromoData(std::string_view name);
    static void SetCrossPromoData(std::string_view name, int value);
    static int GetMarketItem(std::string_view id);
    static void SetMarketItem(std::string_view id, int value);

    static constexpr const char* kInventoryDefault = R"({"list":[]})";
};

}  // namespace Models
