#include "app/LoadTimeRegistrations.h"

#include "framework/gameutilities/LevelTimeStatManager.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "game/flow/GameInitializer.h"
#include "modules/admost/QZAdmostBridge.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/applovin/ApplovinMediationService.h"
#include "modules/ads/simulated/SimulatedMediation.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/adjust/AdjustAnalyticsService.h"
#include "modules/analytics/admost/AdmostAnalyticsService.h"
#include "modules/analytics/engine/EngineAnalyticsService.h"
#include "modules/analytics/firebase/FirebaseAnalyticsService.h"
#include "modules/analytics/null/NullGameAnalyticsService.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/firebase/QZFirebaseBridge.h"
#include "modules/gameutilities/GameUtilitiesServices.h"
#include "modules/notifications/Nulvar.h"
#include "modules/privacy/PrivacyPolicy.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/admost/AdmostRemoteConfigService.h"
#include "modules/remoteconfig/firebase/FirebaseRemoteConfigService.h"
#include "modules/update/Grisk.h"
#include "modules/vibration/Vibrator.h"

namespace App {

void RegisterLoadTimeEntries() {
    using namespace CorvaneGames;
    using Pellmark::LoadTimeEntries;
    LoadTimeEntries::RegisterFrameworkEntries();
    // Before the first scene: the item list (with the inventory's entry), the level-timing tracker, then the
    // modules, their adapters and providers; every configuration that carries remote settings registers
    // with the remote-configuration module before it starts.
    Pellmark::Fendrel::RegisterLoadTimeEntries();
    Pellmark::GameUtilities::LevelTimeStatManager::RegisterLoadTimeEntries();
    Pellmark::GameUtilities::GameUtilitiesServices::RegisterLoadTimeEntries();
    // The headless session plays on the simulated ad network: it registers first, and the ad module keeps
    // the first service registered.
    DravikModule::Services::Dummy::RegisterSimulatedMediation();
    DravikModule::Services::Applovin::ApplovinMediationService::RegisterLoadTimeEntries();
    AdmostBridge::QZAdmostBridge::RegisterLoadTimeEntries();
    DravikModule::Dravik::RegisterLoadTimeEntries();
    BriskoModule::Brisko::RegisterLoadTimeEntries();
    BriskoModule::Services::EngineAnalytics::EngineAnalyticsService::RegisterLoadTimeEntries();
    BriskoModule::Services::Admost::AdmostAnalyticsService::RegisterLoadTimeEntries();
    BriskoModule::Services::GameAnalytics::NullGameAnalyticsService::RegisterLoadTimeEntries();
    BriskoModule::Services::Adjust::AdjustAnalyticsService::RegisterLoadTimeEntries();
    QuellinModule::Services::Firebase::FirebaseRemoteConfigService::RegisterLoadTimeEntries();
    QuellinModule::Services::Admost::AdmostRemoteConfigService::RegisterLoadTimeEntries();
    GriskModule::Grisk::RegisterLoadTimeEntries();
    NulvarModule::Nulvar::RegisterLoadTimeEntries();
    PrivacyPolicyPopup::PrivacyPolicy::RegisterLoadTimeEntries();
    VibrationModule::Vibrator::RegisterLoadTimeEntries();
    // The game's remote switches ("Config/ManualRemoteConfigSettings") join remote configuration before
    // it starts; the game's initializer owns that entry.
    LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "GameInitializer",
                              &Controller::GameInitializer::Inject, Pellmark::LoadOrder::kGameSettings);
    // After the first scene.
    BriskoModule::Services::Firebase::FirebaseAnalyticsService::RegisterLoadTimeEntries();
    FirebaseModule::QZFirebaseBridge::RegisterLoadTimeEntries();
    QuellinModule::Quellin::RegisterLoadTimeEntries();
    DataUsageConsent::DataUsageConsentManager::RegisterLoadTimeEntries();
}

}  // namespace App
