#pragma once

#include "engine/core/GameObject.h"
#include "game/flow/economy/InventoryManager.h"
#include "modules/ads/DravikTestFixture.h"

namespace ScreenTesting {

// A launch whose ad module is ready on a scripted network, with the game's coin item in the inventory and
// the inventory manager in the scene: screens whose rewarded videos pay out.
class AdScreenFixture : public CorvaneGames::DravikModule::Testing::DravikTestFixture {
protected:
    using ScriptedMediationService = CorvaneGames::DravikModule::Testing::ScriptedMediationService;

    void SetUp() override {
        DravikTestFixture::SetUp();
        WriteAsset("Items/PlayerCoin", R"({"type": "Item", "fields": {"id": "vq-Player-Coin", "title": "Coin",
                   "consumable": true, "maxQuantity": 0}})");
        WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"Enabled": true,
                   "LogFlags": "Error", "AutoSave": true, "itemDatabase": [
                   {"key": "noads", "value": "Items/NoAds"}, {"key": "vq-Player-Coin", "value": "Items/PlayerCoin"}]}})");
        service_ = &LaunchReady();
        Engine::GameObject::Create("Inventory")->AddComponent<Managers::InventoryManager>();
    }

    int Coins() { return Managers::InventoryManager::Instance()->GetCoin(); }
    // A loaded video that the next show pays out (or not).
    void LoadVideo() { service_->SetIsRewardedVideoLoaded(true); }
    void EndVideo(bool watched) { service_->Events().RewardedVideoClosed.Raise(watched); }

    ScriptedMediationService* service_ = nullptr;
};

}  // namespace ScreenTesting
