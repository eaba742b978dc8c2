#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/TextDownloadClient.h"
#include "engine/routines/Routine.h"
#include "framework/modules/Module.h"
#include "modules/consent/DataUsageConsentConfig.h"
#include "modules/consent/DataUsageConsentDebugger.h"
#include "modules/consent/UserAdTrackingState.h"
#include "modules/consent/UserResponse.h"

namespace CorvaneGames::DataUsageConsent {

// Data-usage consent: asks once per installation for the player's consent (stored under "userConsent"),
// and checks in the background whether the device is in the European Economic Area. The start-up result
// comes when the stored answer is known (at once when one is stored, else when the prompt is dismissed):
// Initialized, unless the area check had already failed by then. A returning player's area is the one the
// last answered check stored (inside the EEA when none has) until this launch's check answers. Starting also starts the localization
// module, whose texts the prompt shows. Readers take UserConsent and the area flags after WhenReady has
// called them back, whatever the result.
class DataUsageConsentManager
    : public Pellmark::Module<DataUsageConsentManager, DataUsageConsentConfig, DataUsageConsentDebugger> {
public:
    using Module::Initialize;
    using Area = DataUsageConsentConfig::Area;

    static constexpr const char* kUserConsentKey = "userConsent";
    // The area the last check answered (an Area number), kept with the answer for the next launches.
    static constexpr const char* kLastAreaKey = "userConsentArea";
    static constexpr const char* kTimeoutContext = "DataUsageConsentManager";
    static constexpr float kAreaCheckTimeoutSec = 7.0f;
    static constexpr const char* kAreaCheckPath = "/getconfig/pubvendors";
    static constexpr const char* kDefaultAreaCheckHost = "https://adservice.google.com";
    // The answer is one small JSON object; anything longer is not an answer of the area endpoint.
    static constexpr size_t kMaxAreaAnswerBytes = 64 * 1024;

    DataUsageConsentManager();
    ~DataUsageConsentManager() override;

    // The stored answer, read from the preferences store every time (a missing or unknown value reads as
    // Unknown).
    static UserResponse UserConsent();
    // Stores the answer at once and logs "Set user consent: {0}".
    static void SetUserConsent(UserResponse response);

    static bool IsGDPRRequired();
    // Always false: nothing sets the California area.
    static bool IsCCPARequired();
    static UserAdTrackingState UserAdTracking();
    // The last area check failed (false before any check ended).
    static bool GDPRFailure();
    static Area CurrentArea();

    // Scheme and host of the area endpoint (the path is fixed). Only an absolute http(s) address without a
    // path, query or credentials is taken; anything else is refused with an error and changes nothing.
    static bool SetAreaCheckHost(const std::string& host);
    static const std::string& AreaCheckHost();

    // The load-time entry (after the first scene): with AutoInitialize, "Auto Initializing" and Initialize.
    static void Inject();
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    Engine::Routine FetchGDPRStatus();
    void OnDownloadStringCompleted(Engine::TextDownloadClient& sender,
                                   const Engine::TextDownloadResult& result);
    void OnTimeout();
    void StopListeningForTimeout();
    void EndFetchGDPRRoutineWithFailure(const std::string& reason);
    void DetachDownloadHandler(Engine::TextDownloadClient& client);
    void PromptUserResponse();
    Engine::Routine ContinueWithUserResponse(std::function<void()> onDismissed);
    void EndInitialization();
    // The area stored by the last check that answered; inside the EEA when none has.
    static Area LastKnownArea();

    Engine::TextDownloadClient& WebClient();

    bool waitingForAttResponse_ = true;
    std::unique_ptr<Engine::TextDownloadClient> webClient_;
    int downloadHandlerToken_ = 0;
    Area currentArea_ = Area::Safe;
    // A consent answer was stored when the module started.
    bool returningPlayer_ = false;
    Pellmark::SetResult initResult_;
    bool gdprFailure_ = false;
    std::string areaCheckHost_ = kDefaultAreaCheckHost;
};

}  // namespace CorvaneGames::DataUsageConsent
