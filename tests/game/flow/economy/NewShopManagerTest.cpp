/*
 * Drives the shop component through a scene built by hand and compares what the player sees with
 * what PlayerPrefs holds. MakeShop wires up the images, buttons and price labels and runs one
 * frame, so a test that needs a coin balance writes totalCoinKey before calling it. Stored keys
 * can be read straight after buy, while button states and the running total are checked after
 * further frames.
 */
#include "game/flow/economy/NewShopManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameFlowTestFixture.h"

namespace {

using Engine::PlayerPrefs;
using Managers::NewShopManager;

class NewShopManagerTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // Three skins priced 100, 200 and 300.
    NewShopManager* MakeShop() {
        // The root starts inactive and is switched on once the lists are filled, so the component
        // does not start with empty references.
        Engine::GameObject* root = Engine::GameObject::Create("SkinShop", nullptr, false);
        auto* shop = root->AddComponent<NewShopManager>();
        auto child = [root](const std::string& name) { return Engine::GameObject::Create(name, &root->transform()); };
        shop->mainCustomImage = Engine::Handle<Engine::UI::Image>(child("Main")->AddComponent<Engine::UI::Image>());
        shop->totalCoin = Engine::Handle<Engine::UI::Text>(child("Total")->AddComponent<Engine::UI::Text>());
        for (int i = 0; i < 3; ++i) {
            auto* skin = child("Skin" + std::to_string(i))->AddComponent<Engine::UI::Image>();
            skin->SetSprite("skin" + std::to_string(i));
            // The same index joins the four lists: buy(1) concerns image 1, buy button 1, use
            // button 1 and price 1.
            shop->customImages.emplace_back(skin);
            shop->buyButtons.emplace_back(child("Buy" + std::to_string(i))->AddComponent<Engine::UI::Button>());
            shop->useButtons.emplace_back(child("Use" + std::to_string(i))->AddComponent<Engine::UI::Button>());
            auto* price = child("Price" + std::to_string(i))->AddComponent<Engine::UI::Text>();
            price->SetText(std::to_string(100 * (i + 1)));
            shop->priceTexts.emplace_back(price);
        }
        root->SetActive(true);
        StepFrames(1);
        return shop;
    }
};

TEST_F(NewShopManagerTest, FreshInstallShowsNoCoinsAndTheFirstSkinWithNothingAffordable) {
    NewShopManager* shop = MakeShop();
    EXPECT_EQ(shop->totalCoin->text(), "0");
    EXPECT_EQ(shop->mainCustomImage->sprite(), "skin0");
    for (int i = 0; i < 3; ++i) {
        // The fallback of -1 tells a stored 0 from a missing key, so this passes only if starting
        // the shop has written the key.
        EXPECT_EQ(PlayerPrefs::GetInt("buttonKey_" + std::to_string(i), -1), 0);
        EXPECT_FALSE(shop->buyButtons[i]->interactable());
        EXPECT_FALSE(shop->useButtons[i]->gameObject().ActiveSelf());
    }
}

TEST_F(NewShopManagerTest, BuyingASkinStoresItInUseAndCountsThePriceDown) {
    PlayerPrefs::SetInt("totalCoinKey", 250);
    NewShopManager* shop = MakeShop();
    EXPECT_TRUE(shop->buyButtons[1]->interactable());
    EXPECT_FALSE(shop->buyButtons[2]->interactable()) << "250 does not cover 300";
    // The two purchases take 250 to 150 and then, at a price of 200, to -50.
    shop->buy(0);
    // This frame lets use button 0 appear before the second purchase, which clears the in-use mark
    // of the other shown button.
    StepFrames(1);
    shop->buy(1);
    EXPECT_EQ(PlayerPrefs::GetInt("buttonKey_1", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("useKey_1", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("imageKey", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("useKey_0", 1), 0) << "the other shown use button is no longer in use";
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoinKey", 0), -50) << "the price is not tested once the button is pressed";
    EXPECT_EQ(shop->mainCustomImage->sprite(), "skin1");
    StepFrames(1);
    EXPECT_FALSE(shop->buyButtons[1]->gameObject().ActiveSelf());
    EXPECT_TRUE(shop->useButtons[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->useButtons[1]->interactable()) << "the skin in use cannot be used again";
    EXPECT_TRUE(shop->useButtons[0]->interactable());
}

TEST_F(NewShopManagerTest, CountsSubtractFiveAFrameFromTheShownTotal) {
    PlayerPrefs::SetInt("totalCoinKey", 100);
    NewShopManager* shop = MakeShop();
    shop->loseCoin(15);
    std::string shown;
    for (int f = 0; f < 4; ++f) {
        StepFrames(1);
        shown += shop->totalCoin->text() + " ";
    }
    // 15 coins at five a frame take three frames, 95, 90 and 85; the fourth frame shows that the
    // count stops there.
    EXPECT_EQ(shown, "95 90 85 85 ");
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoinKey", 0), 100) << "a count alone stores nothing";
}

}  // namespace
