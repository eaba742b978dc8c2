/*
 * Checks how a player rig takes its look from the selected shop items, and how a selection that
 * cannot be used is replaced. The fixture starts the economy and wakes a rig holding two
 * placeholder skins. Tests then change the selection through the shop or straight in the player
 * data, and read the result from the skins or from the getters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/ui/Material.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/PlayerData.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/WeaponItem.h"
#include "tests/game/flow/economy/EconomyFixture.h"

namespace {

// The rig dressed from the selected shop items of a small catalogue.
class PlayerDressingTest : public EconomyTesting::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartEconomy();
        // Created inactive, because the controller's skin fields can only be filled after
        // AddComponent; SetActive(true) then wakes it complete.
        Engine::GameObject* root = Engine::GameObject::Create("Player", nullptr, false);
        bowSkin_ = Skin(*root, "BowSkin");
        armorSkin_ = Skin(*root, "ArmorSkin");
        rig_ = root->AddComponent<PlayerController>();
        rig_->playerWeaponSkin = &bowSkin_->gameObject();
        rig_->playerArmorSkin = &armorSkin_->gameObject();
        root->SetActive(true);
        StepFrames(1);
    }

    static Engine::SkinnedMeshRenderer* Skin(Engine::GameObject& root, const char* name) {
        auto* skin = Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::SkinnedMeshRenderer>();
        skin->sharedMaterial = std::make_shared<Engine::Material>();
        // A stand-out name: a test that still finds it after InitializePlayer knows the mesh was
        // never replaced.
        skin->sharedMesh = "OldMesh";
        return skin;
    }

    Engine::SkinnedMeshRenderer* bowSkin_ = nullptr;
    Engine::SkinnedMeshRenderer* armorSkin_ = nullptr;
    PlayerController* rig_ = nullptr;
};

TEST_F(PlayerDressingTest, TheSelectedBowAndArmourDressTheirSkins) {
    rig_->InitializePlayer();
    EXPECT_EQ(bowSkin_->sharedMesh, "BowDefaultMesh");
    EXPECT_EQ(bowSkin_->sharedMaterial->GetTexture("_MainTex"), "BowDefaultTex");
    EXPECT_EQ(bowSkin_->sharedMaterial->GetTexture("_BumpMap"), "BowDefaultNrm");
    EXPECT_EQ(armorSkin_->sharedMaterial->GetTexture("_MainTex"), "ArmorDefaultTex");
    EXPECT_EQ(armorSkin_->sharedMaterial->GetTexture("_BumpMap"), "ArmorDefaultNrm");
}

TEST_F(PlayerDressingTest, ABowWithoutADefaultLookLeavesTheBowMeshAlone) {
    // The bow is unlocked before it is selected, so the selection is one the player may hold.
    Shop().UnlockItem("bow-a");
    Shop().SetSelected(Models::ShopItemCategory::Bow, "bow-a");
    std::shared_ptr<Models::WeaponItem> bow = rig_->GetSelectedBow();
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->Id(), "bow-a");
    rig_->InitializePlayer();
    EXPECT_EQ(bowSkin_->sharedMesh, "OldMesh");
    // The armour is still dressed, so a bow without a look of its own does not cut the dressing
    // short.
    EXPECT_EQ(armorSkin_->sharedMaterial->GetTexture("_MainTex"), "ArmorDefaultTex");
}

TEST_F(PlayerDressingTest, ABlankUnknownOrWrongPageSelectionIsRepairedToTheDefault) {
    struct Case {
        const char* name;
        const char* stored;
    };
    for (const Case& c : {Case{"blank", ""}, Case{"unknown", "bow-zzz"}, Case{"an armour id", "armor-a"}}) {
        // Written straight to the player data, past the shop, since these values are not valid bow
        // selections.
        Models::PlayerData::SetSelectedGun(c.stored);
        std::shared_ptr<Models::WeaponItem> bow = rig_->GetSelectedBow();
        // The repair is lasting: the stored id itself changes, not just the item handed back.
        EXPECT_EQ(Models::PlayerData::SelectedGun(), "vq-Weapon-Default") << c.name;
        ASSERT_NE(bow, nullptr) << c.name;
        EXPECT_EQ(bow->Id(), "vq-Weapon-Default") << c.name;
    }
    Models::PlayerData::SetSelectedArmor("vq-Weapon-Default");
    std::shared_ptr<Models::ArmorItem> armor = rig_->GetSelectedArmor();
    ASSERT_NE(armor, nullptr);
    // "vq-Weapon-Default" is a valid id for a bow but not for armour, so the armour getter must
    // replace it with its own default.
    EXPECT_EQ(Models::PlayerData::SelectedArmor(), "vq-Armor-Default");
}

}  // namespace
