#include "app/LoadTimeRegistrations.h"

#include "framework/inventory/Fendrel.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "game/flow/ManualRemoteConfigSettings.h"
#include "modules/ads/Dravik.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/admost/AdmostAnalyticsService.h"
#include "modules/analytics/engine/EngineAnalyticsService.h"
#include "modules/analytics/null/NullGameAnalyticsService.h"
#include "modules/ads/simulated/SimulatedMediation.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/vibration/Vibrator.h"

namespace App {

void RegisterLoadTimeEntries() {
    using CorvaneGames::Pellmark::LoadTimeEntries;
    LoadTimeEntries::RegisterFrameworkEntries();
    // Before the first scene: the item list (with the inventory's entry), then the modules.
    CorvaneGames::Pellmark::Fendrel::RegisterLoadTimeEntries();
    // The headless session plays on the simulated ad network (it registers as the ad module's service).
    CorvaneGames::DravikModule::Services::Dummy::RegisterSimulatedMediation();
    CorvaneGames::DravikModule::Dravik::RegisterLoadTimeEntries();
    CorvaneGames::BriskoModule::Brisko::RegisterLoadTimeEntries();
    CorvaneGames::BriskoModule::Services::EngineAnalytics::EngineAnalyticsService::RegisterLoadTimeEntries();
    CorvaneGames::BriskoModule::Services::Admost::AdmostAnalyticsService::RegisterLoadTimeEntries();
    CorvaneGames::BriskoModule::Services::GameAnalytics::NullGameAnalyticsService::RegisterLoadTimeEntries();
    CorvaneGames::VibrationModule::Vibrator::RegisterLoadTimeEntries();
    ManualRemoteConfigSettings::RegisterLoadTimeEntries();
    // After the first scene.
    CorvaneGames::QuellinModule::Quellin::RegisterLoadTimeEntries();
}

}  // namespace App
