/*
 * Runs the shop screen against a started economy and checks that pages, dots, labels, buttons,
 * cameras and store models follow the chosen category and entry. SetUp starts the game but leaves
 * the shop closed, so a test can first store a level or add store objects. Input comes through tab
 * clicks, swipes and buttons, with a few direct calls where the widgets offer no way in. Tab
 * changes and swipes need time to settle, so state is read after stepping.
 */
#include "game/screens/shop/ShopViewModel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "game/flow/services/PlayerData.h"
#include "game/screens/shop/ShopScreenFixture.h"

namespace {

using Models::PlayerData;
using Models::ShopItemCategory;

class ShopViewModelTest : public EconomyTesting::ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        StartGame();
    }

    // Clicks the tab the way the pointer does, then waits half a second for the new pages and the
    // scroller to settle.
    void SelectTab(Views::ShopCategoryButton* tab) {
        Engine::UI::PointerEventData click;
        tab->OnPointerClick(click);
        StepSeconds(0.5);
    }

    // The list follows the shown category, so fetch the element anew after SelectTab instead of
    // keeping the reference. at() throws on a bad index, which fails the test rather than reading
    // past the end.
    Views::ShopItemElement& Element(size_t i) { return *Screen().elements.at(i).Get(); }
    bool DotOn(size_t i) { return Screen().indicators.at(i)->indicator->ActiveSelf(); }
    bool Shown(Engine::Component* component) { return component->gameObject().ActiveSelf(); }
    // Looks at the label's parent, because the shop switches the whole panel and a label's own
    // active flag would not tell.
    bool PanelShown(Engine::UI::Text* label) { return label->transform().parent()->gameObject().ActiveSelf(); }
    int SiblingOf(Engine::UI::Button* button) { return button->transform().GetSiblingIndex(); }
};

TEST_F(ShopViewModelTest, OpeningShowsTheStoredArmourAndSwapsTheCameras) {
    OpenShop();
    // Armour has two entries, hence two pages and two dots. The stored armour is the first one, so
    // dot 0 is lit.
    ASSERT_EQ(Screen().elements.size(), 2u);
    ASSERT_EQ(Screen().indicators.size(), 2u);
    EXPECT_TRUE(DotOn(0));
    EXPECT_FALSE(DotOn(1));
    EXPECT_EQ(View().ItemNameNewText()->text(), "ArmorDefault title");
    // Opening turns off the game and player cameras and turns on the store; closing through the
    // model has to undo all three.
    EXPECT_FALSE(View().GameCamera()->ActiveSelf());
    EXPECT_TRUE(View().StoreScene()->ActiveSelf());
    EXPECT_FALSE(Screen().playerCameras->ActiveSelf());
    EXPECT_TRUE(store_->PlayerVirtualCam()->ActiveSelf());
    EXPECT_FALSE(store_->BowVirtualCam()->ActiveSelf());
    EXPECT_TRUE(PlayerData::DidShopOpen());
    EXPECT_TRUE(View().ArmorCategoryButton()->selected);
    EXPECT_FALSE(View().BowCategoryButton()->selected);

    Model().Close();
    StepSeconds(0.5);
    EXPECT_TRUE(View().GameCamera()->ActiveSelf());
    EXPECT_FALSE(View().StoreScene()->ActiveSelf());
    EXPECT_TRUE(Screen().playerCameras->ActiveSelf());
}

TEST_F(ShopViewModelTest, PagesFollowTheCategoryAndTheScrollerButtonsStayAtTheEnds) {
    OpenShop();
    SelectTab(View().BowCategoryButton());
    EXPECT_EQ(Screen().elements.size(), 4u);
    EXPECT_EQ(View().ScrollSnap()->PageCount(), 4);
    EXPECT_EQ(SiblingOf(previous_), 0);
    // Sibling indices start at 0, so the last child has childCount - 1.
    EXPECT_EQ(SiblingOf(next_), static_cast<int>(previous_->transform().parent()->childCount()) - 1);
    EXPECT_TRUE(store_->BowVirtualCam()->ActiveSelf());
    EXPECT_FALSE(store_->PlayerVirtualCam()->ActiveSelf());

    SelectTab(View().ArmorCategoryButton());
    EXPECT_EQ(Screen().elements.size(), 2u);
    EXPECT_EQ(Screen().indicators.size(), 2u);
    EXPECT_EQ(View().ScrollSnap()->PageCount(), 2);
    // childCount would still include dots that are waiting to be destroyed. Coming from the four
    // bows, 2 shows that the old dots are gone and not merely unlisted.
    EXPECT_EQ(View().IndicotorRoot()->childCount(), 2) << "removed dots are destroyed at the frame's end";

    SelectTab(View().BowCategoryButton());
    EXPECT_EQ(Screen().elements.size(), 4u);
    EXPECT_EQ(SiblingOf(previous_), 0);
}

TEST_F(ShopViewModelTest, AnEntryAboveTheLevelShowsLockedUntilOfferedAndThenStaysOffered) {
    OpenShop();
    SelectTab(View().BowCategoryButton());
    // Page 2 is bow-b, offered from level 5.
    View().ScrollSnap()->GoToPage(2);
    StepSeconds(0.5);
    EXPECT_EQ(Model().CurrentState.Value().selectedItemId, "bow-b");
    // A locked entry shows its level in place of the price, the video button and the badge.
    EXPECT_TRUE(Shown(View().UnlocLevelDisplay()));
    EXPECT_EQ(View().UnlocLevelDisplay()->text(), "Level 5");
    EXPECT_FALSE(Shown(View().MoneyTextDisplay()));
    EXPECT_FALSE(Shown(View().UnlockRewardButton()));
    EXPECT_FALSE(Element(2).rewardObj->ActiveSelf());
    EXPECT_EQ(Element(2).thumbnail->sprite(), "");

    // Storing the level does not touch the open pages; leaving the category and coming back does.
    // Level 5 meets the requirement of bow-b, which is then cleared to 0.
    PlayerData::SetLastPlayedLevel(5);
    SelectTab(View().ArmorCategoryButton());
    SelectTab(View().BowCategoryButton());
    EXPECT_EQ(Shop().Find("bow-b")->showLevelId, 0);
    // The level falls back to 0, but the requirement was already cleared, so bow-b stays on offer.
    PlayerData::SetLastPlayedLevel(0);
    SelectTab(View().ArmorCategoryButton());
    SelectTab(View().BowCategoryButton());
    EXPECT_TRUE(Shop().Find("bow-b")->item->CanBuy) << "offered once, offered until the next launch";
}

TEST_F(ShopViewModelTest, AnOwnedBowShowsSelectedAndNoPriceOrVideoButton) {
    OpenShop();
    SelectTab(View().BowCategoryButton());
    // The price label doubles as the state label: for an owned and selected bow it reads
    // "Selected" in the positive colour, without the coin icon.
    EXPECT_EQ(View().MoneyTextDisplay()->text(), "Selected");
    EXPECT_EQ(View().MoneyTextDisplay()->color(), Screen().positiveFeedbackColor);
    EXPECT_FALSE(Shown(View().MoneyImageDisplay()));
    EXPECT_FALSE(Shown(View().UnlockRewardButton()));
    EXPECT_FALSE(Shown(View().BuyButton()));
    // The check mark belongs to the selected bow on page 0 and to no neighbour such as page 1.
    EXPECT_TRUE(Element(0).check->gameObject().ActiveSelf());
    EXPECT_FALSE(Element(1).check->gameObject().ActiveSelf());
}

TEST_F(ShopViewModelTest, SwipingToAnOfferedBowShowsItsPriceAndStatistics) {
    // Level 3 is enough for bow-a but not for bow-b, so the two swipes below meet one entry on
    // offer and one still locked.
    PlayerData::SetLastPlayedLevel(3);
    OpenShop();
    SelectTab(View().BowCategoryButton());
    View().ScrollSnap()->Swipe(1);
    StepSeconds(0.5);
    EXPECT_EQ(Model().CurrentState.Value().selectedItemId, "bow-a");
    EXPECT_EQ(View().MoneyTextDisplay()->text(), "500");
    EXPECT_EQ(View().MoneyTextDisplay()->color(), Screen().positiveFeedbackColor) << "1000 coins cover 500";
    EXPECT_TRUE(View().BuyButton()->Interactable());
    EXPECT_EQ(View().MoneyImageDisplay()->sprite(), "CoinSprite");
    // Statistics are shown as a signed difference from the bow in use. Stability gets its text
    // although its panel stays hidden for a bow, as the checks below show.
    EXPECT_EQ(View().GunStability()->text(), "+0.5");
    EXPECT_EQ(View().GunAmmo()->text(), "+2");
    EXPECT_TRUE(PanelShown(View().GunAmmo()));
    EXPECT_FALSE(PanelShown(View().GunStability()));
    EXPECT_FLOAT_EQ(View().GunAmmoValue()->value(), 10.0f);
    EXPECT_EQ(PlayerData::SelectedGun(), "vq-Weapon-Default") << "a bow not owned is only previewed";

    View().ScrollSnap()->Swipe(1);
    StepSeconds(0.5);
    EXPECT_EQ(Model().CurrentState.Value().selectedItemId, "bow-b");
    EXPECT_EQ(View().UnlocLevelDisplay()->text(), "Level 5");

    // bow-b's ammo equals the default bow's.
    PlayerData::SetLastPlayedLevel(5);
    Screen().ItemStatsData(Shop().Find("bow-b"));
    // The pages are not rebuilt after the level change, so the flag is set by hand and the
    // statistics are drawn again.
    Shop().Find("bow-b")->item->CanBuy = true;
    Screen().ItemStatsData(Shop().Find("bow-b"));
    // No difference gives a single space instead of "+0".
    EXPECT_EQ(View().GunAmmo()->text(), " ");
}

TEST_F(ShopViewModelTest, AnAdItemShowsItsVideoBadgeAndAVideoButtonThatWaitsForALoadedVideo) {
    PlayerData::SetLastPlayedLevel(4);
    OpenShop();
    SelectTab(View().ArrowCategoryButton());
    // Set after the tab is built and before the swipe, so the badge has to pick up the changed
    // count. One video of three is split over two labels, "1/" and "3".
    Shop().Find("arrow-fire")->rewardAdCount = 1;
    View().ScrollSnap()->Swipe(1);
    StepSeconds(0.5);
    EXPECT_TRUE(Element(1).rewardObj->ActiveSelf());
    EXPECT_EQ(Element(1).sValueCount->text(), "3");
    EXPECT_EQ(Element(1).dValueCount->text(), "1/");
    EXPECT_FALSE(Element(0).rewardObj->ActiveSelf()) << "rewardValue 0: no badge";
    // Visible and usable are separate: the button is shown because the item is earned by video,
    // and stays disabled while none is loaded.
    EXPECT_TRUE(Shown(View().UnlockRewardButton()));
    EXPECT_FALSE(View().UnlockRewardButton()->Interactable()) << "no video loaded";
    EXPECT_TRUE(PanelShown(View().GunDamage()));
    EXPECT_EQ(View().GunDamage()->text(), "+70") << "an arrow without a template has damage 0";
}

TEST_F(ShopViewModelTest, ButtonsDriveTheModel) {
    PlayerData::SetLastPlayedLevel(3);
    OpenShop();
    SelectTab(View().BowCategoryButton());
    View().ScrollSnap()->Swipe(1);
    StepSeconds(0.5);
    // At level 3 the entry is on offer and 1000 coins cover its price of 500. Buying also selects
    // the bow, so the label and the stored gun change without another press.
    View().BuyButton()->onClick.Invoke();
    EXPECT_TRUE(Shop().IsUnlocked("bow-a"));
    EXPECT_EQ(View().MoneyTextDisplay()->text(), "Selected");
    EXPECT_EQ(PlayerData::SelectedGun(), "bow-a");

    View().TopCloseButton()->onClick.Invoke();
    StepSeconds(0.5);
    EXPECT_FALSE(View().IsActive());
}

TEST_F(ShopViewModelTest, TabsAnnounceOnlyANewCategoryAndHideTheirHintForGood) {
    OpenShop();
    int announced = 0;
    // TabSelected is shared by the tabs, so one subscription counts the announcements of all
    // three.
    Views::ShopCategoryButton::TabSelected().Subscribe(
        {this, [&announced](Models::ShopItemCategory) { ++announced; }});
    // Armour is already on display after opening, so this click must not announce anything.
    SelectTab(View().ArmorCategoryButton());
    EXPECT_EQ(announced, 0) << "the shown category's tab does nothing";

    Views::ShopCategoryButton* arrows = View().ArrowCategoryButton();
    EXPECT_TRUE(arrows->CategorieTutorialPanel->ActiveSelf());
    SelectTab(arrows);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Model().SelectedPage.Value(), ShopItemCategory::Arrow);
    // Selecting one tab has to deselect the other: state and sprite are checked on both sides.
    EXPECT_TRUE(arrows->selected);
    EXPECT_EQ(arrows->buttonImage->sprite(), "ArrowTabSelected");
    EXPECT_FALSE(arrows->CategorieTutorialPanel->ActiveSelf());
    EXPECT_FALSE(View().ArmorCategoryButton()->selected);
    EXPECT_EQ(View().ArmorCategoryButton()->buttonImage->sprite(), "ArmorTabNormal");
    EXPECT_TRUE(store_->ArrowHolderVirtualCam()->ActiveSelf());

    SelectTab(View().BowCategoryButton());
    EXPECT_FALSE(arrows->CategorieTutorialPanel->ActiveSelf()) << "deselecting does not bring the hint back";
    // Reads the label child of the tab; -15 is its resting height once the tab is deselected.
    EXPECT_FLOAT_EQ(arrows->gameObject().GetComponentInChildren<Engine::UI::RichText>()->transform().localPosition().y,
                    -15.0f);
}

TEST_F(ShopViewModelTest, TheStoreShowsTheSelectedArrowModelAlone) {
    OpenShop();
    SelectTab(View().ArrowCategoryButton());
    EXPECT_TRUE(store_->defarrow->ActiveSelf());
    EXPECT_FALSE(store_->firearrow->ActiveSelf());
    // Called directly with an id, so the model changes without the fire arrow being owned or
    // swiped to.
    Screen().ActivateSelectedArrow("vq-Arrow-Fire");
    EXPECT_FALSE(store_->defarrow->ActiveSelf());
    EXPECT_TRUE(store_->firearrow->ActiveSelf());
    // Armour has no arrow to show, so the category change must not fall back to the default arrow.
    SelectTab(View().ArmorCategoryButton());
    EXPECT_TRUE(store_->firearrow->ActiveSelf()) << "an armour leaves the last arrow model standing";
}

TEST_F(ShopViewModelTest, AnOutOfRangePageLocksTheShopUntilTheNextPageChangeEnds) {
    OpenShop();
    // Armour has pages 0 and 1, so 7 lies outside. The shop locks itself and notes the recovery;
    // when the scroller comes to rest on page 1, the last valid one, the lock is lifted.
    Screen().OnSelectionChangeEnd(7);
    EXPECT_TRUE(Model().Locked.Value());
    EXPECT_TRUE(Screen().recoverScrollerOutOfRange);
    StepSeconds(0.5);
    EXPECT_FALSE(Model().Locked.Value());
    EXPECT_EQ(View().ScrollSnap()->CurrentPage(), 1);
}

TEST_F(ShopViewModelTest, ACoinPackShowsItsAmountOverTheStoresChest) {
    // The amount label and the piles are not part of BuildStore, so they are added before the shop
    // opens.
    store_->coinAmount = Engine::Handle<Engine::UI::TextBase>(
        Engine::GameObject::Create("Amount", &store_->transform())->AddComponent<Engine::UI::RichText>());
    store_->coin10KModel = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Pile10K", &store_->transform()));
    store_->coin25KModel = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Pile25K", &store_->transform()));
    OpenShop();
    // The fixture has no tab for coins, so the category is set on the model. No time is stepped
    // before the checks: the change has to reach the store within this call.
    Model().SelectedPage.SetValue(ShopItemCategory::Coin);
    EXPECT_EQ(store_->coinAmount->text(), "10000");
    EXPECT_TRUE(store_->coin10KModel->ActiveSelf());
    EXPECT_FALSE(store_->coin25KModel->ActiveSelf());
}

TEST_F(ShopViewModelTest, TheStoreCharacterPlaysAPagesAnimationOnlyWhenNotAlreadyInIt) {
    // Both transitions start from AnyState, so firing a trigger could enter a state that is
    // already playing and restart it. That is the case the shop has to avoid.
    WriteAsset("Animators/StoreCharacter", R"({"type": "AnimatorController", "fields": {
        "parameters": [{"name": "ArmorTrigger", "type": "Trigger"}, {"name": "BowTrigger", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
          {"name": "Idle", "length": 1, "loop": true}, {"name": "ShopAnimArmor", "length": 1, "loop": true},
          {"name": "ShopAnimBow", "length": 1, "loop": true}],
        "transitions": [{"from": "AnyState", "to": "ShopAnimArmor", "conditions": [{"parameter": "ArmorTrigger"}]},
                        {"from": "AnyState", "to": "ShopAnimBow", "conditions": [{"parameter": "BowTrigger"}]}]}]}})");
    auto* animator = Engine::GameObject::Create("StoreCharacter")->AddComponent<Engine::Animator>();
    animator->SetController(Engine::Resources::Load<Engine::AnimatorController>("Animators/StoreCharacter"));
    // Handed to the view before opening, so that the tab changes below already reach it.
    View().storeSCharacterAnimator = Engine::Handle<Engine::Animator>(animator);
    OpenShop();
    SelectTab(View().BowCategoryButton());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShopAnimBow"));
    SelectTab(View().ArmorCategoryButton());
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShopAnimArmor"));
    // Lets the armour animation run on, so its time is clearly above zero. A restart would drop it
    // back to the start, below playedBefore, while a loop that plays on grows past it within one
    // frame.
    StepSeconds(0.4);
    const float playedBefore = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Model().AnimateShop("ArmorTrigger", "ShopAnimArmor");
    StepFrames(1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, playedBefore) << "not restarted";
}

}  // namespace
