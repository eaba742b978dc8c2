/*
 * A component that starts the game's modules and then goes once through an interstitial, a
 * rewarded video and an app-open ad. Start subscribes to the ad events and launches the coroutine
 * Play, which calls StartModules and then waits before each ad until it is loaded or a time limit
 * has passed. The ready callback and the rewarded callbacks write into report_, which ToText
 * prints. finished_ is set at the end of Play, also when the ads never became ready.
 */
#include "app/SessionBot.h"

#include <exception>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "framework/inventory/Fendrel.h"
#include "modules/ads/Dravik.h"
#include "modules/remoteconfig/Quellin.h"
#include "sdk/analytics/OnlineServices.h"

namespace App {

namespace {

using CorvaneGames::DravikModule::Dravik;
using CorvaneGames::Pellmark::Fendrel;
using CorvaneGames::Pellmark::InitializationResult;
using CorvaneGames::QuellinModule::Quellin;

std::string ResultName(InitializationResult result) {
    return result == InitializationResult::Initialized ? "Initialized" : "FailedToInitialize";
}

}  // namespace

std::string SessionBotReport::ToText() const {
    return "ads: " + adsResult + "; banner shown " + std::to_string(bannersShown) + ", interstitials " +
           std::to_string(interstitialsShown) + ", rewarded videos " + std::to_string(rewardedWatched) +
           " watched / " + std::to_string(rewardedAborted) + " aborted, app-open " + std::to_string(appOpensShown);
}

// Subscribing comes before Play, which starts the ad module, so an ad shown during that start-up
// is already heard.
void SessionBot::Start() {
    Dravik::BannerShown().Subscribe({this, &SessionBot::OnBannerShown});
    Dravik::InterstitialShown().Subscribe({this, &SessionBot::OnInterstitialShown});
    Dravik::AppOpenShown().Subscribe({this, &SessionBot::OnAppOpenShown});
    subscribed_ = true;
    StartCoroutine(Play());
}

// The flag covers a component destroyed before Start ran. The pairs must match those given to
// Subscribe, or an event could still call into the destroyed object.
void SessionBot::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    Dravik::BannerShown().Unsubscribe({this, &SessionBot::OnBannerShown});
    Dravik::InterstitialShown().Unsubscribe({this, &SessionBot::OnInterstitialShown});
    Dravik::AppOpenShown().Unsubscribe({this, &SessionBot::OnAppOpenShown});
    subscribed_ = false;
}

void SessionBot::StartModules() {
    // The engine's online services first; a failure is logged and play goes on.
    Sdk::OnlineServices::Instance().Initialize([](bool success, const std::string& error) {
        if (!success) {
            Engine::Log::Warning("quiver: the online services did not start: " + error);
        }
    });
    // The Ready checks keep a module that is already running from being initialized a second time.
    // Both modules are asked to start before the ad module.
    if (!Quellin::Instance().Ready()) {
        Quellin::Instance().Initialize();
    }
    if (!Fendrel::Instance().Ready()) {
        Fendrel::Instance().Initialize();
    }
    Dravik::Instance().WhenReady([this](InitializationResult result) { report_.adsResult = ResultName(result); });
    report_.adsResult = "starting";
    try {
        Dravik::Instance().Initialize();
    } catch (const std::exception& e) {
        // The ad module throws after reporting failure when no mediation service is registered.
        Engine::Log::Error(std::string("quiver: the ad module did not start: ") + e.what());
    }
}

Engine::Routine SessionBot::Play() {
    StartModules();
    const double startedAt = Engine::Time::RealtimeSinceStartup();
    // "starting" serves as the marker for no answer yet; any other text ends the wait. The time
    // limit ends it too, so an ad module that never answers cannot hold the bot forever.
    auto adsSettled = [this, startedAt] {
        return report_.adsResult != "starting" || Engine::Time::RealtimeSinceStartup() - startedAt > kStepTimeoutSec;
    };
    co_await Engine::WaitUntil{adsSettled};
    // Giving up also sets finished_, so code that waits for the bot does not hang when there are
    // no ads.
    if (!Dravik::Instance().Ready()) {
        Engine::Log::Warning("quiver: the ad module is not ready (" + report_.adsResult + "); the bot shows no ads");
        finished_ = true;
        co_return;
    }

    // The waiting conditions capture this variable by reference. It lives in the coroutine's
    // frame, so it stays valid while Play is suspended, and it is reset before each wait to give
    // each step its own full time limit.
    double stepStart = Engine::Time::RealtimeSinceStartup();
    auto interstitialReady = [&stepStart] {
        return Dravik::IsInterstitialLoaded() || Engine::Time::RealtimeSinceStartup() - stepStart > kStepTimeoutSec;
    };
    // The wait also ends on the time limit, so the show call is made whether or not an ad has
    // loaded. The same holds for the two steps below.
    co_await Engine::WaitUntil{interstitialReady};
    Dravik::ShowInterstitial("VictoryScreenIntersShow");
    co_await Engine::WaitForSecondsRealtime{1.0};

    stepStart = Engine::Time::RealtimeSinceStartup();
    auto rewardedReady = [&stepStart] {
        return Dravik::IsRewardedVideoLoaded() || Engine::Time::RealtimeSinceStartup() - stepStart > kStepTimeoutSec;
    };
    co_await Engine::WaitUntil{rewardedReady};
    // The first callback counts a watched video, the second an aborted one. Both capture this
    // component and update its report directly.
    Dravik::ShowRewardedVideo([this] { ++report_.rewardedWatched; }, [this] { ++report_.rewardedAborted; },
                              "GetMoreCoinsRewardShow");
    co_await Engine::WaitForSecondsRealtime{1.0};

    // The app-open ad is requested explicitly here; for the other two kinds, Play only waits for a
    // load.
    Dravik::LoadAppOpen();
    stepStart = Engine::Time::RealtimeSinceStartup();
    auto appOpenReady = [&stepStart] {
        return Dravik::IsAppOpenLoaded() || Engine::Time::RealtimeSinceStartup() - stepStart > kStepTimeoutSec;
    };
    co_await Engine::WaitUntil{appOpenReady};
    Dravik::ShowAppOpen("AppResume");
    // Set as soon as the show call returns, without waiting for the ad to close.
    finished_ = true;
}

}  // namespace App
