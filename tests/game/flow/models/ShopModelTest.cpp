#include "game/flow/models/ShopModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/services/PlayerData.h"
#include "game/screens/shop/ShopScreenFixture.h"
#include "modules/ads/Dravik.h"

namespace {

using CorvaneGames::DravikModule::Dravik;
using Models::PlayerData;
using Models::ShopItemCategory;

class ShopModelTest : public EconomyTesting::ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        StartGame();
    }

    // Keeps the order of the entries, so comparisons check the sorting of a page as well as its
    // content.
    static std::vector<std::string> Ids(const Models::ShopModel::EntryList& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list) ids.push_back(entry->item->Id());
        return ids;
    }

    // Shows an entry as the scroller's settling on it does.
    void Show(const std::string& id) {
        // Works on a copy and sets it back whole, so the change goes through SetValue, where the
        // model can react, and the page's items stay as they are.
        Models::ShopModel::ShopPageState state = Model().CurrentState.Value();
        state.selectedItemId = id;
        Model().CurrentState.SetValue(state);
    }

    // Passing false closes the video before its end, which must earn nothing.
    void WatchVideo(bool watched = true) {
        VideoReady();
        Model().UnlockItemWithAd();
        VideoCloses(watched);
    }
};

TEST_F(ShopModelTest, StartsOnTheArmourPageAtTheStoredArmour) {
    EXPECT_EQ(Model().SelectedPage.Value(), ShopItemCategory::Armor);
    EXPECT_EQ(Ids(Model().CurrentState.Value().items), (std::vector<std::string>{"vq-Armor-Default", "armor-a"}));
    EXPECT_EQ(Model().CurrentState.Value().selectedItemId, "vq-Armor-Default");
    EXPECT_FALSE(Model().Locked.Value());
    EXPECT_FALSE(Model().CanWatchAds.Value());
}

TEST_F(ShopModelTest, PageChangeShowsThePageAtItsSelection) {
    Model().SelectedPage.SetValue(ShopItemCategory::Bow);
    EXPECT_EQ(Ids(Model().CurrentState.Value().items),
              (std::vector<std::string>{"vq-Weapon-Default", "bow-a", "bow-b", "bow-c"}));
    EXPECT_EQ(Model().CurrentState.Value().selectedItemId, "vq-Weapon-Default");

    Model().SelectedPage.SetValue(ShopItemCategory::Coin);
    EXPECT_EQ(Model().CurrentState.Value().selectedItemId, "coins-10k") << "no selection: the first entry";
}

TEST_F(ShopModelTest, ShowingAnOwnedEntryEquipsIt) {
    Inventory().AddItem("armor-a", 1);
    Show("armor-a");
    EXPECT_EQ(PlayerData::SelectedArmor(), "armor-a");
    // The default armour needs no AddItem first: it counts as owned from the start.
    Show("vq-Armor-Default");
    EXPECT_EQ(PlayerData::SelectedArmor(), "vq-Armor-Default");
}

TEST_F(ShopModelTest, BuyingWithCoinsGrantsEquipsAndRefreshesTheCount) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Bow);
    int announced = 0;
    // Counts the announcements, so the refused purchase further down can be shown to send none.
    Model().ItemUnlockedAndSelected.Subscribe({this, [&announced] { ++announced; }});
    Show("bow-b");
    Model().BuyButton();
    EXPECT_TRUE(Shop().IsUnlocked("bow-b"));
    EXPECT_EQ(PlayerData::SelectedGun(), "bow-b");
    // The purchase leaves 100 coins, and the top bar must show the same number without being
    // refreshed by the test.
    EXPECT_EQ(Inventory().GetCoin(), 100);
    EXPECT_EQ(TopBar().Money.Value(), 100);
    EXPECT_EQ(announced, 1);

    Show("bow-c");
    Model().BuyButton();
    EXPECT_FALSE(Shop().IsUnlocked("bow-c")) << "the coins do not cover it";
    EXPECT_EQ(Inventory().GetCoin(), 100);
    EXPECT_EQ(announced, 1);
}

TEST_F(ShopModelTest, AnItemNeedingThreeVideosUnlocksOnTheThird) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Arrow);
    Show("arrow-fire");
    auto entry = Shop().Find("arrow-fire");
    WatchVideo();
    WatchVideo();
    // The count goes 0, 1, 2 while the item stays locked, and the third video unlocks and equips
    // it.
    EXPECT_EQ(entry->rewardAdCount, 2);
    EXPECT_FALSE(Shop().IsUnlocked("arrow-fire"));
    EXPECT_FALSE(Model().Locked.Value());
    WatchVideo();
    EXPECT_TRUE(Shop().IsUnlocked("arrow-fire"));
    EXPECT_EQ(PlayerData::SelectedArrow(), "arrow-fire");
    EXPECT_EQ(service_->Count("ShowRewardedVideo:ShopBuyItemWithRewardShow"), 3);
    // Once the item is owned there is nothing left to earn, so the video button is switched off.
    EXPECT_FALSE(View().UnlockRewardButton()->Interactable());
}

TEST_F(ShopModelTest, AVideoNotWatchedToTheEndChangesNothingAndReleasesTheShop) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Arrow);
    Show("arrow-fire");
    VideoReady();
    Model().UnlockItemWithAd();
    // The shop stays locked from the press until the video closes, whether or not it was watched
    // to the end.
    EXPECT_TRUE(Model().Locked.Value());
    VideoCloses(false);
    EXPECT_FALSE(Model().Locked.Value());
    EXPECT_EQ(Shop().Find("arrow-fire")->rewardAdCount, 0);

    VideoReady(false);
    Model().UnlockItemWithAd();
    EXPECT_FALSE(Model().Locked.Value()) << "no video loaded: the failure step runs at once";
}

TEST_F(ShopModelTest, ItemsNeedingNoVideoOrAlreadyOwnedAreEquippedWithoutASecondGrant) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Bow);
    Show("bow-a");
    WatchVideo();
    EXPECT_TRUE(Shop().IsUnlocked("bow-a")) << "rewardValue 0: the first video unlocks";

    Model().SelectedPage.SetValue(ShopItemCategory::Arrow);
    Inventory().AddItem("arrow-fire", 1);
    Show("arrow-fire");
    // With the count at 2 the next video would be the third and would normally unlock. As the item
    // is already owned, the quantity must stay 1 and the arrow is just equipped.
    Shop().Find("arrow-fire")->rewardAdCount = 2;
    WatchVideo();
    EXPECT_EQ(Inventory().GetQuantity("arrow-fire"), 1);
    EXPECT_EQ(PlayerData::SelectedArrow(), "arrow-fire");
}

TEST_F(ShopModelTest, VideoLoadedStepRunsOncePerPressAndRemovesItself) {
    OpenShop();
    VideoReady(false);
    const size_t before = Dravik::RewardedVideoLoaded().SubscriberCount();
    Model().UnlockItemWithAd();
    Model().UnlockItemWithAd();
    // Each press without a loaded video adds its own subscriber, hence two more.
    EXPECT_EQ(Dravik::RewardedVideoLoaded().SubscriberCount(), before + 2);
    // Switched off by hand, so that finding it on again proves the loaded step ran.
    View().UnlockRewardButton()->SetInteractable(false);
    VideoReady();
    VideoLoads();
    EXPECT_EQ(Dravik::RewardedVideoLoaded().SubscriberCount(), before);
    EXPECT_TRUE(View().UnlockRewardButton()->Interactable());
}

TEST_F(ShopModelTest, VideoCountsStartAgainAtTheNextLaunchButUnlocksStay) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Arrow);
    Show("arrow-fire");
    WatchVideo();
    WatchVideo();
    Model().SelectedPage.SetValue(ShopItemCategory::Bow);
    Show("bow-a");
    WatchVideo();

    // Two of three videos had been watched for the arrow, and that progress is lost. The bow was
    // fully unlocked, so its unlock and its selection both survive.
    Relaunch();
    EXPECT_EQ(Shop().Find("arrow-fire")->rewardAdCount, 0);
    EXPECT_FALSE(Shop().IsUnlocked("arrow-fire"));
    EXPECT_TRUE(Shop().IsUnlocked("bow-a"));
    EXPECT_EQ(PlayerData::SelectedGun(), "bow-a");
}

TEST_F(ShopModelTest, ClosingShowsTheBannerAndRunsTheOpenersActionOnce) {
    OpenShop();
    int closed = 0;
    Model().customCloseAction = [&closed] { ++closed; };
    TopBar().ShowMoney.SetValue(true);
    Model().Close();
    // Read before any time is stepped: the banner comes at once, while the opener's action is
    // checked after half a second.
    EXPECT_EQ(service_->Count("ShowBanner:<none>"), 1);
    StepSeconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(TopBar().ShowMoney.Value());
    // The action is cleared after it has run, so a later close cannot repeat it.
    EXPECT_FALSE(Model().customCloseAction);
    EXPECT_FALSE(Model().CanWatchAds.Value());
}

TEST_F(ShopModelTest, StoreCamerasFollowTheFourSwitches) {
    // The switches are, in order, player, arrow holder, bow and chest. The alternating values
    // would expose two swapped arguments next to each other.
    Model().ArrangeStoreCam(false, true, false, true);
    EXPECT_FALSE(store_->PlayerVirtualCam()->ActiveSelf());
    EXPECT_TRUE(store_->ArrowHolderVirtualCam()->ActiveSelf());
    EXPECT_FALSE(store_->BowVirtualCam()->ActiveSelf());
    EXPECT_TRUE(store_->ChestVirtualCam()->ActiveSelf());
}

TEST_F(ShopModelTest, AVideoEndingAfterTheShopIsGoneIsHarmless) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Arrow);
    Show("arrow-fire");
    VideoReady();
    Model().UnlockItemWithAd();
    // Destroys the screen at once, while the video is still showing, so the closing callback
    // arrives with its shop gone. The watched video must then not be counted.
    Engine::DestroyImmediate(&Screen().gameObject());
    VideoCloses(true);
    EXPECT_EQ(Shop().Find("arrow-fire")->rewardAdCount, 0);
}

TEST_F(ShopModelTest, TheChainLookUpVideoOnlyLogsTheStep) {
    OpenShop();
    Model().SelectedPage.SetValue(ShopItemCategory::Bow);
    Show("bow-a");
    VideoReady();
    Model().UnlockLockItemWithAd();
    EXPECT_TRUE(Model().Locked.Value());
    VideoCloses(true);
    EXPECT_FALSE(Model().Locked.Value());
    // An ordinary video would have unlocked this bow at once, as it needs only one. This path has
    // its own placement name and leaves the item locked.
    EXPECT_FALSE(Shop().IsUnlocked("bow-a"));
    EXPECT_TRUE(Log().ContainsFragment("ITEM LOCK SELECTLockShopItemwAdsModel(itemId: bow-a; isUnlockable: True"));
    EXPECT_EQ(service_->Count("ShowRewardedVideo:ShopUnlockItemWithRewardShow"), 1);
}

}  // namespace
