/*
 * Names the item ids as compile-time constants, so that code need not spell the strings out.
 * FendrelConfig::FindItem compares keys exactly, so case and blanks are part of an id. Changing a
 * value here does not change the asset's table or saved inventories, which hold the ids as text.
 * At start-up the inventory drops a stored entry whose id is not in the table, and its next write
 * then loses that quantity.
 */
#pragma once

namespace CorvaneGames::Pellmark {

// The game's item ids (the keys of the item table, the inventory and the shop).
struct FendrelItemIds {
    static constexpr const char* VqArmorCindruf = "vq-Armor-Cindruf";
    static constexpr const char* VqArmorDefault = "vq-Armor-Default";
    static constexpr const char* VqArmorGraystone = "vq-Armor-Graystone";
    static constexpr const char* VqArmorHades = "vq-Armor-Hades";
    static constexpr const char* VqArmorHeirloom = "vq-Armor-Heirloom";
    static constexpr const char* VqArmorHerringbone = "vq-Armor-Herringbone";
    // The capitals inside the string differ from those in the constant's name (MoorGilet,
    // Moorgilet), so an id cannot be derived from its constant. The ProudLion, DreamCatcher and
    // YewWarp ids differ in the same way.
    static constexpr const char* VqArmorMoorgilet = "vq-Armor-MoorGilet";
    static constexpr const char* VqArmorProudlion = "vq-Armor-ProudLion";
    static constexpr const char* VqArmorSilenthorn = "vq-Armor-Silenthorn";
    static constexpr const char* VqArmorXareni = "vq-Armor-Xareni";
    static constexpr const char* VqArrowDefault = "vq-Arrow-Default";
    static constexpr const char* VqArrowExplosive = "vq-Arrow-Explosive";
    static constexpr const char* VqArrowFire = "vq-Arrow-Fire";
    static constexpr const char* VqArrowPiercing = "vq-Arrow-Piercing";
    static constexpr const char* VqArrowStealth = "vq-Arrow-Stealth";
    static constexpr const char* VqPlayerCoin = "vq-Player-Coin";
    static constexpr const char* VqWeaponAgrimor = "vq-Weapon-Agrimor";
    static constexpr const char* VqWeaponBlower = "vq-Weapon-Blower";
    static constexpr const char* VqWeaponDefault = "vq-Weapon-Default";
    static constexpr const char* VqWeaponDreamcatcher = "vq-Weapon-DreamCatcher";
    static constexpr const char* VqWeaponEldarion = "vq-Weapon-Eldarion";
    static constexpr const char* VqWeaponEternal = "vq-Weapon-Eternal";
    // Shares its last segment with an armor id; the middle segment keeps the two keys apart.
    static constexpr const char* VqWeaponHades = "vq-Weapon-Hades";
    static constexpr const char* VqWeaponProudlion = "vq-Weapon-ProudLion";
    static constexpr const char* VqWeaponSharpshooter = "vq-Weapon-Sharpshooter";
    static constexpr const char* VqWeaponSilenthorn = "vq-Weapon-Silenthorn";
    static constexpr const char* VqWeaponVamenthor = "vq-Weapon-Vamenthor";
    // The id ends in a blank; the stored data and the item asset use it exactly so.
    static constexpr const char* VqWeaponWhisperwind = "vq-Weapon-Whisperwind ";
    static constexpr const char* VqWeaponXareni = "vq-Weapon-Xareni";
    static constexpr const char* VqWeaponYewwarp = "vq-Weapon-YewWarp";
};

}  // namespace CorvaneGames::Pellmark
