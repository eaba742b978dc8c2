#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "framework/core/InitializationResult.h"
#include "framework/modules/Service.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/MediationServiceBase.h"
#include "modules/ads/simulated/DummyMediationServiceConfig.h"

namespace CorvaneGames::DravikModule::Services::Dummy {

// A mediation service that talks to no ad network: a load of any kind ends after its configured delay (real
// time, on the main thread's frame loop; a delay of 0 ends it inside the call), a show ends at once, and
// each step succeeds or fails as DummyMediationServiceConfig says. A load while offline fails at once; one
// whose delay passes the shared time-out (TimeoutManager::DefaultTimeout) fails when the time-out ends.
// It never retries (the facade does), never fills the records and raises no clicked or record events.
//
// Registered with the facade through RegisterToModule (RegisterSimulatedMediation does it at load time).
class DummyMediationService
    : public Pellmark::Service<DummyMediationService, Dravik, DravikConfig, DravikDebugger>,
      public MediationServiceBase<DummyMediationServiceConfig> {
public:
    static constexpr const char* kSdkVersion = "1.0.0";

    DummyMediationService() = default;

    // The framework base's waiters (the interface's WhenReady forwards to the same list).
    using Service::WhenReady;

    // Hands Instance() to Dravik::RegisterService.
    void RegisterToModule() override;

    bool Ready() const override { return Service::Ready(); }
    std::string SDKVersion() const override { return kSdkVersion; }
    // "Config/DummyMediationServiceConfig", loaded on first use and kept (negative delays refused with an
    // error). A missing asset is reported once and the class defaults stand in.
    const DummyMediationServiceConfig* ServiceConfig() override;
    std::string ServiceTypeName() const override {
        return std::string(Engine::TypeNameOf<DummyMediationService>());
    }

    void Initialize() override { Service::Initialize(); }
    void LoadBanner() override;
    void ShowBanner(AdTag adTag) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial(AdTag adTag) override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(AdTag adTag) override;
    void LoadAppOpen() override;
    void ShowAppOpen(AdTag adTag) override;
    void OpenDebugMenu() override {}

    // The start-up result it reported (FailedToInitialize before it has).
    Pellmark::InitializationResult InitState() const { return initState_; }

protected:
    // Initialized when InitializeSuccessfully is set (and the asset is there), else FailedToInitialize; at
    // once.
    void Initialize(Pellmark::SetResult setResult) override;
    void WhenServiceReady(Pellmark::InitializationCallback callback) override {
        Service::WhenReady(std::move(callback));
    }

private:
    enum class Kind { Banner, Interstitial, RewardedVideo, AppOpen };

    const DummyMediationServiceConfig& Settings();
    static bool Online();
    void LoadFullScreen(Kind kind);
    Engine::Routine LoadRoutine(Kind kind, double delaySec);

    Pellmark::InitializationResult initState_ = Pellmark::InitializationResult::FailedToInitialize;
    std::shared_ptr<DummyMediationServiceConfig> serviceConfig_;
    bool configMissingReported_ = false;
};

}  // namespace CorvaneGames::DravikModule::Services::Dummy
