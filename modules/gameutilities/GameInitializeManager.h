#pragma once

#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "framework/core/Event.h"
#include "framework/core/SetResult.h"
#include "framework/logging/Logger.h"
#include "framework/singletons/AsyncSingletonBehaviour.h"

namespace CorvaneGames::Pellmark::GameUtilities {

class GameConfig;

// The framework's loading-scene sequencer: a persistent scene component that starts the player-data store
// and the in-house modules one after another, loads the game scene (GameConfig.sceneId) in the background
// with its activation held back, reports one progress value for a loading bar, and lets the game scene
// activate once the ad module has reported. Results are never examined: a failed module lets the chain go
// on; one that never reports (a forced update) holds it. It runs only when a scene holds the component.
class GameInitializeManager : public AsyncSingletonBehaviour<GameInitializeManager> {
    ENGINE_COMPONENT(GameInitializeManager)

public:
    using AsyncSingletonBehaviour::Initialize;

    static constexpr float kStartDelaySec = 0.25f;
    static constexpr float kPollIntervalSec = 0.1f;
    // The headless screen reports this refresh rate.
    static constexpr int kScreenRefreshRate = 60;
    // One step per module the body starts, added when it starts.
    static constexpr int kModuleSteps = 9;

    static void DescribeFields(Engine::FieldTableBuilder<GameInitializeManager>&) {}

    // Class-wide progress: TotalSteps starts at 2 (the player-data store and the scene load).
    static int TotalSteps();
    static int InitializationProgress();
    static float SceneLoadingProgress();
    // This launch runs a higher application version than the one stored last.
    static bool GameUpdated();

    Event<>& InitializationStarted() { return initializationStarted_; }
    Event<>& InitializationFinished() { return initializationFinished_; }
    // (SceneLoadingProgress + InitializationProgress) / TotalSteps.
    Event<float>& InitializationProgressChanged() { return initializationProgressChanged_; }

    // Lets the held-back game scene activate.
    void LoadGame();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void Initialize(SetResult setResult) override;

private:
    struct Statics;
    static Statics& State();

    Engine::Routine StartRoutine();
    Engine::Routine LoadingSceneRoutine();
    void Step();
    void RaiseProgress();
    void CheckNewVersion();
    void CheckTestDevice();
    void StartSocialSdk();
    void AfterPlayerData();
    void AfterConsent();
    void AfterQuellin();
    void AfterGrisk();
    void AfterBrisko();
    void AfterDravik();
    // Prefix "GameInitializeManager", flags read from GameConfig at every line.
    static Utilities::Logger& Log();

    std::shared_ptr<Engine::AsyncOperation> _loadingSceneOperation;
    GameConfig* _config = nullptr;
    bool bodyStarted_ = false;
    bool finishedRaised_ = false;
    Event<> initializationStarted_;
    Event<> initializationFinished_;
    Event<float> initializationProgressChanged_;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
