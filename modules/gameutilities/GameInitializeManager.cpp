/*
 * Drives the loading scene: a chain of modules and a background scene load run side by side and
 * meet in a shared progress count. Initialize starts both; each link of the chain counts a step,
 * starts what comes next and registers the following link, so the start-up order lives in these
 * callbacks. LoadingSceneRoutine polls the load and combines it with the steps to decide when
 * start-up has finished. The ads module, last in the chain, releases the held-back scene.
 */
#include "modules/gameutilities/GameInitializeManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugPanel.h"
#include "engine/scene/SceneManager.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/gameutilities/PlayerData.h"
#include "framework/gameutilities/PlayerDataManager.h"
#include "framework/gameutilities/VersionNumber.h"
#include "framework/inventory/Fendrel.h"
#include "framework/logging/Logging.h"
#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "modules/ads/Dravik.h"
#include "modules/analytics/Brisko.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/notifications/Nulvar.h"
#include "modules/privacy/PrivacyPolicy.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/update/Grisk.h"
#include "modules/vibration/Vibrator.h"
#include "sdk/facebook/FacebookSdk.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// Held in FrameworkScope rather than in the component, so the static getters work without an
// instance.
struct GameInitializeManager::Statics {
    int totalSteps = 2;
    int initializationProgress = 0;
    float sceneLoadingProgress = 0.0f;
    bool gameUpdated = false;
};

namespace {

// The registration is a side effect of initializing this constant; the comma expression only
// supplies its value, which nothing reads.
[[maybe_unused]] const bool kRegistered =
    (Engine::ComponentRegistry::Register<GameInitializeManager>(), true);

// Starts a module; an exception (the ad facade throws without a mediation service) is logged and the chain
// goes on with the module's recorded result.
template <class TModule>
void StartModule(Utilities::Logger& log, TModule& module) {
    try {
        module.Initialize();
    } catch (const std::exception& error) {
        log.Error(std::string("Start-up of ") + std::string(Engine::TypeNameOf<TModule>()) +
                  " failed: " + error.what());
    }
}

}  // namespace

GameInitializeManager::Statics& GameInitializeManager::State() {
    return FrameworkScope::Get<Statics>();
}
int GameInitializeManager::TotalSteps() {
    return State().totalSteps;
}
int GameInitializeManager::InitializationProgress() {
    return State().initializationProgress;
}
float GameInitializeManager::SceneLoadingProgress() {
    return State().sceneLoadingProgress;
}
bool GameInitializeManager::GameUpdated() {
    return State().gameUpdated;
}

Utilities::Logger& GameInitializeManager::Log() {
    return Utilities::Logging::GetLogger("GameInitializeManager", [] {
        GameConfig* config = GameConfig::Load();
        return config != nullptr ? config->LogFlags() : Utilities::LogFlags::All;
    });
}

// The game scene is loaded in Single mode, which would otherwise take this object, its coroutine
// and its pending callbacks down with the loading scene.
void GameInitializeManager::Awake() {
    Engine::DontDestroyOnLoad(&gameObject());
}

void GameInitializeManager::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine GameInitializeManager::StartRoutine() {
    Engine::Application::SetTargetFrameRate(kScreenRefreshRate);
    co_await Engine::WaitForSecondsRealtime{kStartDelaySec};
    Initialize();
}

void GameInitializeManager::OnApplicationQuit() {
    // Cleared only at quit, so the flag keeps its value for the whole session; it must come before
    // the save below to be written with it.
    PlayerData::SetFirstSession(false);
    // The quit's global save may already have run, and without autosave nothing else writes the store.
    PlayerDataManager::Save();
    AsyncSingletonBehaviour::OnApplicationQuit();
}

// Counts a module that has reported, whatever its result, so a failed one moves the loading bar
// just as a started one does.
void GameInitializeManager::Step() {
    State().initializationProgress += 1;
    RaiseProgress();
}

// With the scene at 0.5 and 4 of 11 steps done the listeners get 4.5 / 11, about 0.41. The total
// starts at 2 and only grows, so the division is never by zero.
void GameInitializeManager::RaiseProgress() {
    const Statics& state = State();
    initializationProgressChanged_.Raise(
        (state.sceneLoadingProgress + static_cast<float>(state.initializationProgress)) /
        static_cast<float>(state.totalSteps));
}

void GameInitializeManager::Initialize(SetResult) {
    // The sequencer reports no result of its own; its outputs are the events, the progress and the scene.
    if (bodyStarted_)
        return;  // the body runs once
    bodyStarted_ = true;
    initializationStarted_.Raise();
    // Must be loaded before the scene routine starts, which reads the scene id from it.
    _config = GameConfig::Load();
    Log();
    StartCoroutine(LoadingSceneRoutine());
    // 2 + 9 = 11: ten Step calls (the player-data store and nine modules) plus the scene load,
    // which contributes up to 1. A module added to the chain needs its own Step and a higher
    // kModuleSteps, or the finish check in LoadingSceneRoutine no longer adds up.
    State().totalSteps += kModuleSteps;
    PlayerDataManager& playerData = PlayerDataManager::Instance();
    playerData.Initialize();
    playerData.WhenReady({this, [this](InitializationResult) { AfterPlayerData(); }});
}

void GameInitializeManager::AfterPlayerData() {
    Step();
    // Waits for the player-data store to report, because the version of the last launch is read
    // through PlayerData.
    CheckNewVersion();
    auto& consent = DataUsageConsent::DataUsageConsentManager::Instance();
    StartModule(Log(), consent);
    consent.WhenReady({this, [this](InitializationResult) { AfterConsent(); }});
}

void GameInitializeManager::AfterConsent() {
    Step();
    // Registered before Quellin starts, so the config is already known to it when its start-up
    // runs.
    if (_config != nullptr)
        QuellinModule::Quellin::RegisterConfig(_config);
    auto& quellin = QuellinModule::Quellin::Instance();
    StartModule(Log(), quellin);
    quellin.WhenReady({this, [this](InitializationResult) { AfterQuellin(); }});
}

void GameInitializeManager::AfterQuellin() {
    Step();
    CheckTestDevice();
    auto& vibrator = VibrationModule::Vibrator::Instance();
    StartModule(Log(), vibrator);
    // Vibrator only counts a step and holds nothing up; the chain goes on through Grisk alone.
    vibrator.WhenReady({this, [this](InitializationResult) { Step(); }});
    auto& grisk = GriskModule::Grisk::Instance();
    StartModule(Log(), grisk);
    grisk.WhenReady({this, [this](InitializationResult) { AfterGrisk(); }});
}

// Starts four modules together, but only the analytics result leads on to the ads. Privacy,
// inventory and notifications just count their steps, so the game scene may be released while one
// of them is still pending; the finished event still waits for all of them.
void GameInitializeManager::AfterGrisk() {
    Step();
    auto& privacy = PrivacyPolicyPopup::PrivacyPolicy::Instance();
    StartModule(Log(), privacy);
    privacy.WhenReady({this, [this](InitializationResult) { Step(); }});
    Fendrel& inventory = Fendrel::Instance();
    StartModule(Log(), inventory);
    inventory.WhenReady({this, [this](InitializationResult) { Step(); }});
    // Adds no step: the social SDK's outcome affects neither the progress nor the chain.
    StartSocialSdk();
    auto& notifications = NulvarModule::Nulvar::Instance();
    StartModule(Log(), notifications);
    notifications.WhenReady({this, [this](InitializationResult) { Step(); }});
    auto& analytics = BriskoModule::Brisko::Instance();
    StartModule(Log(), analytics);
    analytics.WhenReady({this, [this](InitializationResult) { AfterBrisko(); }});
}

void GameInitializeManager::AfterBrisko() {
    Step();
    auto& ads = DravikModule::Dravik::Instance();
    StartModule(Log(), ads);
    ads.WhenReady({this, [this](InitializationResult) { AfterDravik(); }});
}

void GameInitializeManager::AfterDravik() {
    Step();
    LoadGame();
}

// Does nothing when no scene load was started, as after a missing scene name.
void GameInitializeManager::LoadGame() {
    if (_loadingSceneOperation)
        _loadingSceneOperation->SetAllowSceneActivation(true);
}

Engine::Routine GameInitializeManager::LoadingSceneRoutine() {
    // Without a config the id 1 serves only the error text below, since the name is then empty.
    const int32_t sceneId = _config != nullptr ? _config->sceneId : 1;
    const std::string sceneName = _config != nullptr ? _config->SceneNameAt(sceneId) : std::string();
    if (sceneName.empty()) {
        Log().Error("No scene has the build index " + std::to_string(sceneId) +
                    "; the game scene is not loaded");
        // The finished event is raised only in this routine, so it stays silent after this exit,
        // while the module chain still runs to its end.
        co_return;
    }
    _loadingSceneOperation = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
    if (!_loadingSceneOperation)
        co_return;
    // Keeps the loaded scene from replacing the loading scene until LoadGame allows it.
    _loadingSceneOperation->SetAllowSceneActivation(false);
    while (true) {
        Statics& state = State();
        state.sceneLoadingProgress = _loadingSceneOperation->Progress();
        RaiseProgress();
        // A scene at 0.9 counts as loaded, and rounding up fills the missing tenth: with all ten
        // steps done, ceil(10.9) = 11 reaches the total, while nine steps give ceil(9.9) = 10 and
        // wait. The flag keeps the event to one raise, because the loop goes on polling
        // afterwards.
        if (!finishedRaised_ && state.sceneLoadingProgress >= 0.9f &&
            std::ceil(state.sceneLoadingProgress + static_cast<float>(state.initializationProgress)) >=
                static_cast<float>(state.totalSteps)) {
            finishedRaised_ = true;
            initializationFinished_.Raise();
        }
        co_await Engine::WaitForSecondsRealtime{kPollIntervalSec};
    }
}

// With 1.2.0 stored and 1.3.0 running, GameUpdated becomes true and 1.3.0 is stored, so the next
// launch compares equal and reads false. A lower running version is stored too, without counting
// as an update. If either text doesn't parse, both the flag and the stored version stay as they
// are.
void GameInitializeManager::CheckNewVersion() {
    const std::string stored = PlayerData::AppVersion();
    const std::string running = Engine::Application::Version();
    const std::optional<VersionNumber> storedVersion = VersionNumber::Parse(stored);
    const std::optional<VersionNumber> runningVersion = VersionNumber::Parse(running);
    if (!storedVersion || !runningVersion)
        return;
    State().gameUpdated = *runningVersion > *storedVersion;
    PlayerData::SetAppVersion(running);
}

void GameInitializeManager::CheckTestDevice() {
    if (_config == nullptr || !_config->OpenDebugMenuOnTestDevices || _config->TestDeviceIds.empty())
        return;
    // Copied so that the callbacks own their list and needn't touch the config when the answer
    // arrives later. Neither lambda captures this, so a late answer doesn't depend on the
    // component either.
    const std::vector<std::string> testers = _config->TestDeviceIds;
    AdIdUtility::FetchAndDo([testers](std::optional<std::string> adId) {
        // The answer may come on another thread: the rest runs on the main thread.
        MainThreadDispatcher::Enqueue([testers, adId] {
            Utilities::Logger& log = Log();
            if (!adId || adId->empty()) {
                log.Debug("Ad ID is invalid.");
            } else if (std::find(testers.begin(), testers.end(), *adId) == testers.end()) {
                log.Debug("Ad Id isn't in the testers list.");
            } else {
                log.Debug("Ad Id is in the testers list. Opening mediation debug panel.");
                Engine::DebugPanel::Current().Initialize();
            }
        });
    });
}

void GameInitializeManager::StartSocialSdk() {
    Sdk::FacebookSdk& sdk = Sdk::FacebookSdk::Instance();
    // Shared by both paths below. The consent is read when this runs, not when the lambda is made,
    // and Unknown turns advertiser tracking off just as No does.
    auto activate = [] {
        Sdk::FacebookSdk& facebook = Sdk::FacebookSdk::Instance();
        facebook.ActivateApp();
        facebook.SetAdvertiserTrackingEnabled(DataUsageConsent::DataUsageConsentManager::UserConsent() ==
                                              DataUsageConsent::UserResponse::Yes);
    };
    if (sdk.IsInitialized()) {
        activate();
        return;
    }
    sdk.Init([activate] {
        // The callback carries no result, so success is read back from the SDK before anything is
        // activated.
        if (!Sdk::FacebookSdk::Instance().IsInitialized()) {
            Log().Error("Failed to Initialize the Facebook SDK");
            return;
        }
        activate();
    });
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
