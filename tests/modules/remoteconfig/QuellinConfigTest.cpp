#include "modules/remoteconfig/QuellinConfig.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "modules/remoteconfig/QuellinTestFixture.h"
#include "modules/remoteconfig/RemoteProviderUtilities.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

TEST(QuellinConfigTest, BlankOrMissingProviderNamesMeanNoProvider) {
    QuellinConfig config;
    config.settingProviderMap = {{"a", "FirebaseRemoteConfigService"}, {"b", ""}, {"c", " \t"}};
    ASSERT_NE(config.ProviderFor("a"), nullptr);
    EXPECT_EQ(*config.ProviderFor("a"), "FirebaseRemoteConfigService");
    EXPECT_EQ(config.ProviderFor("b"), nullptr);
    EXPECT_EQ(config.ProviderFor("c"), nullptr);
    EXPECT_EQ(config.ProviderFor("d"), nullptr);
    EXPECT_TRUE(config.InternetRequired());
    EXPECT_EQ(config.defaultProvider, "FirebaseRemoteConfigService");
}

class QuellinConfigAssetTest : public QuellinTestFixture {};

TEST_F(QuellinConfigAssetTest, MissingListedConfigurationsAreTrimmed) {
    WriteAsset("Config/QuellinConfig", R"({"type": "QuellinConfig", "fields": {"LogFlags": "Warning",
               "ConfigLists": ["Config/TestRemoteConfig", "Config/Gone"]}})");
    Engine::AssetRegistry::Register<TestRemoteConfig>();  // files can name it before anyone loaded one
    Launch();
    QuellinConfig* config = Quellin::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->LogFlags(), Utilities::LogFlags::Warning);
    ASSERT_EQ(config->ConfigLists.size(), 2u);
    config->TrimConfigLists();
    ASSERT_EQ(config->ConfigLists.size(), 1u);
    EXPECT_EQ(config->ConfigLists[0]->ResourcePath(), "Config/TestRemoteConfig");
}

TEST_F(QuellinConfigAssetTest, TheAuthoringToolSetsProviderEntries) {
    Launch();
    EXPECT_TRUE(RemoteProviderUtilities::UpdateRemoteVariable("count", "AdmostRemoteConfigService"));
    ASSERT_NE(Quellin::Config()->ProviderFor("count"), nullptr);
    EXPECT_EQ(*Quellin::Config()->ProviderFor("count"), "AdmostRemoteConfigService");
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
