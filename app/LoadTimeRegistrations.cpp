#include "app/LoadTimeRegistrations.h"

#include "framework/inventory/Fendrel.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "game/flow/ManualRemoteConfigSettings.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/vibration/Vibrator.h"

namespace App {

void RegisterLoadTimeEntries() {
    using CorvaneGames::Pellmark::LoadTimeEntries;
    LoadTimeEntries::RegisterFrameworkEntries();
    // Before the first scene: the item list (with the inventory's entry), then the modules.
    CorvaneGames::Pellmark::Fendrel::RegisterLoadTimeEntries();
    CorvaneGames::VibrationModule::Vibrator::RegisterLoadTimeEntries();
    ManualRemoteConfigSettings::RegisterLoadTimeEntries();
    // After the first scene.
    CorvaneGames::QuellinModule::Quellin::RegisterLoadTimeEntries();
}

}  // namespace App
