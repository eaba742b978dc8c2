#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace Models {

// One loot box: the levels-won count at which it is full and its two rewards. The box kinds are assets
// ("Shop/LootBoxes/..." with "type" ArmorLootBox, WeaponLootBox or CoinLootBox), so a list of boxes keeps
// each box's kind.
class LootBoxData : public Engine::Asset {
public:
    // Item id granted by CollectWithAd.
    std::string adRewardId;
    // Item id granted by Collect.
    std::string rewardId;
    // PlayerData.LastPlayedLevel (levels won) at which the box is full.
    int rewardedAt = 0;
    // How many of the item one collection grants.
    int quantity = 1;

    // Grants rewardId.
    virtual void Collect() = 0;
    // Grants adRewardId.
    virtual void CollectWithAd() = 0;

    static void DescribeFields(Engine::FieldTableBuilder<LootBoxData>& t) {
        t.Field("adRewardId", &LootBoxData::adRewardId);
        t.Field("rewardId", &LootBoxData::rewardId);
        t.Field("rewardedAt", &LootBoxData::rewardedAt);
        t.Field("quantity", &LootBoxData::quantity);
    }
};

// An armour reward: granted when not owned, and equipped when it is a shop entry (an id outside the shop
// is granted and logged as an error).
class ArmorLootBox : public LootBoxData {
    ENGINE_ASSET(ArmorLootBox)

public:
    void Collect() override { Claim(rewardId); }
    void CollectWithAd() override { Claim(adRewardId); }

private:
    void Claim(const std::string& itemId);
};

// A bow reward: as the armour box, but an id outside the shop is granted silently.
class WeaponLootBox : public LootBoxData {
    ENGINE_ASSET(WeaponLootBox)

public:
    void Collect() override { Claim(rewardId); }
    void CollectWithAd() override { Claim(adRewardId); }

private:
    void Claim(const std::string& itemId);
};

// A coin-pack reward: granted only while none of the item is owned; never equipped.
class CoinLootBox : public LootBoxData {
    ENGINE_ASSET(CoinLootBox)

public:
    void Collect() override { Claim(rewardId); }
    void CollectWithAd() override { Claim(adRewardId); }

private:
    void Claim(const std::string& itemId);
};

}  // namespace Models
