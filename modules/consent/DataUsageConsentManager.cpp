/*
 * Runs the consent module: it finds out whether the player is in the EEA, asks for consent when no
 * answer is stored, and reports the start-up result. Initialize starts two paths that do not wait
 * for each other. The area check goes from FetchGDPRStatus to either OnDownloadStringCompleted or
 * OnTimeout and leaves its outcome in currentArea_ and gdprFailure_. The prompt path ends in
 * EndInitialization, which turns gdprFailure_ into the result. The answer and the last checked
 * area are kept in PlayerPrefs, so a later launch can start from them.
 */
#include "modules/consent/DataUsageConsentManager.h"

#include <exception>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/consent/ConsentPromptViewBase.h"
#include "modules/consent/DetailedConsentView.h"
#include "modules/consent/EEAInfo.h"
#include "modules/localization/Ombrel.h"

namespace CorvaneGames::DataUsageConsent {
namespace {

// Start and stop both build their callback here, so they name the same object and method.
Pellmark::TimeoutManager::TimeoutCallback TimeoutHandler(DataUsageConsentManager* manager,
                                                         void (DataUsageConsentManager::*method)()) {
    return {manager, method};
}

}  // namespace

DataUsageConsentManager::DataUsageConsentManager() = default;

// Defined where the download client is a complete type, which the unique_ptr in webClient_ needs
// for deletion.
DataUsageConsentManager::~DataUsageConsentManager() = default;

UserResponse DataUsageConsentManager::UserConsent() {
    // SetUserConsent stores the enum's own number, so 1 and 2 must stay equal to Yes and No. A
    // missing key gives 0 and, like any other number, reads as Unknown.
    const int stored = Engine::PlayerPrefs::GetInt(kUserConsentKey, 0);
    switch (stored) {
        case 1:
            return UserResponse::Yes;
        case 2:
            return UserResponse::No;
        default:
            return UserResponse::Unknown;
    }
}

void DataUsageConsentManager::SetUserConsent(UserResponse response) {
    Engine::PlayerPrefs::SetInt(kUserConsentKey, static_cast<int>(response));
    // Written out at once, so the answer survives if the game is closed abruptly.
    Engine::PlayerPrefs::Save();
    Instance().Logger().Info("Set user consent: {0}", Engine::EnumName(response));
}

bool DataUsageConsentManager::IsGDPRRequired() {
    return Instance().currentArea_ == Area::EuropeEconomicArea;
}

bool DataUsageConsentManager::IsCCPARequired() {
    return Instance().currentArea_ == Area::California;
}

UserAdTrackingState DataUsageConsentManager::UserAdTracking() {
    // A constant: no stored or platform state is consulted.
    return UserAdTrackingState::Unknown;
}

bool DataUsageConsentManager::GDPRFailure() {
    return Instance().gdprFailure_;
}

DataUsageConsentManager::Area DataUsageConsentManager::CurrentArea() {
    return Instance().currentArea_;
}

bool DataUsageConsentManager::SetAreaCheckHost(const std::string& host) {
    std::string resolved;
    std::string error;
    const bool usable = Engine::HttpClient::Instance().ResolveUrl(host, resolved, error);
    // Only scheme, host and port: the path is ours, and credentials or a query have no place here.
    const size_t schemeEnd = host.find("://");
    const bool plainHost =
        schemeEnd != std::string::npos && host.find_first_of("/?#@", schemeEnd + 3) == std::string::npos;
    if (!usable || !plainHost) {
        Instance().Logger().Error("Area check host refused: " + host +
                                  (error.empty() ? "" : " (" + error + ")"));
        return false;
    }
    // Used by the next FetchGDPRStatus; a check already under way keeps its address.
    Instance().areaCheckHost_ = host;
    return true;
}

const std::string& DataUsageConsentManager::AreaCheckHost() {
    return Instance().areaCheckHost_;
}

void DataUsageConsentManager::Inject() {
    AutoInitializeFromLoad();
}

void DataUsageConsentManager::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::AfterFirstScene, "DataUsageConsentManager",
                                        &DataUsageConsentManager::Inject,
                                        Pellmark::LoadOrder::kModulesAfterScene);
}

Engine::TextDownloadClient& DataUsageConsentManager::WebClient() {
    // Created on first use and then kept: a handler token is meaningful only to the client that
    // issued it, so adding and removing must reach the same object.
    if (!webClient_)
        webClient_ = std::make_unique<Engine::TextDownloadClient>();
    return *webClient_;
}

// Maps the saved number case by case instead of casting it, so a value that matches no area also
// counts as EuropeEconomicArea.
DataUsageConsentManager::Area DataUsageConsentManager::LastKnownArea() {
    // No area known from an earlier check: treated as inside the EEA, the safe side for the player.
    switch (Engine::PlayerPrefs::GetInt(kLastAreaKey, static_cast<int>(Area::EuropeEconomicArea))) {
        case static_cast<int>(Area::Safe):
            return Area::Safe;
        case static_cast<int>(Area::California):
            return Area::California;
        default:
            return Area::EuropeEconomicArea;
    }
}

void DataUsageConsentManager::Initialize(Pellmark::SetResult setResult) {
    // Stored before anything else, because for a returning player PromptUserResponse reaches
    // EndInitialization within this same call.
    initResult_ = std::move(setResult);
    // A returning player's result is reported at once, before the check can answer: until it does, the
    // area the last check answered holds.
    returningPlayer_ = UserConsent() != UserResponse::Unknown;
    if (returningPlayer_)
        currentArea_ = LastKnownArea();
    // The prompt's texts come from the localization module; its result is not awaited.
    if (Localization::Ombrel* localization = Localization::Ombrel::Instance())
        localization->Initialize();
    // The context has to exist before the check starts, since FetchGDPRStatus listens on it.
    if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance()) {
        timeouts->CreateContext(kTimeoutContext, kAreaCheckTimeoutSec);
    }
    Pellmark::Coroutines::Extensions::Start(FetchGDPRStatus());
    PromptUserResponse();
}

// Has no suspension point of its own: it starts the download and returns, and the outcome arrives
// through the completed handler or the timeout.
Engine::Routine DataUsageConsentManager::FetchGDPRStatus() {
    Logger().Debug("Checking connection...");
    if (Pellmark::InternetConnectionManager::NetworkReachability() ==
        Engine::NetworkReachability::NotReachable) {
        EndFetchGDPRRoutineWithFailure("No internet");
        co_return;
    }
    Logger().Debug("Connected to network!");
    Logger().Debug("Request geolocation check for EEA");
    try {
        Engine::TextDownloadClient& client = WebClient();
        client.SetEncoding(Engine::TextEncoding::Utf8);
        // Drops a handler left from an earlier check, so one download is not reported twice. The
        // new one is attached before the download starts, so that a quick answer is not missed.
        DetachDownloadHandler(client);
        downloadHandlerToken_ = client.AddCompletedHandler(
            [this](Engine::TextDownloadClient& sender, const Engine::TextDownloadResult& result) {
                OnDownloadStringCompleted(sender, result);
            });
        client.DownloadStringAsync(areaCheckHost_ + kAreaCheckPath);
        if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance()) {
            timeouts->StartListeningForTimeout(kTimeoutContext,
                                               TimeoutHandler(this, &DataUsageConsentManager::OnTimeout));
        }
    } catch (const std::exception& error) {
        // With the failure reported here, a late completion must not report a second outcome.
        DetachDownloadHandler(WebClient());
        EndFetchGDPRRoutineWithFailure(std::string("Request error - ") + error.what());
    }
    co_return;
}

void DataUsageConsentManager::DetachDownloadHandler(Engine::TextDownloadClient& client) {
    // Token 0 means that no handler is attached, which makes repeated calls harmless.
    if (downloadHandlerToken_ == 0)
        return;
    client.RemoveCompletedHandler(downloadHandlerToken_);
    downloadHandlerToken_ = 0;
}

void DataUsageConsentManager::OnDownloadStringCompleted(Engine::TextDownloadClient& sender,
                                                        const Engine::TextDownloadResult& result) {
    // The timeout is stopped before the answer is examined, so it cannot add its own failure to
    // this outcome.
    StopListeningForTimeout();
    DetachDownloadHandler(sender);
    if (result.HasError()) {
        EndFetchGDPRRoutineWithFailure("Request error - " + result.error);
        return;
    }
    Area area = Area::Safe;
    try {
        // Checked before parsing, so an oversized body reaches neither the parser nor the log. An
        // answer of exactly kMaxAreaAnswerBytes is still accepted.
        if (result.text.size() > kMaxAreaAnswerBytes) {
            throw std::runtime_error("the answer is larger than " + std::to_string(kMaxAreaAnswerBytes) +
                                     " bytes");
        }
        const EEAInfo info = EEAInfo::Parse(result.text);
        Logger().Info("Request Finished (" + result.text + ")");
        // The flag also covers a location the service could not determine, so an unknown place is
        // handled as EEA.
        if (info.is_request_in_eea_or_unknown) {
            Logger().Info("Current Area is EEA");
            area = Area::EuropeEconomicArea;
        } else {
            Logger().Info("Current Area is Safe");
        }
    } catch (const std::exception& error) {
        EndFetchGDPRRoutineWithFailure(error.what());
        return;
    }
    // Reached only after a successful parse: an error has returned by now, leaving the saved area
    // untouched. The saved number is what LastKnownArea reads on a later launch.
    currentArea_ = area;
    gdprFailure_ = false;
    Engine::PlayerPrefs::SetInt(kLastAreaKey, static_cast<int>(area));
    Engine::PlayerPrefs::Save();
}

void DataUsageConsentManager::OnTimeout() {
    StopListeningForTimeout();
    // The download runs on; its outcome no longer reaches us.
    DetachDownloadHandler(WebClient());
    EndFetchGDPRRoutineWithFailure("request time out");
}

void DataUsageConsentManager::StopListeningForTimeout() {
    if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance()) {
        timeouts->StopListeningForTimeout(kTimeoutContext,
                                          TimeoutHandler(this, &DataUsageConsentManager::OnTimeout));
    }
}

// Shared end of every failed check. It does not write kLastAreaKey, so the last successful answer
// stays on the device.
void DataUsageConsentManager::EndFetchGDPRRoutineWithFailure(const std::string& reason) {
    Logger().Error("GDPR fetching failed. Reason: " + reason);
    // A failed check is no answer: a returning player keeps the area known so far.
    if (!returningPlayer_)
        currentArea_ = Area::Safe;
    gdprFailure_ = true;
}

void DataUsageConsentManager::PromptUserResponse() {
    const UserResponse consent = UserConsent();
    if (consent != UserResponse::Unknown) {
        Logger().Info("UserConsent is already given: " + std::string(Engine::EnumName(consent)) +
                      ". Dismissed.");
        EndInitialization();
        return;
    }
    // Cleared before the routine starts, so its wait is satisfied unless something sets the flag
    // again.
    waitingForAttResponse_ = false;
    Pellmark::Coroutines::Extensions::Start(ContinueWithUserResponse([this] { EndInitialization(); }));
}

// onDismissed is taken by value because the coroutine can outlive the call; a reference could
// dangle after the wait.
Engine::Routine DataUsageConsentManager::ContinueWithUserResponse(std::function<void()> onDismissed) {
    Logger().Info("Waiting for user response to ATT Request");
    co_await Engine::WaitUntil{[this] { return !waitingForAttResponse_; }};
    Logger().Info("ATT response given. Opening in game prompt...");

    DataUsageConsentConfig* config = Config();
    Engine::GameObject* prompt = config != nullptr ? Engine::Instantiate(config->PromptPrefab()) : nullptr;
    ConsentPromptViewBase* view = prompt != nullptr ? prompt->GetComponent<ConsentPromptViewBase>() : nullptr;
    if (view == nullptr) {
        // Without a prompt nobody can answer; go on as if it had been dismissed so the game is not held.
        Logger().Error(
            "The consent prompt template is missing or carries no prompt view; continuing without it.");
        // An instance without a view could never be dismissed and would stay on screen.
        if (prompt != nullptr)
            Engine::Destroy(prompt);
        if (onDismissed)
            onDismissed();
        co_return;
    }
    view->Set(config);
    // The dismissal may come much later, when the object could already be gone; the handle lets
    // the callback test for that, which a raw pointer could not.
    Engine::Handle<Engine::GameObject> promptHandle(prompt);
    // The signal carries no answer, only that the prompt is finished. The result is reported first
    // and the object destroyed after it; NotifyPromptDismissed runs a copy of this function, so
    // its captures outlast the view.
    view->OnPromptDismissed = [this, onDismissed, promptHandle] {
        Logger().Info("Dismissed at prompt instantiated at ContinueWithUserResponse");
        if (onDismissed)
            onDismissed();
        if (Engine::GameObject* object = promptHandle.Get())
            Engine::Destroy(object);
    };
}

void DataUsageConsentManager::EndInitialization() {
    // Without a stored callback there is nobody to tell.
    if (!initResult_)
        return;
    // The local copy stays intact even if running it leads to a new Initialize that replaces
    // initResult_.
    const Pellmark::SetResult setResult = initResult_;
    // Reads the flag as it stands now: a check still running counts as success, and a failure that
    // comes later shows in GDPRFailure but does not alter the result already given.
    setResult(gdprFailure_ ? Pellmark::InitializationResult::FailedToInitialize
                           : Pellmark::InitializationResult::Initialized);
}

}  // namespace CorvaneGames::DataUsageConsent
