/*
 * Loads the settings asset that holds the game's two remote switches and hands it to Quellin.
 * RegisterLoadTimeEntries only passes in a callback; the asset is loaded when the BeforeFirstScene
 * stage runs it.
 */
#include "game/flow/ManualRemoteConfigSettings.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/remoteconfig/Quellin.h"

namespace {

void RegisterWithQuellin() {
    auto settings = Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath);
    if (!settings) {
        // A missing asset costs one error line and nothing else: no config is registered and
        // start-up goes on.
        Engine::Log::Error(std::string("ManualRemoteConfigSettings: ") + ManualRemoteConfigSettings::kResourcePath +
                           " is missing; the game's remote switches keep their defaults");
        return;
    }
    CorvaneGames::QuellinModule::Quellin::RegisterConfig(settings);
}

}  // namespace

void ManualRemoteConfigSettings::RegisterLoadTimeEntries() {
    using CorvaneGames::Pellmark::LoadTimeEntries;
    LoadTimeEntries::Register(CorvaneGames::Pellmark::LoadStage::BeforeFirstScene, "ManualRemoteConfigSettings",
                              &RegisterWithQuellin, CorvaneGames::Pellmark::LoadOrder::kGameSettings);
}

void ManualRemoteConfigSettings::DescribeFields(Engine::FieldTableBuilder<ManualRemoteConfigSettings>& t) {
    t.Field("showStartMenu", &ManualRemoteConfigSettings::showStartMenu);
    t.Field("showMap", &ManualRemoteConfigSettings::showMap);
}

// The remote keys are spelled like the field names in DescribeFields, but they are separate
// strings, so renaming a field in one table leaves the other as it was.
void ManualRemoteConfigSettings::DescribeRemoteSettings(
    CorvaneGames::QuellinModule::RemoteSettingTableBuilder<ManualRemoteConfigSettings>& t) {
    t.Setting({"showStartMenu"}, "showStartMenu", &ManualRemoteConfigSettings::showStartMenu);
    t.Setting({"showMap"}, "showMap", &ManualRemoteConfigSettings::showMap);
}
