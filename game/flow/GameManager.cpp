/*
 * Drives a play session: it sets up the managers and loads the first level, reacts to level, pause
 * and ad-revenue events, and moves the player on to victory, defeat, retry or the next level.
 * PlayerData's last played level is the shared state: a zero-based index that a win advances,
 * while analytics and the top bar get index + 1. Screen changes are chains of fade callbacks that
 * look managers up again or hold handles, because the scene may have changed by the time they run.
 * InitializeGame and DisposeGame pair the subscriptions through one flag.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/spline/SplineFollower.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routines/RoutineHost.h"
#include "engine/util/Format.h"
#include "engine/util/StringUtil.h"
#include "engine/util/WholeNumber.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/ManualRemoteConfigSettings.h"
#include "game/flow/services/PlayerData.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tutorial/KestanTutorialBehaviour.h"
#include "game/combat/tutorial/TutorialManager.h"
#include "game/flow/models/DefeatModel.h"
#include "game/flow/models/LootBoxModel.h"
#include "game/flow/models/SettingsModel.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/models/VictoryModel.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/WaitUtils.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/services/SceneManagers.h"
#include "modules/ads/AdData.h"
#include "modules/ads/Dravik.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/BriskoUtility.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<GameManager>(), true);

using CorvaneGames::BriskoModule::AnalyticsParameters;
using CorvaneGames::BriskoModule::Brisko;
using CorvaneGames::BriskoModule::BriskoUtility;
using CorvaneGames::BriskoModule::Services::Adjust::IAdjustAnalyticsService;
using CorvaneGames::BriskoModule::Services::Firebase::IFirebaseAnalyticsService;
using CorvaneGames::DravikModule::Dravik;
using Models::PlayerData;

constexpr const char* kFirebaseCurrencyParameter = "currency";
constexpr const char* kFirebaseValueParameter = "value";

// Null when no adapter is registered, so a caller must test the result; a missing adapter costs a
// warning and the event, not the level flow.
IAdjustAnalyticsService* Adjust() {
    IAdjustAnalyticsService* service = Brisko::Service<IAdjustAnalyticsService>();
    if (service == nullptr)
        Engine::Log::Warning("GameManager: no Adjust analytics adapter is registered; the event is not sent");
    return service;
}

IFirebaseAnalyticsService* Firebase() {
    IFirebaseAnalyticsService* service = Brisko::Service<IFirebaseAnalyticsService>();
    if (service == nullptr)
        Engine::Log::Warning("GameManager: no Firebase analytics adapter is registered; the event is not sent");
    return service;
}

void SendAdjustLevelEvent(int levelNumber, std::string_view type) {
    if (IAdjustAnalyticsService* adjust = Adjust())
        adjust->SendCustom(BriskoUtility::GetLevelEventName(static_cast<int32_t>(levelNumber), type));
}

using Velden::Core::UIModule;

// The scene's game manager, never a new one.
GameManager* SceneGame() {
    return Utilities::FindManager<GameManager>();
}

void LoadLevel() {
    if (LevelManager* levels = LevelManager::Instance())
        levels->LoadLevel();
    else
        Engine::Log::Error("GameManager: no LevelManager; no level is loaded");
}

// Indexes are zero-based, so these are levels 20, 40, 60, 80 and 100; beyond index 99 there is no
// further milestone.
bool IsMilestoneIndex(int index) {
    return index == 19 || index == 39 || index == 59 || index == 79 || index == 99;
}

// The scene's active player rig, bow and camera director are found without creating any, so a scene without
// them (the loading scene, a test) skips their steps.
PlayerController* SceneRig() {
    return Engine::FindObjectOfType<PlayerController>();
}

Engine::SplineFollower* RigPath() {
    PlayerController* rig = SceneRig();
    return rig != nullptr ? rig->playerPath.Get() : nullptr;
}

void PauseRigPathAtStart() {
    if (Engine::SplineFollower* path = RigPath()) {
        path->Pause();
        path->SetCurrentPoint(0);
    }
}

void ResetBow() {
    if (Gun* bow = Gun::gun())
        bow->GunReset();
}

void CloseVirtualCams() {
    if (auto* director = Engine::FindObjectOfType<CameraFollow>())
        director->CloseVirtualCams();
}

}  // namespace

void GameManager::DescribeFields(Engine::FieldTableBuilder<GameManager>& t) {
    t.Field("TutorialLevelEnabled", &GameManager::TutorialLevelEnabled);
    t.Field("debugMode", &GameManager::debugMode);
    t.Field("levelGoToInput", &GameManager::levelGoToInput);
    t.Field("saveLevelButton", &GameManager::saveLevelButton);
    t.Field("levelNumber", &GameManager::levelNumber);
    t.Field("MainPlayer", &GameManager::MainPlayer);
}

void GameManager::Start() {
    InitializeGame();
}

void GameManager::OnDestroy() {
    DisposeGame();
}

// Can run again without doubling listeners: the subscriptions and the button listener depend on
// subscribed_, while the rest, including the first level load, is repeated.
void GameManager::InitializeGame() {
    std::shared_ptr<ManualRemoteConfigSettings> settings =
        Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath);
    if (settings == nullptr) {
        Engine::Log::Error(std::string("GameManager: '") + ManualRemoteConfigSettings::kResourcePath +
                           "' is missing; the start menu stays off");
    }
    firstSession = settings != nullptr && settings->showStartMenu;
    Engine::Log::Info(std::string("Show Start Menu : ") + (firstSession ? "True" : "False"));

    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->Initialize();

    if (!subscribed_) {
        LevelManager::LevelCompleted().Subscribe({this, &GameManager::OnLevelCompleted});
        LevelManager::LevelLoaded().Subscribe({this, &GameManager::OnLevelLoaded});
        Dravik::AdDataObtained().Subscribe({this, &GameManager::SendAdRevenueToBrisko});
    }
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);

    UIManager* ui = UIManager::Instance();
    if (ui != nullptr) {
        if (Engine::GameObject* tapToPlay = ui->TapToPlay.Get())
            tapToPlay->SetActive(true);
    }

    // Before the ad module is ready the tester check is skipped and debugMode keeps its present
    // value, which then decides whether the debug controls show.
    if (Dravik::Instance().Ready())
        debugMode = Dravik::IsTesterDevice();
    if (Engine::UI::InputField* input = levelGoToInput.Get())
        input->gameObject().SetActive(debugMode);
    if (Engine::UI::Button* button = saveLevelButton.Get()) {
        button->gameObject().SetActive(debugMode);
        if (!subscribed_)
            button->onClick.AddListener(this, &GameManager::DebugSetLevel);
    }

    if (!subscribed_)
        Paused.Subscribe({this, &GameManager::OnPauseStateChanged});
    // Set only after the last subscription, because the guarded steps above read it; setting it
    // earlier would leave the later ones unsubscribed.
    subscribed_ = true;

    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->OldCoinsToFendrel();
    if (ShopManager* shop = ShopManager::Instance()) {
        // A shop that throws is logged and passed over, so the UI set-up and the first level load
        // below still happen.
        try {
            shop->Initialize();
        } catch (const std::exception& exception) {
            Engine::Log::Error(std::string(exception.what()) + " ShopInitializeNFCrash");
        }
    }
    if (ui != nullptr)
        ui->InitializeUi();

    // Shared by the fade callback and the catch block, so the level loads with or without a
    // transition. The handle covers a manager destroyed before the fade calls back.
    auto loadFirstLevel = [self = Engine::Handle<GameManager>(this)] {
        GameManager* manager = self.Get();
        if (manager == nullptr)
            return;
        if (LevelManager* levels = LevelManager::Instance())
            levels->LoadLevel();
        if (Engine::GameObject* player = manager->MainPlayer.Get())
            player->SetActive(true);
    };
    try {
        // The throw sends a missing UIManager down the same path as a fade that fails: log, then
        // load at once.
        if (ui == nullptr)
            throw std::runtime_error("no UIManager in the scene");
        ui->FadeIn({},
                   [loadFirstLevel, uiHandle = Engine::Handle<UIManager>(ui)] {
                       loadFirstLevel();
                       if (UIManager* uiManager = uiHandle.Get())
                           uiManager->FadeOut({}, {}, 1.0f, 0.6f);
                   },
                   0.1f, 0.0f);
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string(exception.what()) + " LoadLevelFadeInNFCrash");
        loadFirstLevel();
    }

    RecoverFromFalsePauseAtLevelStart();
}

// Undoes the subscriptions made by InitializeGame, using the same object and method pairs. Without
// it the events would go on holding a pointer to a destroyed manager. A call with nothing
// subscribed returns at once.
void GameManager::DisposeGame() {
    if (!subscribed_)
        return;
    LevelManager::LevelCompleted().Unsubscribe({this, &GameManager::OnLevelCompleted});
    LevelManager::LevelLoaded().Unsubscribe({this, &GameManager::OnLevelLoaded});
    Dravik::AdDataObtained().Unsubscribe({this, &GameManager::SendAdRevenueToBrisko});
    Paused.Unsubscribe({this, &GameManager::OnPauseStateChanged});
    if (Engine::UI::Button* button = saveLevelButton.Get())
        button->onClick.RemoveListener(this, &GameManager::DebugSetLevel);
    subscribed_ = false;
}

// Only the latest pause value may take effect. A change arriving within the one-frame wait cancels
// the routine before it touches the time scale; for example, true followed at once by false sets
// the scale to 1 and never to 0. An inactive object starts no routine, so the change is then not
// applied.
void GameManager::OnPauseStateChanged(bool /*initialized*/, bool value) {
    if (_pauseRoutine.IsRunning())
        StopCoroutine(_pauseRoutine);
    _pauseRoutine = {};
    if (gameObject().ActiveInHierarchy())
        _pauseRoutine = StartCoroutine(PauseRoutine(value));
}

Engine::Routine GameManager::PauseRoutine(bool paused) {
    // Pausing mutes; resuming restores the player's sound setting and does not simply unmute.
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetMuteStatus(paused ? true : !PlayerData::SoundEnabled());
    co_await Engine::NextFrame{};
    Engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    _pauseRoutine = {};
}

void GameManager::RecoverFromFalsePauseAtLevelStart() {
    if (_recoverFromFalsePauseRoutine.IsRunning())
        StopCoroutine(_recoverFromFalsePauseRoutine);
    _recoverFromFalsePauseRoutine = {};
    if (gameObject().ActiveInHierarchy())
        _recoverFromFalsePauseRoutine = StartCoroutine(RecoverFromFalsePauseRoutine());
}

// Pause is derived afresh after the next fixed update: an open popup keeps the game paused, and
// with no popup, or no UIManager, it is released.
Engine::Routine GameManager::RecoverFromFalsePauseRoutine() {
    co_await Engine::WaitForFixedUpdate{};
    UIManager* ui = UIManager::Instance();
    Paused.SetValue(ui != nullptr && ui->AnyPopupActive());
    _recoverFromFalsePauseRoutine = {};
}

void GameManager::OnLevelLoaded() {
    const int levelNumber = PlayerData::LastPlayedLevel() + 1;
    SendAdjustLevelEvent(levelNumber, "start");
    if (IFirebaseAnalyticsService* firebase = Firebase())
        firebase->SendLevelStart(Engine::Format("level{0}", levelNumber));
    CustomSetEvents("START");
}

// Reports milestone levels only. Index 19 with START is sent as "LEVEL+ START 20"; index 18 sends
// nothing. A caller reporting an outcome must do so before the index advances.
void GameManager::CustomSetEvents(std::string levelState) {
    const int index = PlayerData::LastPlayedLevel();
    if (!IsMilestoneIndex(index))
        return;
    if (IFirebaseAnalyticsService* firebase = Firebase())
        firebase->SendCustom("LEVEL+ " + levelState + " " + std::to_string(index + 1));
}

void GameManager::OnLevelCompleted(LevelFinishedArgs args) {
    const int index = PlayerData::LastPlayedLevel();
    const int levelNumber = index + 1;
    if (PlayerController* rig = SceneRig())
        rig->isGunControl = false;
    if (args.success) {
        SendAdjustLevelEvent(levelNumber, "complete");
        if (IFirebaseAnalyticsService* firebase = Firebase())
            firebase->SendLevelEnd(std::to_string(levelNumber), true);
        CustomSetEvents("COMPLETE");
        // Order matters around this line: the COMPLETE event above rereads the stored index and
        // must see the finished level, while WinGame and LockItem below must see the advanced one.
        // Finishing index 2 stores 3.
        PlayerData::SetLastPlayedLevel(index + 1);
        if (LootBoxManager* lootBoxes = LootBoxManager::Instance()) {
            // Progress is measured at the advanced index. The box is collected only when the upper
            // end of its range is within 0.01 of 1, so 0.995 counts as full and 0.98 does not.
            const LootBoxProgress progress = lootBoxes->GetLootBoxProgress(index + 1);
            if (progress.box != nullptr && std::abs(progress.to - 1.0f) < 0.01f)
                progress.box->Collect();
        }
        WinGame();
        LockItem();
    } else {
        SendAdjustLevelEvent(levelNumber, "fail");
        if (IFirebaseAnalyticsService* firebase = Firebase())
            firebase->SendLevelEnd(std::to_string(levelNumber), false);
        CustomSetEvents("FAIL");
        PauseRigPathAtStart();
        DefeatGame();
    }
    CloseVirtualCams();
}

void GameManager::WinGame() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        Engine::Log::Error("GameManager: no UIManager; the victory popup cannot open");
        return;
    }
    if (auto* crossPromo = UIModule::Get<ViewModels::CrossPromoViewModel>())
        crossPromo->InitializeCrossPromo();
    // Computes the reward when it runs, not when WinGame is called, so a change to EarnedMoney
    // while the rate-us popup is up is counted. A missing model counts as 0 and leaves the base
    // amount.
    auto showVictory = [] {
        Models::VictoryModel* victory = Models::VictoryModel::Find();
        const int earned = (victory != nullptr ? victory->EarnedMoney.Value() : 0) + kLevelBaseMoney;
        if (UIManager* uiManager = UIManager::Instance())
            uiManager->ShowVictoryPopup(earned, {}, false);
    };
    const int index = PlayerData::LastPlayedLevel();
    // The index has already advanced, so 3 means the third level was just won, and 20 or 40 the
    // twentieth or fortieth. There the rate-us popup comes first, after a delay, and the victory
    // popup is handed to it as its continuation; once RatedUs is set, victory shows directly.
    if ((index == 3 || index % 20 == 0) && !PlayerData::RatedUs()) {
        DoDelayed(kRateUsDelaySec, [showVictory] {
            if (UIManager* uiManager = UIManager::Instance())
                uiManager->ShowRateUsPopup(showVictory);
        });
    } else {
        showVictory();
    }
}

void GameManager::DefeatGame() {
    Dravik::ShowInterstitial(std::string("LevelDefeatIntersShow"));
    if (UIManager* ui = UIManager::Instance())
        ui->ShowDefeatPopup({}, false);
    else
        Engine::Log::Error("GameManager: no UIManager; the defeat popup cannot open");
}

// Unlocks the shop item tied to the index just reached. It must run after the win has advanced the
// index, since an entry matches when its showLevelId equals that index.
void GameManager::LockItem() {
    ShopManager* shop = ShopManager::Instance();
    if (shop == nullptr)
        return;
    const int index = PlayerData::LastPlayedLevel();
    struct Step {
        Models::ShopItemCategory category;
        int (*count)();
        void (*setCount)(int);
        std::vector<Models::LockShopItemwAdsModel> ShopManager::*chain;
    };
    const Step steps[] = {
        {Models::ShopItemCategory::Bow, &PlayerData::WeaponUnlockedCount, &PlayerData::SetWeaponUnlockedCount,
         &ShopManager::weaponLockedItemList},
        {Models::ShopItemCategory::Armor, &PlayerData::ArmorUnlockedCount, &PlayerData::SetArmorUnlockedCount,
         &ShopManager::armorLockedItemList},
        {Models::ShopItemCategory::Arrow, &PlayerData::ArrowUnlockedCount, &PlayerData::SetArrowUnlockedCount,
         &ShopManager::arrowLockedItemList},
    };
    for (const Step& step : steps) {
        const auto entry = std::find_if(shop->shopEntries.begin(), shop->shopEntries.end(),
                                        [&step, index](const Models::ShopEntry& candidate) {
                                            return candidate.value.category == step.category &&
                                                   candidate.value.showLevelId == index;
                                        });
        if (entry == shop->shopEntries.end())
            continue;
        // The counter goes up once an entry matches, even if the item's id is then absent from the
        // chain; in that case NextlockedItem receives null and changes nothing.
        step.setCount(step.count() + 1);
        const std::string itemId = entry->value.item != nullptr ? entry->value.item->Id() : entry->key;
        std::vector<Models::LockShopItemwAdsModel>& chain = shop->*step.chain;
        const auto lockItem = std::find_if(chain.begin(), chain.end(), [&itemId](const Models::LockShopItemwAdsModel& item) {
            return item.itemId == itemId;
        });
        NextlockedItem(lockItem != chain.end() ? &*lockItem : nullptr, chain);
        // At most one item is unlocked per win: the first match in the order bow, armor, arrow
        // ends the search.
        return;
    }
}

// Marks the item unlocked and makes its successor in the list the one that can be unlocked. In a
// chain A, B, C, passing A sets isUnlocked on A and isUnlockable on B; passing C, the last, opens
// nothing further.
void GameManager::NextlockedItem(Models::LockShopItemwAdsModel* lockitem,
                                 std::vector<Models::LockShopItemwAdsModel>& list) {
    if (lockitem == nullptr)
        return;
    lockitem->isUnlockable = false;
    lockitem->isUnlocked = true;
    const std::string itemId = lockitem->itemId;
    const auto found = std::find_if(list.begin(), list.end(), [&itemId](const Models::LockShopItemwAdsModel& item) {
        return item.itemId == itemId;
    });
    if (found == list.end())
        return;
    const size_t next = static_cast<size_t>(found - list.begin()) + 1;
    if (next < list.size())
        list[next].isUnlockable = true;
}

void GameManager::TransitionToNextLevel(bool mapButton) {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        Engine::Log::Error("GameManager: no UIManager; the next level loads without a transition");
        LoadLevel();
        return;
    }
    if (!ui->showIntersVictoryScreen)
        Dravik::ShowInterstitial(std::string("MapScreenIntersShow"));

    const int index = PlayerData::LastPlayedLevel();
    std::shared_ptr<ManualRemoteConfigSettings> settings =
        Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath);
    const bool showMapSetting = settings != nullptr && settings->showMap;
    // The map is bypassed only when the setting is true, the index is not a multiple of 5 and
    // mapButton is false. With the setting true and no map button, index 7 loads directly, while
    // index 10 goes through ShowMap.
    const bool direct = showMapSetting && index % 5 != 0 && !mapButton;

    Action next;
    if (direct) {
        next = [index] {
            if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) {
                topBar->LevelIndicatorVisible = true;
                topBar->Level = index + 1;
            }
            LoadLevel();
            ResetBow();
        };
    } else {
        // The map route nests its steps: ShowMap is given a continuation that fades in, loads the
        // level, resets the bow and fades out, closing the virtual cameras and hiding the map in
        // that last fade's first callback. Each stage looks the UIManager up again, since time may
        // pass between them; if it is gone when the continuation runs, the level loads without
        // fades.
        next = [] {
            UIManager* uiManager = UIManager::Instance();
            if (uiManager == nullptr)
                return;
            uiManager->ShowMap([] {
                UIManager* mapUi = UIManager::Instance();
                if (mapUi == nullptr) {
                    LoadLevel();
                    return;
                }
                mapUi->FadeIn({},
                              [] {
                                  LoadLevel();
                                  ResetBow();
                                  if (UIManager* coverUi = UIManager::Instance()) {
                                      coverUi->FadeOut(
                                          [] {
                                              CloseVirtualCams();
                                              if (UIManager* hideUi = UIManager::Instance())
                                                  hideUi->HideMap();
                                          },
                                          {}, 0.75f, 0.0f);
                                  }
                              },
                              0.5f, 0.0f);
            });
        };
    }
    ui->FadeOut(std::move(next), {}, Engine::Time::DeltaTime(), direct ? 0.5f : 0.0f);
}

// Chooses where a result popup leads: to the loot box when progress names one, otherwise through a
// fade to the next level. On the loot box route no transition is started here.
void GameManager::CheckAndShowLootBoxPopup(Velden::Core::ViewModel<>* popup, const LootBoxProgress& progress) {
    if (progress.box != nullptr) {
        // The box and its range are copied out because progress is a reference that may not
        // outlive the popup's closing; the shared pointer keeps the box alive until then.
        std::shared_ptr<Models::LootBoxData> box = progress.box;
        const float from = progress.from;
        const float to = progress.to;
        auto openLootBox = [box, from, to] {
            if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
                topBar->ShowMoney = true;
            Models::LootBoxModel::LootBox(from, to, box);
        };
        if (popup != nullptr)
            popup->Close(openLootBox);
        else
            openLootBox();
        if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
            topBar->ShowMoney = true;
        return;
    }
    Engine::Handle<Velden::Core::ViewModel<>> popupHandle(popup);
    auto closeAndGoOn = [popupHandle, self = Engine::Handle<GameManager>(this)] {
        if (Velden::Core::ViewModel<>* showing = popupHandle.Get())
            showing->Close();
        if (GameManager* manager = self.Get())
            manager->TransitionToNextLevel(false);
    };
    if (UIManager* ui = UIManager::Instance())
        ui->FadeIn({}, closeAndGoOn, 1.0f, 0.0f);
    else
        closeAndGoOn();
}

// Replays the current level. The restart flag stays true from here, across the fades, until the
// reload step clears it. The animator is enabled and the ragdoll bodies made kinematic at once, so
// physics no longer moves the rig while the level is replaced.
void GameManager::RetryGame() {
    restart = true;
    if (PlayerController* rig = SceneRig()) {
        rig->isGunControl = false;
        if (auto* animator = rig->GetComponent<Engine::Animator>())
            animator->SetEnabled(true);
        rig->RagdollBodiesIsKinematic(true);
    }
    if (Models::VictoryModel* victory = Models::VictoryModel::Find())
        victory->PointUpdate();

    // Captures nothing and finds the manager through the scene, so it can outlive this object. It
    // disposes of the old level, closes the defeat popup and rewinds the path before reload loads
    // the level and resets the bow.
    auto afterCover = [] {
        if (LevelManager* levels = LevelManager::Instance())
            levels->DisposeLevel();
        if (auto* defeat = UIModule::Get<ViewModels::DefeatViewModel>())
            defeat->CloseImmediate();

        SendAdjustLevelEvent(PlayerData::LastPlayedLevel() + 1, "restart");
        if (GameManager* manager = SceneGame())
            manager->CustomSetEvents("RESTART");

        if (Engine::SplineFollower* path = RigPath())
            path->ResetToStart();
        if (KestanTutorialBehaviour* tutorial = KestanTutorialBehaviour::_KestanTutorial()) {
            // A restart counts the tutorial as done: this is recorded in PlayerData before the
            // running tutorial is disposed of.
            PlayerData::SetDidKestanTutorial(true);
            tutorial->Dispose();
        }

        auto reload = [] {
            LoadLevel();
            ResetBow();
            if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
                topBar->DamageEffect = false;
            if (GameManager* manager = SceneGame())
                manager->restart = false;
        };
        if (UIManager* coverUi = UIManager::Instance())
            coverUi->FadeOut(reload, {}, Engine::Time::DeltaTime(), 0.0f);
        else
            reload();
    };
    if (UIManager* ui = UIManager::Instance())
        ui->FadeIn({}, afterCover, 1.0f, 0.0f);
    else
        afterCover();
}

// A loss rewinds the path in OnLevelCompleted, but a restart from here does not pass through that
// event, so the path is paused and set to point 0 first. The damage effect and the defeat model's
// AdSuccess are cleared as well, before RetryGame takes over.
void GameManager::SettingsRestart() {
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
        topBar->DamageEffect = false;
    if (auto* defeat = UIModule::Get<ViewModels::DefeatViewModel>()) {
        if (Models::DefeatModel* model = defeat->Model())
            model->AdSuccess = false;
    }
    PauseRigPathAtStart();
    RetryGame();
}

void GameManager::ShowRewardedVideo(Action success, Action failure, std::string tag) {
    if (Dravik::IsRewardedVideoLoaded()) {
        Dravik::ShowRewardedVideo(
            [success = std::move(success)] {
                if (success)
                    success();
            },
            [failure = std::move(failure)] {
                if (failure)
                    failure();
            },
            std::move(tag));
        return;
    }
    // With no video loaded, the caller gets its failure callback at once. It is still intact here,
    // because it is moved from only in the branch above, which returns.
    if (failure)
        failure();
}

void GameManager::ShowInterstitial(std::string tag) {
    Dravik::ShowInterstitial(std::move(tag));
}

// The null check throws into the same catch that handles a failing send, so both end as one log
// line and the event's sender sees no standard exception. Revenue is passed on unconverted under
// the fixed currency USD.
void GameManager::SendAdRevenueToBrisko(std::shared_ptr<CorvaneGames::DravikModule::AdData> adData) {
    try {
        if (adData == nullptr)
            throw std::invalid_argument("no ad data");
        if (IFirebaseAnalyticsService* firebase = Firebase()) {
            AnalyticsParameters parameters;
            parameters.Set(kFirebaseCurrencyParameter, std::string("USD"));
            parameters.Set(kFirebaseValueParameter, adData->Revenue());
            firebase->SendCustom("AdRevenue_Total", std::move(parameters));
        }
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("GameManager: ad revenue not reported: ") + exception.what());
    }
}

// Takes a one-based level number: 5 stores index 4, while 1 or 0 stores index 0. Text that does
// not parse as a whole number changes nothing.
void GameManager::DebugSetLevel() {
    Engine::UI::InputField* input = levelGoToInput.Get();
    if (input == nullptr)
        return;
    const std::string text = input->text();
    const std::optional<int> number = Engine::WholeNumber::Parse<int>(text);
    if (!number)
        return;
    PlayerData::SetLastPlayedLevel(std::max(*number - 1, 0));
    // Going back to the first level erases all saved preferences, not just the level index.
    if (PlayerData::LastPlayedLevel() == 0)
        Engine::PlayerPrefs::DeleteAll();
    if (auto* settings = UIModule::Get<ViewModels::SettingsViewModel>()) {
        if (Models::SettingsModel* model = settings->Model())
            model->Restart();
    }
    if (Engine::UI::Text* label = levelNumber.Get())
        label->SetText(text);
}

// An active scene manager hosts the routine; the shared host takes over when the manager is
// inactive or does not exist. The action is moved only once, because the first branch returns.
void GameManager::DoDelayed(float delaySec, Action action) {
    if (GameManager* manager = SceneGame()) {
        if (manager->gameObject().ActiveInHierarchy()) {
            manager->StartCoroutine(WaitUtils::RealtimeDelayedCall(delaySec, std::move(action)));
            return;
        }
    }
    Engine::RoutineHost::Start(WaitUtils::RealtimeDelayedCall(delaySec, std::move(action)));
}

}  // namespace Managers
