/*
 * Runs the game manager in a built main scene and checks what a level's life sets off: loading
 * behind the cover, analytics sends, the stored level index, coins, popups, ads, unlocks and the
 * way on to the next level or back into the same one. A test usually stores its progress, starts
 * the scene, reports a win or a defeat, steps time and reads the outcome from the stored data, the
 * send log and the view models. Delays are pinned by one check shortly before the expected moment
 * and one shortly after it.
 */
#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/MainSceneFixture.h"
#include "game/flow/services/PlayerData.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tutorial/KestanTutorialBehaviour.h"
#include "framework/inventory/Fendrel.h"
#include "game/flow/economy/LootBoxData.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/lootbox/LootBoxViewModel.h"
#include "game/screens/map/MapView.h"
#include "modules/ads/AdData.h"
#include "sdk/admost/Admost.h"

namespace GameFlowTesting {
namespace {

using CorvaneGames::DravikModule::Dravik;
using Models::PlayerData;

class GameManagerTest : public MainSceneFixture {};

TEST_F(GameManagerTest, MainSceneStartLoadsTheStoredLevelBehindTheFadeAndSendsItsStart) {
    // The stored level is a zero-based index, while events and the top bar use the number one
    // higher: index 4 is level 5.
    PlayerData::SetLastPlayedLevel(4);
    StartMainScene();
    // rfind with position 0 matches only at the start of the string, so this is a prefix test.
    EXPECT_EQ(LevelName().rfind("Loop1", 0), 0u) << LevelName();
    EXPECT_TRUE(Sent("Adjust:custom:level5_start"));
    EXPECT_TRUE(Sent("Firebase:levelStart:level5"));
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
    EXPECT_FALSE(game_->firstSession);
    EXPECT_TRUE(Log().ContainsFragment("Show Start Menu : False"));
    // The cover faded in, the level loaded, then it faded out again.
    EXPECT_FLOAT_EQ(cover_->alpha(), 0.0f);
    EXPECT_FALSE(cover_->gameObject().ActiveSelf());
    // The legacy coins were moved into the inventory once.
    EXPECT_EQ(Managers::InventoryManager::Instance()->GetCoin(), 1000);
    EXPECT_EQ(TopBar().Level.Value(), 5);
}

TEST_F(GameManagerTest, AWinSendsTheLevelEventsAdvancesOnceAndPaysTheVictory) {
    PlayerData::SetLastPlayedLevel(18);
    StartMainScene();
    // Drops the events of the start, so the exact comparison below sees only what the win sends.
    sends_.clear();
    // Combat's money of the level, and something exploded.
    Victory().HeadMoney = 150;
    ui_->isExplosionHappened = true;
    Report(true);
    // A second report of the same level must change nothing: the index goes from 18 to 19, not to
    // 20, and each event is sent once.
    Report(true);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 19);
    EXPECT_EQ(sends_, (SendLog{"Adjust:custom:level19_complete", "Firebase:levelEnd:19:True"}));

    // The popup is still closed at 1.9 s and open at 2.1 s, which places its opening about two
    // seconds after the win.
    StepSeconds(1.9);
    EXPECT_FALSE(Open(victory_.viewModel));
    StepSeconds(0.2);
    EXPECT_TRUE(Open(victory_.viewModel));
    // 1000 for the completed level, 150 head money and 200 with the explosion flag set make 1350.
    // The inventory already held 1000 coins, so it ends at 2350.
    EXPECT_EQ(Victory().EarnedMoney.Value(), 1000 + 150 + 200);
    EXPECT_EQ(Victory().LevelComplete.Value(), 1000);
    EXPECT_EQ(Managers::InventoryManager::Instance()->GetCoin(), 1000 + 1350);
    EXPECT_FALSE(ui_->isExplosionHappened);
}

TEST_F(GameManagerTest, MilestoneLevelsSendTheirStateEvents) {
    PlayerData::SetLastPlayedLevel(19);
    PlayerData::SetRatedUs(true);
    StartMainScene();
    EXPECT_TRUE(Sent("Firebase:custom:LEVEL+ START 20"));
    Report(true);
    EXPECT_TRUE(Sent("Firebase:custom:LEVEL+ COMPLETE 20"));
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 20);
}

TEST_F(GameManagerTest, ADefeatKeepsTheLevelRequestsTheInterstitialAndOpensTheDefeatPopupASecondLater) {
    PlayerData::SetLastPlayedLevel(39);
    StartMainScene();
    sends_.clear();
    service_->calls.clear();
    Report(false);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 39);
    // The logs are compared as a whole, so the order counts and an additional event would fail the
    // test. Index 39 gives the number 40 in each of them.
    EXPECT_EQ(sends_, (SendLog{"Adjust:custom:level40_fail", "Firebase:levelEnd:40:False",
                               "Firebase:custom:LEVEL+ FAIL 40"}));
    StepSeconds(0.9);
    EXPECT_FALSE(Open(defeat_.viewModel));
    StepSeconds(0.2);
    EXPECT_TRUE(Open(defeat_.viewModel));
}

TEST_F(GameManagerTest, RateUsComesBeforeTheVictoryOnLevelThreeUnlessRated) {
    // Index 2 is level three. The rate-us popup takes the moment at which the victory would open,
    // about two seconds after the win.
    PlayerData::SetLastPlayedLevel(2);
    StartMainScene();
    EXPECT_FALSE(Open(rateUs_.viewModel));
    Report(true);
    StepSeconds(2.0);
    EXPECT_FALSE(Open(rateUs_.viewModel));
    StepSeconds(0.2);
    EXPECT_TRUE(Open(rateUs_.viewModel));
    EXPECT_FALSE(Open(victory_.viewModel));
    StepSeconds(0.5);
    // The victory waits for this close; it is open once another 2.5 s have passed.
    rateUs_.viewModel->Model()->Close();
    StepSeconds(0.5);
    EXPECT_FALSE(Open(rateUs_.viewModel));
    StepSeconds(2.0);
    EXPECT_TRUE(Open(victory_.viewModel));
}

TEST_F(GameManagerTest, PausedFollowsTheTrackedPopupsAndTheTimeScaleFollowsAFrameLater) {
    StartMainScene();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    settings_.viewModel->Open();
    EXPECT_TRUE(game_->Paused.Value());
    // Paused changes within Open, but the time scale is still 1 here and drops to 0 with the next
    // frame.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    StepSeconds(0.5);
    settings_.viewModel->Close();
    StepSeconds(0.5);
    EXPECT_FALSE(game_->Paused.Value());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameManagerTest, ARewardedVideoThatIsNotLoadedFailsAtOnce) {
    StartMainScene();
    int success = 0;
    int failure = 0;
    // No frame is stepped before the counters are read, so the failure callback has to run inside
    // the call.
    Managers::GameManager::ShowRewardedVideo([&success] { ++success; }, [&failure] { ++failure; },
                                             "DefeatRewardVideo");
    EXPECT_EQ(success, 0);
    EXPECT_EQ(failure, 1);
    // Both callbacks are empty, so the failure path has to skip them instead of calling them.
    Managers::GameManager::ShowRewardedVideo({}, {}, "DefeatRewardVideo");

    service_->SetIsRewardedVideoLoaded(true);
    Managers::GameManager::ShowRewardedVideo([&success] { ++success; }, [&failure] { ++failure; },
                                             "GetMoreCoinsRewardShow");
    EXPECT_EQ(service_->Count("ShowRewardedVideo:GetMoreCoinsRewardShow"), 1);
    // The close event carries true and a frame passes before success is counted. The failure count
    // stays at the 1 from the first request.
    service_->Events().RewardedVideoClosed.Raise(true);
    StepFrames(1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 1);
}

TEST_F(GameManagerTest, AdRevenueGoesToFirebaseInDollars) {
    StartMainScene();
    auto data = std::make_shared<CorvaneGames::DravikModule::AdData>();
    data->SetRevenue(0.25);
    Dravik::AdDataObtained().Raise(data);
    EXPECT_TRUE(Sent("Firebase:custom:AdRevenue_Total"));
    const std::any* currency = firebase_->lastParameters.Find("currency");
    const std::any* value = firebase_->lastParameters.Find("value");
    // The pointers are dereferenced below, so a missing parameter has to end the test here.
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(*currency), "USD");
    // any_cast needs the exact stored type and throws on a mismatch: a revenue stored as a float
    // would fail here too.
    EXPECT_DOUBLE_EQ(std::any_cast<double>(*value), 0.25);
}

TEST_F(GameManagerTest, TheAdUnlockChainAdvancesTheBowBeforeOtherKinds) {
    StartMainScene();
    // bow-a is offered from level index 3.
    PlayerData::SetLastPlayedLevel(3);
    game_->LockItem();
    EXPECT_EQ(PlayerData::WeaponUnlockedCount(), 1);
    EXPECT_EQ(PlayerData::ArmorUnlockedCount(), 0);
    // The counts carry over between the calls. At index 3 the weapon count went to 1 and armor
    // stayed at 0; at index 2 the armor count moves to 1.
    PlayerData::SetLastPlayedLevel(2);
    game_->LockItem();
    EXPECT_EQ(PlayerData::ArmorUnlockedCount(), 1);
    // At index 6 nothing is due, so the call leaves the three counts at 1, 1 and 0.
    PlayerData::SetLastPlayedLevel(6);
    game_->LockItem();
    EXPECT_EQ(PlayerData::WeaponUnlockedCount(), 1);
    EXPECT_EQ(PlayerData::ArmorUnlockedCount(), 1);
    EXPECT_EQ(PlayerData::ArrowUnlockedCount(), 0);
}

TEST_F(GameManagerTest, NextLockedItemUnlocksTheStepAndOffersTheNextOne) {
    StartMainScene();
    // The calls below take pointers into this vector, so it gets its full size now and must not
    // grow afterwards.
    std::vector<Models::LockShopItemwAdsModel> chain(3);
    chain[0].itemId = "a";
    chain[1].itemId = "b";
    chain[2].itemId = "c";
    chain[1].isUnlockable = true;
    // Unlocking "b" clears its own offer and passes the offer on to "c".
    game_->NextlockedItem(&chain[1], chain);
    EXPECT_TRUE(chain[1].isUnlocked);
    EXPECT_FALSE(chain[1].isUnlockable);
    EXPECT_TRUE(chain[2].isUnlockable);
    // "c" is the last entry: it is unlocked, and there is no next one to offer.
    game_->NextlockedItem(&chain[2], chain);
    EXPECT_TRUE(chain[2].isUnlocked);
    // A null item must be accepted without touching the chain.
    game_->NextlockedItem(nullptr, chain);
}

TEST_F(GameManagerTest, DebugJumpStoresTheIndexAndLevelOneResetsTheProgress) {
    StartMainScene();
    Engine::UI::InputField* input = Engine::GameObject::Create("Input")->AddComponent<Engine::UI::InputField>();
    game_->levelGoToInput = input;
    // The field takes the level number, so 12 is stored as index 11.
    input->SetText("12");
    game_->DebugSetLevel();
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 11);
    // Text that is not a number leaves the stored index at 11.
    input->SetText("x1");
    game_->DebugSetLevel();
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 11);
    PlayerData::SetRatedUs(true);
    // Level one is more than a jump to index 0: it also clears progress such as the rated flag.
    input->SetText("1");
    game_->DebugSetLevel();
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 0);
    EXPECT_FALSE(PlayerData::RatedUs());
}

TEST_F(GameManagerTest, OnATesterDeviceTheDebugButtonAppliesTheTypedLevel) {
    BuildScene();
    // The flag is set before the manager exists, so its start already sees a tester device. That
    // is why the scene is built by hand here.
    Dravik::SetIsTesterDevice(true);
    game_ = Engine::GameObject::Create("Game")->AddComponent<Managers::GameManager>();
    Engine::UI::InputField* input = Engine::GameObject::Create("Input")->AddComponent<Engine::UI::InputField>();
    Engine::UI::Button* button = ScreenTesting::AddButton(*Engine::GameObject::Create("Debug"), "Apply");
    game_->levelGoToInput = input;
    game_->saveLevelButton = button;
    StepSeconds(2.0);
    EXPECT_TRUE(game_->debugMode);
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    // The tester taps the field, types 7 and taps the button.
    Engine::UI::PointerEventData tap;
    // The tap gives the field the focus, without which the key press would not reach it.
    input->OnPointerClick(tap);
    Engine::Input::PressKey("7");
    // Time passes between press and release so that the field can see the key go down.
    StepSeconds(0.02);
    Engine::Input::ReleaseKey("7");
    StepSeconds(0.02);
    EXPECT_EQ(input->text(), "7");
    button->Press();
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 6);
}

TEST_F(GameManagerTest, ABoxFilledByTheWinIsCollectedAndOneNotYetFullIsNot) {
    StartMainScene();
    auto full = std::make_shared<Models::WeaponLootBox>();
    full->rewardId = "bow-a";
    // The win moves the index from 0 to 1, which reaches this box's rewardedAt of 1 but not the 3
    // of the other box.
    full->rewardedAt = 1;
    auto later = std::make_shared<Models::WeaponLootBox>();
    later->rewardId = "bow-b";
    later->rewardedAt = 3;
    Managers::LootBoxManager::Instance()->lootBoxes = {full, later};
    Report(true);
    using CorvaneGames::Pellmark::Fendrel;
    EXPECT_TRUE(Fendrel::HasItem("bow-a"));

    StepSeconds(3.0);
    // The retry loads a level again so that a second win can be reported. That win brings the
    // index to 2, still below 3, and "bow-b" stays out of the inventory.
    game_->RetryGame();
    StepSeconds(1.2);
    Report(true);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 2);
    EXPECT_FALSE(Fendrel::HasItem("bow-b"));
}

TEST_F(GameManagerTest, TheStartRestoresTimeScaleOneAFrameLater) {
    BuildScene();
    Engine::Time::SetTimeScale(0.5f);
    game_ = Engine::GameObject::Create("Game")->AddComponent<Managers::GameManager>();
    // The first frame starts the manager and the second one applies the time scale. The 0.5 set
    // before shows that the value is really written.
    StepFrames(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(game_->Paused.Value());
}

// Transitions after a win and the retry.
class LevelTransitionTest : public MainSceneFixture {
protected:
    // Write the settings before StartWithMap, so that they are in place when the scene and the
    // manager start.
    void WriteShowMap(bool showMap) {
        WriteAsset("Config/ManualRemoteConfigSettings",
                   std::string(R"({ "type": "ManualRemoteConfigSettings", "fields": { "showMap": )") +
                       (showMap ? "true" : "false") + " } }");
    }

    void StartWithMap() {
        BuildScene();
        mapView_ = map_->AddComponent<Views::MapView>();
        mapView_->continueButton =
            Engine::Handle<Engine::UI::Button>(ScreenTesting::AddButton(*map_, "Continue"));
        game_ = Engine::GameObject::Create("Game")->AddComponent<Managers::GameManager>();
        // Two seconds let the first level load and the cover fade out before a test acts.
        StepSeconds(2.0);
    }

    // The victory model's continue: cover in, level disposed, then the transition.
    void WinAndContinue(bool mapButton) {
        Report(true);
        // Long enough for the victory popup, which opens about two seconds after the report.
        StepSeconds(2.5);
        cover_->gameObject().SetActive(true);
        cover_->SetAlpha(1.0f);
        // The old level has to be gone before the transition, because the tests take an empty
        // LevelName as the sign that the next one is not loaded yet.
        levels_->DisposeLevel();
        StepFrames(1);
        game_->TransitionToNextLevel(mapButton);
    }

    Views::MapView* mapView_ = nullptr;
};

TEST_F(LevelTransitionTest, WithShowMapOnTheNextLevelLoadsDirectlyHalfASecondLater) {
    PlayerData::SetLastPlayedLevel(6);
    StartWithMap();
    WinAndContinue(false);
    EXPECT_EQ(LevelName(), "");
    // The load falls between 0.45 s and 0.55 s after the transition. The win made the index 7, so
    // the top bar shows 8.
    StepSeconds(0.45);
    EXPECT_EQ(LevelName(), "");
    StepSeconds(0.1);
    EXPECT_EQ(LevelName().rfind("Loop0", 0), 0u) << LevelName();
    EXPECT_FALSE(map_->ActiveSelf());
    EXPECT_EQ(TopBar().Level.Value(), 8);
    EXPECT_TRUE(TopBar().LevelIndicatorVisible.Value());
}

TEST_F(LevelTransitionTest, EveryFifthLevelAndTheMapButtonShowTheMapFirst) {
    // The win at index 9 completes level 10, a multiple of five, so the map comes up although the
    // map button was not used.
    PlayerData::SetLastPlayedLevel(9);
    StartWithMap();
    WinAndContinue(false);
    StepSeconds(0.1);
    EXPECT_TRUE(map_->ActiveSelf());
    EXPECT_EQ(LevelName(), "");

    // The half second before the load counts from this press; until then the map stays and no
    // level is loaded.
    mapView_->continueButton->Press();
    StepSeconds(0.45);
    EXPECT_EQ(LevelName(), "");
    StepSeconds(0.1);
    EXPECT_NE(LevelName(), "");
    StepSeconds(1.0);
    EXPECT_FALSE(map_->ActiveSelf());
    EXPECT_FLOAT_EQ(cover_->alpha(), 0.0f);
    EXPECT_EQ(TopBar().Level.Value(), 11);
}

TEST_F(LevelTransitionTest, TheMapButtonShowsTheMapAtAnyLevel) {
    // Index 6 leads straight to the next level without the map button, so the map seen here is due
    // to the argument alone.
    PlayerData::SetLastPlayedLevel(6);
    StartWithMap();
    WinAndContinue(true);
    StepSeconds(0.1);
    EXPECT_TRUE(map_->ActiveSelf());
}

TEST_F(LevelTransitionTest, WithShowMapOffTheMapFollowsEveryWin) {
    // With showMap false the map appears after a win at index 6, where the true setting loads the
    // next level directly.
    WriteShowMap(false);
    PlayerData::SetLastPlayedLevel(6);
    StartWithMap();
    WinAndContinue(false);
    StepSeconds(0.1);
    EXPECT_TRUE(map_->ActiveSelf());
}

TEST_F(LevelTransitionTest, TheTransitionInterstitialFollowsTheVictorySwitch) {
    PlayerData::SetLastPlayedLevel(6);
    StartWithMap();
    service_->calls.clear();
    WinAndContinue(false);
    EXPECT_EQ(service_->Count("ShowInterstitial:MapScreenIntersShow"), 0);

    // The interstitial shows in the transition only while this switch is off. The first transition
    // ran with it on and showed none, so the count of 1 belongs to the second.
    ui_->showIntersVictoryScreen = false;
    game_->TransitionToNextLevel(true);
    EXPECT_EQ(service_->Count("ShowInterstitial:MapScreenIntersShow"), 1);
}

TEST_F(LevelTransitionTest, ARetrySendsTheRestartEventsThenTheStartOfTheSameLevel) {
    PlayerData::SetLastPlayedLevel(39);
    StartWithMap();
    Report(false);
    StepSeconds(1.5);
    sends_.clear();
    game_->RetryGame();
    StepSeconds(1.1);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 39);
    // The restart events come before the start events, and both name level 40 because the defeat
    // left the index at 39.
    EXPECT_EQ(sends_, (SendLog{"Adjust:custom:level40_restart", "Firebase:custom:LEVEL+ RESTART 40",
                               "Adjust:custom:level40_start", "Firebase:levelStart:level40",
                               "Firebase:custom:LEVEL+ START 40"}));
    EXPECT_FALSE(Open(defeat_.viewModel));
    EXPECT_NE(LevelName(), "");
    // The retried level reports again.
    sends_.clear();
    // A repeated report is ignored only until the level is loaded again; after the retry a win
    // counts once more.
    Report(true);
    EXPECT_TRUE(Sent("Adjust:custom:level40_complete"));
}

TEST_F(LevelTransitionTest, TheRestartFlagHoldsFromTheRetryUntilTheLevelIsLoadedAgain) {
    StartWithMap();
    Report(false);
    StepSeconds(1.5);
    EXPECT_FALSE(game_->restart);
    game_->RetryGame();
    EXPECT_TRUE(game_->restart);
    // Combat reads the flag on the scene's game manager.
    EXPECT_EQ(Utilities::FindManager<Managers::GameManager>(), game_);
    // The flag is still set 0.9 s after the retry and cleared by 1.1 s, when the level is back.
    StepSeconds(0.9);
    EXPECT_TRUE(game_->restart);
    StepSeconds(0.2);
    EXPECT_NE(LevelName(), "");
    EXPECT_FALSE(game_->restart);
}

TEST_F(LevelTransitionTest, ADefeatHoldsTheRigAtItsFirstStopAndARetryResetsIt) {
    StartWithMap();
    Engine::GameObject* rigObject = Engine::GameObject::Create("Rig");
    auto* animator = rigObject->AddComponent<Engine::Animator>();
    auto* path = rigObject->AddComponent<Engine::SplineFollower>();
    auto* rig = rigObject->AddComponent<PlayerController>();
    auto* body = Engine::GameObject::Create("Spine", &rigObject->transform())->AddComponent<Engine::Rigidbody>();
    rig->m_ragdollBodies = {body};
    auto* points = Engine::GameObject::Create("Path")->AddComponent<Engine::SplinePath>();
    points->points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}};
    path->SetPath(points);
    StepFrames(1);
    // The rig is moved off its first stop and given gun control, so that the 0 and the false after
    // the defeat show a real reset.
    path->SetCurrentPoint(1);
    rig->isGunControl = true;

    Report(false);
    EXPECT_FALSE(rig->isGunControl);
    EXPECT_TRUE(path->IsPaused());
    EXPECT_EQ(path->CurrentPoint(), 0);

    StepSeconds(1.5);
    // Puts the rig into the state of a dead player again: a later stop, gun control on, animator
    // off and a ragdoll body under physics.
    path->SetCurrentPoint(2);
    rig->isGunControl = true;
    animator->SetEnabled(false);
    body->SetIsKinematic(false);
    game_->RetryGame();
    // Gun control, animator and bodies are reset within the call; the path follows later, behind
    // the cover.
    EXPECT_FALSE(rig->isGunControl);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(body->isKinematic());
    StepSeconds(1.1);
    // Behind the cover the path went back to its start before the level reloaded.
    EXPECT_EQ(path->CurrentPoint(), 0);
    EXPECT_FALSE(path->IsMoving());
}

TEST_F(LevelTransitionTest, ARetryDuringTheTutorialEndsIt) {
    StartWithMap();
    // Adding the component by hand makes it the live tutorial. The retry must both store it as
    // done and remove it.
    Engine::GameObject::Create("Tutorial")->AddComponent<KestanTutorialBehaviour>();
    ASSERT_NE(KestanTutorialBehaviour::_KestanTutorial(), nullptr);
    Report(false);
    StepSeconds(1.5);
    game_->RetryGame();
    StepSeconds(1.1);
    EXPECT_TRUE(PlayerData::DidKestanTutorial());
    EXPECT_EQ(KestanTutorialBehaviour::_KestanTutorial(), nullptr);
}

TEST_F(LevelTransitionTest, AFilledBoxHandsTheVictoryPopupOverToTheLootBoxPopup) {
    BuildScene();
    auto lootBox = ScreenTesting::MakeScreen<Views::LootBoxView, ViewModels::LootBoxViewModel>("LootBox");
    // The popup is registered with the UI module before the manager is created, which is why this
    // test does not use StartWithMap.
    Velden::Core::UIModule::Instance()->viewModels.emplace_back(lootBox.viewModel);
    game_ = Engine::GameObject::Create("Game")->AddComponent<Managers::GameManager>();
    StepSeconds(2.0);
    Report(true);
    StepSeconds(2.5);
    ASSERT_TRUE(Open(victory_.viewModel));
    // Hidden on purpose, so that the true read after the call can only come from the handover.
    TopBar().ShowMoney = false;

    Managers::LootBoxProgress progress;
    // The progress runs from half to full, which makes this a filled box.
    progress.from = 0.5f;
    progress.to = 1.0f;
    progress.box = std::make_shared<Models::CoinLootBox>();
    game_->CheckAndShowLootBoxPopup<ViewModels::VictoryViewModel>(progress);
    EXPECT_TRUE(TopBar().ShowMoney.Value());
    StepSeconds(0.6);
    EXPECT_FALSE(Open(victory_.viewModel));
    EXPECT_TRUE(Open(lootBox.viewModel));
}

TEST_F(LevelTransitionTest, WithoutABoxTheVictoryPopupClosesBehindTheCoverAndTheNextLevelFollows) {
    StartWithMap();
    Report(true);
    StepSeconds(2.5);
    ASSERT_TRUE(Open(victory_.viewModel));
    // With the level disposed beforehand, the name found at the end can only be that of a newly
    // loaded level.
    levels_->DisposeLevel();
    game_->CheckAndShowLootBoxPopup<ViewModels::VictoryViewModel>(Managers::LootBoxProgress{});
    // The popup is still open at 0.9 s, while the cover comes in, and closed by 1.8 s with the
    // next level loaded.
    StepSeconds(0.9);
    EXPECT_TRUE(Open(victory_.viewModel));
    StepSeconds(0.9);
    EXPECT_FALSE(Open(victory_.viewModel));
    EXPECT_NE(LevelName(), "");
    // The game began at index 0 and the win made it 1, shown as level 2.
    EXPECT_EQ(TopBar().Level.Value(), 2);
}

}  // namespace
}  // namespace GameFlowTesting
