/*
 * Checks that two switches are exposed as remote settings and that the shipped assets agree with
 * them. The first test inspects the table of settings built from the type and needs no runtime.
 * The other two start a Runtime on the real assets folder, with a temporary data folder of their
 * own: one loads the settings and looks up a provider for each key, the other runs the game's
 * initializer and checks that it registered the asset.
 */
#include "game/flow/services/ManualRemoteConfigSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "game/flow/GameInitializer.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/QuellinConfig.h"
#include "modules/remoteconfig/RemoteSettingTable.h"

namespace {

using CorvaneGames::QuellinModule::Parser;
using CorvaneGames::QuellinModule::RemoteSettingTable;
using CorvaneGames::QuellinModule::RemoteValue;

TEST(ManualRemoteConfigSettingsTest, BothSwitchesAreRemoteSettings) {
    const RemoteSettingTable& table = RemoteSettingTable::Of<ManualRemoteConfigSettings>();
    // A fatal check, because the loop below indexes two entries. It also makes a newly added
    // setting fail here until the test covers it.
    ASSERT_EQ(table.Count(), 2u);
    const ManualRemoteConfigSettings fresh;
    const char* keys[] = {"showStartMenu", "showMap"};
    for (size_t i = 0; i < 2; ++i) {
        const auto& setting = table.Settings()[i];
        EXPECT_EQ(setting.Key(), keys[i]);
        EXPECT_EQ(setting.FieldName(), keys[i]);
        EXPECT_EQ(setting.Kind(), Engine::FieldKind::Bool);
        EXPECT_EQ(setting.ParserType(), Parser::None);
        EXPECT_FALSE(setting.UseAsDefault());
        // The value is read from a fresh object through the table, which shows that both switches
        // are off by default.
        EXPECT_EQ(setting.GetValue(&fresh), RemoteValue(false));
    }
}

TEST(ManualRemoteConfigSettingsTest, TheShippedAssetLoadsAndItsKeysHaveAProvider) {
    // The process id in the folder name keeps test processes running at the same time from sharing
    // data.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quiver-manual-settings-" + std::to_string(::getpid()));
    {
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        options.dataPath = data.string();
        // The inner scope ends the runtime, and releases the loaded assets, before the data folder
        // is deleted.
        Engine::Runtime runtime(options);
        EXPECT_NE(
            Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath),
            nullptr);
        auto quellin =
            Engine::Resources::Load<CorvaneGames::QuellinModule::QuellinConfig>("Config/QuellinConfig");
        ASSERT_NE(quellin, nullptr);
        EXPECT_NE(quellin->ProviderFor("showStartMenu"), nullptr);
        EXPECT_NE(quellin->ProviderFor("showMap"), nullptr);
    }
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

TEST(ManualRemoteConfigSettingsTest, TheGameInitializersEntryRegistersTheShippedAsset) {
    using CorvaneGames::QuellinModule::Quellin;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quiver-manual-entry-" + std::to_string(::getpid()));
    {
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        options.dataPath = data.string();
        Engine::Runtime runtime(options);
        // Inject runs after the Runtime is created, since the asset it registers is loaded from
        // the folder named in the options.
        Controller::GameInitializer::Inject();
        auto settings =
            Engine::Resources::Load<ManualRemoteConfigSettings>(ManualRemoteConfigSettings::kResourcePath);
        ASSERT_NE(settings, nullptr);
        // Registration is asked for by pointer, so this relies on Load handing out the same
        // instance that Inject registered and not a fresh copy.
        EXPECT_TRUE(Quellin::IsRegistered(settings.get()));
    }
    std::filesystem::remove_all(data);
}

}  // namespace
