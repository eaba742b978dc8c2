/*
 * Offers key names and setters for crash-report values, with setters that accept their argument
 * and discard it.
 */
#pragma once

#include <string_view>

// The custom keys of crash reports. This build sends no crash reports, so the setters do nothing.
class CrashlyticsUtility {
public:
    // The views refer to string literals, which live for the whole program, so they can be kept
    // without copying.
    static constexpr std::string_view PlayerInitializeRecovered = "PlayerInitializeRecovered";
    static constexpr std::string_view PreviouslySelectedWeapon = "PreviouslySelectedWeapon";
    static constexpr std::string_view CurrentlySelectedWeapon = "CurrentlySelectedWeapon";
    static constexpr std::string_view LastSpawnedWeaponId = "LastSpawnedWeaponId";
    static constexpr std::string_view LastPlayedLevel = "LastPlayedLevel";

    // The cast to void marks the parameter as deliberately unused and avoids a compiler warning.
    static void SetInvalidWeaponIdRecovered(bool state) { (void)state; }
    static void SetPreviouslySelectedWeapon(std::string_view weaponId) { (void)weaponId; }
    static void SetCurrentlySelectedWeapon(std::string_view weaponId) { (void)weaponId; }
    static void SetLastSpawnedWeaponId(std::string_view weaponId) { (void)weaponId; }
    static void SetLastPlayedLevel(int level) { (void)level; }
};
