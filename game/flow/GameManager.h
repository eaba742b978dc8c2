#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/observables/Subject.h"
#include "game/flow/LevelFinishedArgs.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/flow/economy/LockShopItemwAdsModel.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/screens/framework/core/UIModule.h"

namespace CorvaneGames::DravikModule {
class AdData;
}

namespace Managers {

// The spine of the game flow in the main scene: starts the scene (settings, subscriptions, shop and
// screens, first level behind a fade), owns Paused (driven by the open popups), turns each level's single
// outcome into the victory or the defeat flow, advances the stored level index, sends the level analytics
// events and is the game's only way to show rewarded videos. Level transitions and retry live here too.
class GameManager : public Utilities::SingletonBehaviour<GameManager> {
    ENGINE_COMPONENT(GameManager)

public:
    using Action = std::function<void()>;

    // Inventory item id of the coin currency.
    static constexpr const char* CoinKey = "vq-Player-Coin";
    static constexpr int kTargetFrameRate = 120;
    static constexpr int kLevelBaseMoney = 1000;
    static constexpr float kRateUsDelaySec = 2.1f;

    // True while at least one tracked popup is open; the time scale follows one frame later.
    CorvaneGames::Pellmark::Utilities::Subject<bool> Paused{false};
    Engine::RoutineHandle _pauseRoutine;
    Engine::RoutineHandle _recoverFromFalsePauseRoutine;
    bool TutorialLevelEnabled = true;
    // The start menu is still to be shown since launch (cleared when play starts from it).
    bool firstSession = false;
    // A retry is under way: set when it starts, cleared once the level has been loaded again. The enemies'
    // firing and the arrow chase end while it is set.
    bool restart = false;
    bool debugMode = false;
    // Debug level jump: the typed level number, the apply button (it runs DebugSetLevel), the label of the
    // number jumped to.
    Engine::Handle<Engine::UI::InputField> levelGoToInput;
    Engine::Handle<Engine::UI::Button> saveLevelButton;
    Engine::Handle<Engine::UI::Text> levelNumber;
    // The player rig's root, activated with the first level.
    Engine::Handle<Engine::GameObject> MainPlayer;

    static void DescribeFields(Engine::FieldTableBuilder<GameManager>& t);

    // Main-scene start; runs when the component starts.
    void InitializeGame();
    // Removes the subscriptions to the level events, the ad revenue event and Paused.
    void DisposeGame();

    void OnPauseStateChanged(bool initialized, bool value);
    // After one physics step: Paused = whether any tracked popup is open.
    void RecoverFromFalsePauseAtLevelStart();
    // Level-start analytics.
    void OnLevelLoaded();
    // The level's one outcome: analytics, then the win or the defeat flow.
    void OnLevelCompleted(LevelFinishedArgs args);
    // "LEVEL+ <state> <N>" for the level numbers 20, 40, 60, 80 and 100.
    void CustomSetEvents(std::string levelState);
    void WinGame();
    void DefeatGame();
    // The ad-unlock chain step of the level just won.
    void LockItem();
    // Marks the step unlocked and makes the next step of its chain the unlockable one (none: nothing).
    void NextlockedItem(Models::LockShopItemwAdsModel* lockitem, std::vector<Models::LockShopItemwAdsModel>& list);

    // Transitions and retry. After a win: the next level directly or through the level map.
    void TransitionToNextLevel(bool mapButton);
    // The popup of type T (showing now) hands over to the loot-box popup when the win filled a box;
    // without a box the cover fades in, the popup closes and the next level follows.
    template <class T>
    void CheckAndShowLootBoxPopup(const LootBoxProgress& progress) {
        CheckAndShowLootBoxPopup(Velden::Core::UIModule::Get<T>(), progress);
    }
    void CheckAndShowLootBoxPopup(Velden::Core::ViewModel<>* popup, const LootBoxProgress& progress);
    void RetryGame();
    void SettingsRestart();

    // Shows a rewarded video when one is loaded (success when it was watched, failure when aborted); with
    // none loaded the failure action runs at once. Either action may be empty.
    static void ShowRewardedVideo(Action success, Action failure, std::string tag);
    static void ShowInterstitial(std::string tag);
    // "AdRevenue_Total" with the currency "USD" and the impression's revenue.
    void SendAdRevenueToBrisko(std::shared_ptr<CorvaneGames::DravikModule::AdData> adData);
    // Jumps to the typed level number (1-based); level 1 resets every stored preference.
    void DebugSetLevel();

    // Runs the action after `delaySec` of real time, on the manager (on the engine's routine host when the
    // manager is gone).
    static void DoDelayed(float delaySec, Action action);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine PauseRoutine(bool paused);
    Engine::Routine RecoverFromFalsePauseRoutine();

    bool subscribed_ = false;
};

}  // namespace Managers
