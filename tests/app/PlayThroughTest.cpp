#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/flow/UIManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/screens/map/MapView.h"
#include "game/screens/shop/ShopViewModel.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "tests/app/MainScenePlay.h"

namespace {

using AppTesting::MainScenePlay;

class PlayThroughTest : public MainScenePlay {
protected:
    PlayThroughTest() : MainScenePlay("play-through") {}

    ViewModels::VictoryViewModel* Victory() { return Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>(); }

    // Wins the loaded level and waits for the victory popup.
    bool WinToVictoryPopup() {
        if (!WinLevel())
            return false;
        ViewModels::VictoryViewModel* victory = Victory();
        return victory != nullptr && StepUntil([victory] { return victory->View()->CanClose(); }, 8.0);
    }

    // Taps a popup button once it takes taps.
    bool TapWhenLive(Engine::UI::Button* button) {
        return button != nullptr && StepUntil([button] { return button->gameObject().ActiveInHierarchy() &&
                                                                 button->IsInteractable(); },
                                              10.0) &&
               Finger().Tap(button->gameObject());
    }

    bool NextLevelLoaded(const std::string& name) {
        return StepUntil([&] { return LevelName().rfind(name, 0) == 0 && LevelName().size() > name.size() - 1 &&
                                      (LevelName().size() == name.size() || LevelName()[name.size()] == '('); },
                         15.0);
    }
};

// After level 1 the victory popup offers the level map, whose continue loads level 2; after level 2 the
// popup's continue loads level 3 directly.
TEST_F(PlayThroughTest, ContinuingThroughTheLevelMapAndDirectly) {
    ASSERT_TRUE(EnterMainScene());
    ASSERT_TRUE(PassStartMenu());
    ASSERT_TRUE(WinToVictoryPopup()) << "level 1 was not won";
    ASSERT_TRUE(TapWhenLive(Victory()->View()->MapButton()));
    auto* ui = Managers::UIManager::Instance();
    ASSERT_TRUE(StepUntil([ui] { return ui->_mapView && ui->_mapView->ActiveInHierarchy(); }, 10.0))
        << "the level map did not open";
    auto* map = ui->_mapView->GetComponent<Views::MapView>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->trailPoints.empty());
    ASSERT_TRUE(TapWhenLive(map->continueButton.Get()));
    ASSERT_TRUE(NextLevelLoaded("Level_2"));
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 1);
    EXPECT_TRUE(StepUntil([ui] { return !ui->_mapView->ActiveInHierarchy(); }, 3.0));

    ASSERT_TRUE(WinToVictoryPopup()) << "level 2 was not won";
    ASSERT_TRUE(TapWhenLive(Victory()->View()->ContinueButton()));
    ASSERT_TRUE(NextLevelLoaded("Level_3"));
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 2);
}

// A player who stopped at the last level of the main list comes back to it, through the loading scene, with
// the coins they had; winning it leads into the looped list.
TEST_F(PlayThroughTest, ARestartResumesTheSavedLevelAndTheMainListEndsIntoTheLoopedList) {
    ASSERT_TRUE(EnterThroughLoadingScene());
    Models::PlayerData::SetLastPlayedLevel(11);
    Managers::InventoryManager::Instance()->AddCoin(2500);
    const int coins = Managers::InventoryManager::Instance()->GetCoin();
    EXPECT_GE(coins, 2500);
    Runtime().StepFrames(2);
    EndSession();

    ASSERT_TRUE(EnterThroughLoadingScene());
    EXPECT_EQ(LevelName(), "Level_12(Clone)");
    EXPECT_EQ(Managers::InventoryManager::Instance()->GetCoin(), coins);
    ASSERT_TRUE(PassStartMenu());
    ASSERT_TRUE(WinToVictoryPopup()) << "level 12 was not won";
    ASSERT_TRUE(TapWhenLive(Victory()->View()->ContinueButton()));
    ASSERT_TRUE(NextLevelLoaded("Level_Loop_1"));
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 12);
}

// A new player opens the shop from the start menu and closes it: the start menu is back, and its play starts
// the level.
TEST_F(PlayThroughTest, TheShopOpenedFromTheStartMenuClosesBackToIt) {
    ASSERT_TRUE(EnterMainScene());
    auto* menu = Velden::Core::UIModule::Get<ViewModels::StartMenuViewModel>();
    auto* shop = Velden::Core::UIModule::Get<ViewModels::ShopViewModel>();
    ASSERT_TRUE(menu != nullptr && shop != nullptr);
    ASSERT_TRUE(StepUntil([menu] { return menu->View()->IsActive(); }, 15.0));
    ASSERT_TRUE(TapWhenLive(menu->View()->ShopButton()));
    ASSERT_TRUE(StepUntil([shop] { return shop->View()->IsActive(); }, 5.0)) << "no shop";
    Runtime().StepSeconds(2.0);  // the player looks at the shop
    ASSERT_TRUE(TapWhenLive(shop->View()->TopCloseButton()));
    EXPECT_TRUE(StepUntil([menu, shop] { return !shop->View()->IsActive() && menu->View()->IsActive(); }, 5.0))
        << "the start menu did not come back";
    ASSERT_TRUE(PassStartMenu());
    EXPECT_TRUE(WalkToStop()) << "the rig never walked after the shop";
}

}  // namespace

