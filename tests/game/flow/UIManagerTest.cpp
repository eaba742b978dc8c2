/*
 * Drives the UI manager inside a running main scene and checks popup tracking, the pause, the
 * screen fades, the remotely set values and the map. Popups are opened and closed through their
 * view models, and the tests then read the manager's activePopups list and the game's Paused
 * value. Remote values have to be in place before StartMainScene(), since the tests read the
 * result right after it. Fades and popup transitions need stepped time, so each check follows a
 * wait long enough for them to end.
 */
#include "game/flow/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/flow/MainSceneFixture.h"
#include "sdk/admost/Admost.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace GameFlowTesting {
namespace {

class UIManagerTest : public MainSceneFixture {
protected:
    // Opens the popup and lets its transition end.
    void OpenPopup(Velden::Core::ViewModel<>* viewModel) {
        viewModel->Open();
        StepSeconds(0.5);
    }
    void ClosePopup(Velden::Core::ViewModel<>* viewModel) {
        viewModel->Close();
        StepSeconds(0.5);
    }
};

TEST_F(UIManagerTest, OpeningATrackedPopupClosesThePreviousOne) {
    StartMainScene();
    OpenPopup(defeat_.viewModel);
    OpenPopup(settings_.viewModel);
    EXPECT_FALSE(Open(defeat_.viewModel));
    EXPECT_TRUE(Open(settings_.viewModel));
    // The list holds one entry, not two, because the popup that was closed also left it.
    EXPECT_EQ(ui_->activePopups.size(), 1u);
    EXPECT_TRUE(game_->Paused.Value());
}

TEST_F(UIManagerTest, APopupOpenedOnTopLeavesThePopupBelowOpenAndCurrent) {
    StartMainScene();
    OpenPopup(defeat_.viewModel);
    // The flag matters while the second popup opens, so it is raised just around that call and
    // later openings replace the previous popup again.
    ui_->openOnTop = true;
    OpenPopup(settings_.viewModel);
    ui_->openOnTop = false;
    EXPECT_TRUE(Open(defeat_.viewModel));
    EXPECT_TRUE(Open(settings_.viewModel));
    EXPECT_EQ(ui_->activePopups.size(), 2u);
    // The cast gives both sides the same base pointer type for the comparison.
    EXPECT_EQ(ui_->currentViewModel.Get(), static_cast<Velden::Core::ViewModel<>*>(defeat_.viewModel));
}

TEST_F(UIManagerTest, ThePauseHoldsUntilTheLastTrackedPopupCloses) {
    StartMainScene();
    OpenPopup(defeat_.viewModel);
    // Opened on top, the popup below stays open.
    ui_->openOnTop = true;
    OpenPopup(settings_.viewModel);
    ui_->openOnTop = false;
    EXPECT_EQ(ui_->activePopups.size(), 2u);

    // The list goes from two entries to one here, so the pause and the zero time scale stay; the
    // second close empties it and lifts both.
    ClosePopup(settings_.viewModel);
    EXPECT_TRUE(game_->Paused.Value());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    ClosePopup(defeat_.viewModel);
    EXPECT_FALSE(game_->Paused.Value());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(UIManagerTest, AnUntrackedScreenReassertsThePauseWithoutJoiningTheList) {
    StartMainScene();
    OpenPopup(settings_.viewModel);
    // Closing the top bar first makes the later call a real opening.
    ClosePopup(topBar_.viewModel);
    // The pause is lifted by hand while a tracked popup is still open, so the true read below has
    // to come from opening the top bar.
    game_->Paused.SetValue(false);
    OpenPopup(topBar_.viewModel);
    EXPECT_TRUE(game_->Paused.Value());
    EXPECT_EQ(ui_->activePopups.size(), 1u);
    EXPECT_TRUE(Open(settings_.viewModel));
}

TEST_F(UIManagerTest, FadesAtTheirEndValueRunBothActionsAtOnce) {
    StartMainScene();
    std::vector<std::string> calls;
    // Neither the 1 s length nor the 0.5 s delay is waited for: both actions have run by the time
    // the call returns, with no frame stepped.
    ui_->FadeOut([&calls] { calls.push_back("start"); }, [&calls] { calls.push_back("done"); }, 1.0f, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
    EXPECT_FALSE(cover_->gameObject().ActiveSelf());

    // A fade in ends at alpha 1, so setting it here puts the cover at the end value for the second
    // half.
    cover_->SetAlpha(1.0f);
    calls.clear();
    ui_->FadeIn([&calls] { calls.push_back("start"); }, [&calls] { calls.push_back("done"); }, 1.0f, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
}

TEST_F(UIManagerTest, AFadeRunsOnRealTimeWhilePaused) {
    StartMainScene();
    Engine::Time::SetTimeScale(0.0f);
    std::vector<std::string> calls;
    ui_->FadeIn([&calls] { calls.push_back("start"); }, [&calls] { calls.push_back("done"); }, 1.0f, 0.5f);
    EXPECT_TRUE(cover_->gameObject().ActiveSelf());
    // The last two arguments are a 1 s length and a 0.5 s delay. At 0.4 s nothing has run, at 0.6
    // s the start action has, and at 1.6 s the fade, due to end at 1.5 s, is done.
    StepSeconds(0.4);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    StepSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
    EXPECT_FLOAT_EQ(cover_->alpha(), 1.0f);

    // An empty start action is accepted, and with no delay the 0.5 s fade is over within the 0.6 s
    // step.
    ui_->FadeOut({}, [&calls] { calls.push_back("clear"); }, 0.5f, 0.0f);
    StepSeconds(0.6);
    EXPECT_EQ(calls.back(), "clear");
    EXPECT_FALSE(cover_->gameObject().ActiveSelf());
}

TEST_F(UIManagerTest, TheDailyRewardLevelComesFromFirebase) {
    Sdk::Firebase::FirebaseRemoteConfig::Instance().SetDefaultsAsync({{"DailyRewardOpenLevel", std::string("7")}},
                                                                      {});
    // The defaults are set asynchronously, so a frame passes before the scene starts and reads
    // them.
    StepFrames(1);
    StartMainScene();
    EXPECT_EQ(ui_->DailyRewardLevelUnlock, 7);
}

TEST_F(UIManagerTest, ADailyRewardLevelThatIsNotANumberIsLoggedAndKeepsFour) {
    Sdk::Firebase::FirebaseRemoteConfig::Instance().SetDefaultsAsync(
        {{"DailyRewardOpenLevel", std::string("seven")}}, {});
    StepFrames(1);
    StartMainScene();
    EXPECT_EQ(ui_->DailyRewardLevelUnlock, 4);
    EXPECT_TRUE(Log().ContainsFragment("<UNLOCK LEVEL FROM FIREBASE ERROR>: "));
}

TEST_F(UIManagerTest, TheVictoryInterstitialFollowsTheAdmostSwitch) {
    Sdk::Admost::Admost::Instance().SetRemoteValue("ShowIntersVictoryScreen", false);
    StartMainScene();
    EXPECT_FALSE(ui_->showIntersVictoryScreen);
    // Calls recorded during the scene start are dropped, so the count below covers just the win
    // reported next.
    service_->calls.clear();
    Report(true);
    StepSeconds(2.5);
    EXPECT_TRUE(Open(victory_.viewModel));
    EXPECT_EQ(service_->Count("ShowInterstitial:VictoryScreenIntersShow"), 0);
}

TEST_F(UIManagerTest, TheMapShowsForTheStoredLevelAndHidingItRestoresTheLevelIndicator) {
    StartMainScene();
    bool continued = false;
    ui_->ShowMap([&continued] { continued = true; });
    EXPECT_TRUE(map_->ActiveSelf());
    EXPECT_FALSE(TopBar().LevelIndicatorVisible.Value());
    EXPECT_TRUE(TopBar().ShowMoney.Value());
    ui_->HideMap();
    EXPECT_FALSE(map_->ActiveSelf());
    EXPECT_TRUE(TopBar().LevelIndicatorVisible.Value());
    EXPECT_EQ(TopBar().Level.Value(), 1);
    // Hiding the map does not run the action given to ShowMap.
    EXPECT_FALSE(continued);
}

}  // namespace
}  // namespace GameFlowTesting
