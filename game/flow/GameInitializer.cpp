/*
 * Runs the loading scene as a chain of callbacks: Start asks for consent, the consent answer
 * brings up the other modules, and the ad module's answer starts the bar whose completion loads
 * the main scene. Awake starts the online services beside that chain, which does not wait for
 * them. Callbacks that need the component or the bar reach it through a handle, so a late answer
 * finds nothing to act on once its target is gone. Inject is static and needs no component
 * instance.
 */
#include "game/flow/GameInitializer.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/TimeoutManager.h"
#include "game/flow/services/ManualRemoteConfigSettings.h"
#include "game/flow/services/NotificationManager.h"
#include "game/flow/services/Utilities.h"
#include "modules/ads/Dravik.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/remoteconfig/Quellin.h"
#include "sdk/analytics/OnlineServices.h"

namespace Controller {
namespace {

// The comma operator runs the registration during static initialization and then yields true; the
// constant exists for that side effect.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<GameInitializer>(), true);

namespace Pellmark = CorvaneGames::Pellmark;
using CorvaneGames::Pellmark::InitializationCallback;
using CorvaneGames::Pellmark::InitializationResult;

// A start-up waiter that reaches the initializer only while it lives (the loading scene may be gone).
InitializationCallback Waiter(GameInitializer* initializer, void (GameInitializer::*step)(InitializationResult)) {
    Engine::Handle<GameInitializer> handle(initializer);
    return InitializationCallback(initializer, [handle, step](InitializationResult result) {
        if (GameInitializer* alive = handle.Get())
            (alive->*step)(result);
    });
}

// The time-out window of the online services' start.
const std::string kOnlineServicesContext = "OnlineServices";

}  // namespace

void GameInitializer::DescribeFields(Engine::FieldTableBuilder<GameInitializer>& t) {
    t.Field("loading", &GameInitializer::loading);
}

void GameInitializer::Inject() {
    auto settings = Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath);
    if (settings == nullptr) {
        Engine::Log::Error(std::string("GameInitializer: ") + ManualRemoteConfigSettings::kResourcePath +
                           " is missing; the game's remote switches keep their defaults");
        return;
    }
    CorvaneGames::QuellinModule::Quellin::RegisterConfig(settings);
}

void GameInitializer::Awake() {
    // Nothing waits for the online services; an answer that has not come within the shared time-out is
    // logged as a failure (the answer is still taken when it comes).
    auto answered = std::make_shared<bool>(false);
    Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance();
    using TimeoutCallback = Pellmark::TimeoutManager::TimeoutCallback;
    // The flag's address is the listener's identity: the stop call below passes an empty callback
    // built with the same address. The captured shared pointer keeps that address from being
    // reused while the listener may still be called.
    const TimeoutCallback onTimeout(answered.get(), [answered] {
        if (Pellmark::TimeoutManager* manager = Pellmark::TimeoutManager::Instance())
            manager->StopListeningForTimeout(kOnlineServicesContext, TimeoutCallback(answered.get(), [] {}));
        if (!*answered) {
            Engine::Log::Error(Engine::Format(
                "GameInitializer: the online services did not answer within {0} s; the game goes on without them",
                Pellmark::TimeoutManager::DefaultTimeout));
        }
    });
    if (timeouts != nullptr) {
        timeouts->CreateContext(kOnlineServicesContext, Pellmark::TimeoutManager::DefaultTimeout);
        timeouts->StartListeningForTimeout(kOnlineServicesContext, onTimeout);
    }
    try {
        Sdk::OnlineServices::Instance().Initialize([answered](bool success, const std::string& error) {
            *answered = true;
            // The flag is already set here, so a failed start counts as an answer and the time-out
            // does not log a second error; the catch below does the same.
            if (!success)
                Engine::Log::Error("GameInitializer: the online services did not start: " + error);
        });
    } catch (const std::exception& exception) {
        *answered = true;
        Engine::Log::Error(std::string("GameInitializer: the online services did not start: ") +
                           exception.what());
    }
}

void GameInitializer::Start() {
    Initialize();
}

void GameInitializer::Initialize() {
    using CorvaneGames::DataUsageConsent::DataUsageConsentManager;
    DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
    consent.Initialize();
    consent.WhenReady(Waiter(this, &GameInitializer::OnConsentAnswered));
}

void GameInitializer::OnConsentAnswered(InitializationResult /*result*/) {
    // A repeated answer stops here; otherwise it would start the ad module again and queue another
    // waiter.
    if (consentAnswered_)
        return;
    consentAnswered_ = true;

    auto& quellin = CorvaneGames::QuellinModule::Quellin::Instance();
    if (!quellin.Ready())
        quellin.Initialize();
    auto& fendrel = CorvaneGames::Pellmark::Fendrel::Instance();
    if (!fendrel.Ready())
        fendrel.Initialize();

    auto& dravik = CorvaneGames::DravikModule::Dravik::Instance();
    // The try covers only the start, so the waiter below is registered even after a throw.
    // OnAdsAnswered is the one step that leads on to the main scene, so without the waiter the
    // chain would end on the loading screen.
    try {
        dravik.Initialize();
    } catch (const std::exception& exception) {
        // The module has recorded its failed start before throwing; the game goes on.
        Engine::Log::Error(std::string("GameInitializer: the ad module did not start: ") + exception.what());
    }
    dravik.WhenReady(Waiter(this, &GameInitializer::OnAdsAnswered));
}

void GameInitializer::OnAdsAnswered(InitializationResult /*result*/) {
    // A second answer would otherwise schedule the notification again and load the main scene
    // twice.
    if (adsAnswered_)
        return;
    adsAnswered_ = true;

    if (Managers::NotificationManager* notifications = Managers::NotificationManager::Instance())
        notifications->ScheduleFreeSpinNotification();
    Utilities::Utilities::Print(*this, "Entering Game...");

    // Captures nothing, so the tween can call it after this component is destroyed.
    auto loadMainScene = [] { Engine::SceneManager::LoadSceneAsync(kMainScene); };
    Engine::UI::Slider* bar = loading.Get();
    if (bar == nullptr) {
        Engine::Log::Error("GameInitializer: no loading bar; the main scene loads at once");
        loadMainScene();
        return;
    }
    Engine::Handle<Engine::UI::Slider> barHandle(bar);
    // The tween runs from the bar's current value to 100 in 5 s. If the bar disappears meanwhile,
    // the getter reports the end value and the setter does nothing.
    Engine::Tweens::To(
        [barHandle] { return barHandle ? barHandle->value() : kLoadingBarEnd; },
        [barHandle](float value) {
            if (Engine::UI::Slider* slider = barHandle.Get())
                slider->SetValue(value);
        },
        kLoadingBarEnd, kLoadingBarSec)
        .SetTarget(bar)
        .OnComplete(loadMainScene);
}

}  // namespace Controller
