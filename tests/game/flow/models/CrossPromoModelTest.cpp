/*
 * Tests which promo item is chosen, at which levels the three promo slots show, and what a click
 * does. The fixture builds a promo screen and a victory screen by hand, registers both in one
 * module and takes the model from the promo view model. Clicks are remembered in PlayerPrefs and
 * the last played level in PlayerData, so a test steers the model by writing these before it
 * initialises. The victory screen is needed for its close button, which the promo code switches
 * after a delay.
 */
#include "game/flow/models/CrossPromoModel.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/services/PlayerData.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using Models::CrossPromoItem;
using Models::CrossPromoModel;
using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ScreenTesting::Child;

// The name does three jobs: it is the PlayerPrefs key of the click flag, the base of the image
// name and the end of the store address.
std::shared_ptr<CrossPromoItem> Item(const std::string& name, int odds) {
    auto item = std::make_shared<CrossPromoItem>();
    item->promoName = name;
    item->promoImage = name + ".png";
    item->promoAndroidUrl = "https://store.example/" + name;
    item->oddRatio = odds;
    return item;
}

class CrossPromoModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        promo_ = ScreenTesting::MakeScreen<Views::CrossPromoView, ViewModels::CrossPromoViewModel>("Promo");
        Views::CrossPromoView& view = *promo_.view;
        Engine::GameObject& content = *promo_.content;
        view.contentSmallMap = Engine::Handle<Engine::GameObject>(Child(content, "Map"));
        view.contentSmallWin = Engine::Handle<Engine::GameObject>(Child(content, "SmallWin"));
        view.contentLargeWin = Engine::Handle<Engine::GameObject>(Child(content, "LargeWin"));
        view.promoSmallMapImage =
            Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(*view.contentSmallMap, "Image"));
        view.promoSmallWinImage =
            Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(*view.contentSmallWin, "Image"));
        view.promoSmallWinButton = Engine::Handle<Engine::UI::Button>(AddButton(*view.contentSmallWin, "Button"));
        view.promoLargeWinImage =
            Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(*view.contentLargeWin, "Image"));
        // Each list gets its own item objects under the same two names. A click on Holdrake in one
        // slot therefore counts in all three, while comparing pointers still tells which list an
        // item came from.
        for (auto* list : {&promo_.viewModel->promoSmallMapItems, &promo_.viewModel->promoSmallWinItems,
                           &promo_.viewModel->promoLargeWinItems}) {
            *list = {Item("Holdrake", 5), Item("Vasquine", 3)};
        }
        victory_ = ScreenTesting::MakeScreen<Views::VictoryView, ViewModels::VictoryViewModel>("Victory");
        victory_.view->crossPromoLargeCloseButton =
            Engine::Handle<Engine::UI::Button>(AddButton(*victory_.content, "LargeClose"));
        // Both view models go into the same module, and the model is fetched only after that.
        ScreenTesting::MakeModule({promo_.viewModel, victory_.viewModel});
        model_ = promo_.viewModel->Model();
    }

    Views::CrossPromoView& View() { return *promo_.view; }

    ScreenTesting::Screen<Views::CrossPromoView, ViewModels::CrossPromoViewModel> promo_;
    ScreenTesting::Screen<Views::VictoryView, ViewModels::VictoryViewModel> victory_;
    CrossPromoModel* model_ = nullptr;
};

TEST_F(CrossPromoModelTest, FirstChoiceFollowsTheTwoClickFlags) {
    const CrossPromoModel::ItemList items = promo_.viewModel->promoSmallMapItems;
    // The expected result is the first item whose flag is not set. With both flags set there is no
    // first choice left, and null tells the caller to use another way of choosing.
    EXPECT_EQ(model_->GetPromoItemClickValueControl(items), items[0]);
    Engine::PlayerPrefs::SetInt("Holdrake", 1);
    EXPECT_EQ(model_->GetPromoItemClickValueControl(items), items[1]);
    Engine::PlayerPrefs::SetInt("Vasquine", 1);
    EXPECT_EQ(model_->GetPromoItemClickValueControl(items), nullptr);
    EXPECT_EQ(model_->GetPromoItemClickValueControl({items[0]}), nullptr);
}

TEST_F(CrossPromoModelTest, BothClickedTheRangesDoubleTheRunningStart) {
    Engine::PlayerPrefs::SetInt("Holdrake", 1);
    Engine::PlayerPrefs::SetInt("Vasquine", 1);
    const CrossPromoModel::ItemList items = promo_.viewModel->promoSmallMapItems;
    // Repeating the draw checks that each random number falls inside some range, and that the
    // ranges are computed afresh; if they added up, the values below would be far larger after 40
    // draws.
    for (int draw = 0; draw < 40; ++draw) {
        ASSERT_NE(model_->ChooseAmongClicked(items), nullptr);
    }
    EXPECT_EQ(items[0]->promoOddMin, 0);
    EXPECT_EQ(items[0]->promoOddMax, 5);
    // The second range starts one past the first, at 5 + 1 = 6. Its end is twice that start plus
    // the odds, 6 + 6 + 3 = 15, where a simple running sum would give 9.
    EXPECT_EQ(items[1]->promoOddMin, 6);
    EXPECT_EQ(items[1]->promoOddMax, 15);
    // The click flag is copied from PlayerPrefs onto the item during the draw.
    EXPECT_EQ(items[1]->clickValue, 1);
}

TEST_F(CrossPromoModelTest, NothingClickedAmongTheItemsChoosesNone) {
    // The draw considers clicked items only, so with no flag set there is no range to hit and the
    // result is null.
    EXPECT_EQ(model_->ChooseAmongClicked(promo_.viewModel->promoSmallMapItems), nullptr);
}

TEST_F(CrossPromoModelTest, SlotVisibilityByLevel) {
    struct Case {
        int level;
        bool map;
        bool smallWin;
        bool largeWin;
    };
    // In these cases the map slot shows at each level from 3 up, and the two win slots are never
    // on together. Level 30 shows neither win slot although 10, 20 and 40 show the large one, so
    // being a multiple of ten is not enough.
    const Case cases[] = {{1, false, false, false}, {3, true, true, false},  {4, true, false, false},
                          {10, true, false, true},  {20, true, false, true}, {30, true, false, false},
                          {40, true, false, true},  {21, true, true, false}};
    for (const Case& c : cases) {
        Models::PlayerData::SetLastPlayedLevel(c.level);
        // The same model is initialised for each case, so it must also hide slots: going from
        // level 40 to 21 turns the large slot off and the small one on.
        model_->Initialize();
        EXPECT_EQ(View().ContenSmallMap()->ActiveSelf(), c.map) << c.level;
        EXPECT_EQ(View().ContentSmallWin()->ActiveSelf(), c.smallWin) << c.level;
        EXPECT_EQ(View().ContentLargeWin()->ActiveSelf(), c.largeWin) << c.level;
    }
    // Nothing has been clicked in this test, so the first item of the list supplies the image.
    EXPECT_EQ(View().PromoSmallMapImage()->sprite(), "Holdrake.png");
}

TEST_F(CrossPromoModelTest, AClickRemembersOpensTheStoreChoosesAgainAndHidesTheSlot) {
    Models::PlayerData::SetLastPlayedLevel(3);
    promo_.viewModel->InitializeCrossPromo();
    ASSERT_TRUE(View().ContenSmallMap()->ActiveSelf());
    promo_.viewModel->SmallMapButtonAction();

    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Holdrake", 0), 1);
    ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://store.example/Holdrake");
    EXPECT_FALSE(View().ContenSmallMap()->ActiveSelf());
    // The map slot was clicked, yet the small win slot now holds its second item, because the
    // shared name marks Holdrake as clicked there too.
    EXPECT_EQ(model_->currentSmallWinPromo, promo_.viewModel->promoSmallWinItems[1]);
}

TEST_F(CrossPromoModelTest, EachSlotsClickHidesThatSlotOnly) {
    ViewModels::CrossPromoViewModel* viewModel = promo_.viewModel;
    Views::CrossPromoView& view = View();
    struct Case {
        int level;
        std::function<void()> click;
        Engine::GameObject* slot;
        Engine::GameObject* other;
    };
    // Level 3 shows the map and small win slots, and level 10 the map and large win slots. Each
    // case thus has a second visible slot that must survive the click.
    const Case cases[] = {
        {3, [viewModel] { viewModel->SmallMapButtonAction(); }, view.ContenSmallMap(), view.ContentSmallWin()},
        {3, [viewModel] { viewModel->SmallWinButtonAction(); }, view.ContentSmallWin(), view.ContenSmallMap()},
        {10, [viewModel] { viewModel->LargeWinButtonAction(); }, view.ContentLargeWin(), view.ContenSmallMap()},
    };
    for (const Case& c : cases) {
        // Clears the flag left by the previous case; otherwise Holdrake would already count as
        // clicked, and the check after the click would prove nothing.
        Engine::PlayerPrefs::DeleteAll();
        Models::PlayerData::SetLastPlayedLevel(c.level);
        viewModel->InitializeCrossPromo();
        ASSERT_TRUE(c.slot->ActiveSelf()) << c.level;
        c.click();
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("Holdrake", 0), 1) << c.level;
        EXPECT_FALSE(c.slot->ActiveSelf()) << c.level;
        EXPECT_TRUE(c.other->ActiveSelf()) << c.level;
    }
}

TEST_F(CrossPromoModelTest, TheLargePanelsCloseButtonFollowsThePanelAfterFiveSeconds) {
    Engine::GameObject& close = victory_.view->CrossPromoLargeCloseButton()->gameObject();
    // Hidden by hand first, so that its appearance later can only come from the promo code.
    close.SetActive(false);
    Models::PlayerData::SetLastPlayedLevel(10);
    promo_.viewModel->InitializeCrossPromo();
    // The two steps sit on either side of the five second limit: 4.9 is too early, and 4.9 + 0.2 =
    // 5.1 is past it.
    StepSeconds(4.9);
    EXPECT_FALSE(close.ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(close.ActiveSelf());

    // The button is still showing from level 10. Level 11 has no large panel, so the delayed step
    // must also switch the button off, not merely leave it alone.
    Models::PlayerData::SetLastPlayedLevel(11);
    promo_.viewModel->InitializeCrossPromo();
    StepSeconds(5.1);
    EXPECT_FALSE(close.ActiveSelf());
}

}  // namespace
