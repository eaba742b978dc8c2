// Every remote key of the product's configurations: its field, type, default, parser and default flag, and
// the shipped assets that carry them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/gameutilities/GameConfig.h"
#include "modules/ads/DravikConfig.h"
#include "modules/analytics/BriskoConfig.h"
#include "modules/analytics/adjust/AdjustAnalyticsServiceConfig.h"
#include "modules/notifications/NulvarConfig.h"
#include "modules/remoteconfig/QuellinConfig.h"
#include "modules/remoteconfig/QuellinUtility.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"
#include "modules/update/GriskConfig.h"

namespace CorvaneGames::QuellinModule {
namespace {

using Engine::FieldKind;

struct KeyRow {
    std::string key;
    std::string field;
    FieldKind kind;
    RemoteValue defaultValue;  // a new configuration's value, in kept form
    Parser parser = Parser::None;
    bool useAsDefault = false;
};

template <class T>
void ExpectKeys(const std::vector<KeyRow>& rows) {
    const T config{};
    const RemoteSettingTable& table = RemoteSettingTable::Of<T>();
    ASSERT_EQ(table.Count(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const RemoteSettingInfo& setting = table.Settings()[i];
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(setting.Key(), rows[i].key);
        EXPECT_EQ(setting.FieldName(), rows[i].field);
        EXPECT_EQ(setting.Kind(), rows[i].kind);
        EXPECT_EQ(setting.ParserType(), rows[i].parser);
        EXPECT_EQ(setting.UseAsDefault(), rows[i].useAsDefault);
        EXPECT_EQ(QuellinUtility::ExtractValue(&config, setting, setting.ParserType()), rows[i].defaultValue);
        // Assets and debug pages name the field as the remote table does.
        EXPECT_NE(Engine::FieldTable::Of<T>().Find(setting.FieldName()), nullptr);
    }
}

const RemoteValue kError = int32_t{8};  // LogFlags::Error, kept as its int32

TEST(RemoteKeyTableTest, DravikConfig) {
    const RemoteValue five = int32_t{5};
    const RemoteValue one = int32_t{1};
    const RemoteValue zero = int32_t{0};
    ExpectKeys<DravikModule::DravikConfig>({
        {"adsEnabled", "Enabled", FieldKind::Bool, true},
        {"adsLogFlags", "LogFlags", FieldKind::Enum, kError},
        {"bannerReloadTryCount", "BannerReloadTryCount", FieldKind::Int32, five},
        {"interstitialReloadTryCount", "InterstitialReloadTryCount", FieldKind::Int32, five},
        {"rewardedVideoReloadTryCount", "RewardedVideoReloadTryCount", FieldKind::Int32, five},
        {"appOpenReloadTryCount", "AppOpenReloadTryCount", FieldKind::Int32, zero},
        {"bannerReloadDelay", "BannerReloadDelay", FieldKind::Int32, one},
        {"interstitialReloadDelay", "InterstitialReloadDelay", FieldKind::Int32, one},
        {"rewardedVideoReloadDelay", "RewardedVideoReloadDelay", FieldKind::Int32, one},
        {"appOpenReloadDelay", "AppOpenReloadDelay", FieldKind::Int32, one},
        {"autoLoadBannerAfterInit", "AutoLoadBannerAfterInit", FieldKind::Bool, true},
        {"autoLoadInterstitialAfterInit", "AutoLoadInterstitialAfterInit", FieldKind::Bool, true},
        {"autoLoadRewardedVideoAfterInit", "AutoLoadRewardedVideoAfterInit", FieldKind::Bool, true},
        {"autoLoadAppOpenAfterInit", "AutoLoadAppOpenAfterInit", FieldKind::Bool, false},
        {"autoShowBannerAfterLoad", "AutoShowBannerAfterLoad", FieldKind::Bool, true},
        {"autoLoadInterstitialAfterClose", "AutoLoadInterstitialAfterClose", FieldKind::Bool, true},
        {"autoLoadRewardedVideoAfterClose", "AutoLoadRewardedVideoAfterClose", FieldKind::Bool, true},
        {"autoLoadAppOpenAfterClose", "AutoLoadAppOpenAfterClose", FieldKind::Bool, true},
        {"firstInterstitialShowCap", "FirstInterstitialShowCap", FieldKind::Int32, zero},
        {"interstitialShowCap", "InterstitialShowCap", FieldKind::Int32, zero},
        {"firstAppOpenShowCap", "FirstAppOpenShowCap", FieldKind::Int32, zero},
        {"appOpenShowCap", "AppOpenShowCap", FieldKind::Int32, zero},
        {"ecpmThresholds", "EcpmEventThresholds", FieldKind::List, "[100,500,1000]", Parser::JSON},
        {"cumulativeEcpmEvents", "CumulativeEcpmEvents", FieldKind::Bool, true},
        {"maxEcpmThreshold", "MaxEcpmThreshold", FieldKind::Int32, int32_t{2500}},
        {"sendEcpmEventsToAdjust", "SendEcpmEventsToAdjust", FieldKind::Bool, true},
        {"sendAdRevenueEventsToAdjust", "SendAdRevenueEventsToAdjust", FieldKind::Bool, false},
        {"sendEcpmEventsToFirebase", "SendEcpmEventsToFirebase", FieldKind::Bool, true},
        {"sendAdRevenueEventsToFirebase", "SendAdRevenueEventsToFirebase", FieldKind::Bool, true},
        {"openMediationDebuggerOnTestDevices", "OpenMediationDebuggerOnTestDevices", FieldKind::Bool, false},
        {"adsTestDevices", "TestDeviceIds", FieldKind::List, "[]", Parser::JSON},
    });
}

TEST(RemoteKeyTableTest, GameConfig) {
    ExpectKeys<Pellmark::GameUtilities::GameConfig>({
        {"gameLogFlags", "_logFlags", FieldKind::Enum, kError},
        {"gameSceneId", "sceneId", FieldKind::Int32, int32_t{1}},
        {"openDebugMenuOnTestDevices", "OpenDebugMenuOnTestDevices", FieldKind::Bool, false},
        {"gameTestDeviceIds", "TestDeviceIds", FieldKind::List, "[]", Parser::JSON},
    });
    EXPECT_TRUE(Pellmark::GameUtilities::GameConfig{}.OverrideLogFlagsToAllOnDebugMode);
}

TEST(RemoteKeyTableTest, BriskoConfig) {
    ExpectKeys<BriskoModule::BriskoConfig>({
        {"analyticsEnabled", "Enabled", FieldKind::Bool, true},
        {"analyticsLogFlags", "LogFlags", FieldKind::Enum, kError},
    });
}

TEST(RemoteKeyTableTest, AdjustAnalyticsServiceConfig) {
    ExpectKeys<BriskoModule::Services::Adjust::AdjustAnalyticsServiceConfig>({
        {"adjustAndroidToken", "androidAppToken", FieldKind::String, "", Parser::None, true},
        {"adjustIosToken", "iosAppToken", FieldKind::String, "", Parser::None, true},
        {"adjustDeeplink", "deeplink", FieldKind::Bool, false, Parser::None, true},
        {"adjustLogLevel", "AdjustLogLevel", FieldKind::Enum, int32_t{7}, Parser::None, true},  // Suppress
    });
}

TEST(RemoteKeyTableTest, NulvarConfig) {
    ExpectKeys<NulvarModule::NulvarConfig>({
        {"notificationsEnabled", "Enabled", FieldKind::Bool, true, Parser::None, true},
        {"notificationsLogFlags", "LogFlags", FieldKind::Enum, kError, Parser::None, true},
        {"notificationTimeRangeStart", "timeRangeStart", FieldKind::Float, 7.0f, Parser::None, true},
        {"notificationTimeRangeEnd", "timeRangeEnd", FieldKind::Float, 21.0f, Parser::None, true},
    });
}

TEST(RemoteKeyTableTest, GriskConfig) {
    ExpectKeys<GriskModule::GriskConfig>({
        {"griskEnabled", "Enabled", FieldKind::Bool, true, Parser::None, true},
        {"griskLogFlags", "LogFlags", FieldKind::Enum, kError, Parser::None, true},
        {"forceUpdate", "forceUpdate", FieldKind::Bool, false, Parser::None, true},
        {"minimumVersion", "minimumVersion", FieldKind::String, "", Parser::None, true},
    });
}

// The game's own settings asset lives in the game layer; its two keys are checked in its shipped file.
const std::vector<std::string> kGameSettingKeys = {"showStartMenu", "showMap"};

template <class T>
void CollectKeys(std::vector<std::string>& keys) {
    for (const RemoteSettingInfo& setting : RemoteSettingTable::Of<T>().Settings())
        keys.push_back(setting.Key());
}

std::vector<std::string> ProductKeys() {
    std::vector<std::string> keys = kGameSettingKeys;
    CollectKeys<DravikModule::DravikConfig>(keys);
    CollectKeys<Pellmark::GameUtilities::GameConfig>(keys);
    CollectKeys<BriskoModule::BriskoConfig>(keys);
    CollectKeys<BriskoModule::Services::Adjust::AdjustAnalyticsServiceConfig>(keys);
    CollectKeys<NulvarModule::NulvarConfig>(keys);
    CollectKeys<GriskModule::GriskConfig>(keys);
    return keys;
}

TEST(RemoteKeyTableTest, KeysAreDistinctAcrossTheProduct) {
    const std::vector<std::string> keys = ProductKeys();
    EXPECT_EQ(keys.size(), 51u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

// The shipped assets load as their types, hold the new configurations' values for the keys, and the
// shipped provider map names a provider for every key.
class ShippedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        dataPath_ =
            std::filesystem::temp_directory_path() / ("quiver-quellin-shipped-" + std::to_string(::getpid()));
        options.dataPath = dataPath_.string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        runtime_.reset();
        std::filesystem::remove_all(dataPath_);
    }

    template <class T>
    void ExpectShippedDefaults() {
        std::shared_ptr<T> shipped = Engine::Resources::Load<T>("Config/" + std::string(T::kTypeName));
        ASSERT_NE(shipped, nullptr) << T::kTypeName;
        const T fresh{};
        for (const RemoteSettingInfo& setting : RemoteSettingTable::Of<T>().Settings()) {
            EXPECT_EQ(QuellinUtility::ExtractValue(shipped.get(), setting, setting.ParserType()),
                      QuellinUtility::ExtractValue(&fresh, setting, setting.ParserType()))
                << T::kTypeName << "." << setting.FieldName();
        }
    }

    Engine::LogCapture capture_;
    std::filesystem::path dataPath_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(ShippedAssetsTest, ConfigurationsCarryTheirKeysWithTheirDefaults) {
    ExpectShippedDefaults<DravikModule::DravikConfig>();
    ExpectShippedDefaults<Pellmark::GameUtilities::GameConfig>();
    ExpectShippedDefaults<BriskoModule::BriskoConfig>();
    ExpectShippedDefaults<BriskoModule::Services::Adjust::AdjustAnalyticsServiceConfig>();
    ExpectShippedDefaults<NulvarModule::NulvarConfig>();
    ExpectShippedDefaults<GriskModule::GriskConfig>();
    EXPECT_TRUE(capture_.Texts(Engine::LogLevel::Error).empty());

    nlohmann::json settings = nlohmann::json::parse(
        std::ifstream(std::string(QUIVER_SOURCE_DIR) + "/assets/Config/ManualRemoteConfigSettings.json"));
    EXPECT_EQ(settings["type"], "ManualRemoteConfigSettings");
    for (const std::string& key : kGameSettingKeys)
        EXPECT_TRUE(settings["fields"][key].is_boolean()) << key;
}

TEST_F(ShippedAssetsTest, TheProviderMapServesEveryKey) {
    std::shared_ptr<QuellinConfig> config = Engine::Resources::Load<QuellinConfig>("Config/QuellinConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Enabled());
    EXPECT_FALSE(config->AutoInitialize);  // the game's initializer starts it after consent
    const std::set<std::string> providers = {"FirebaseRemoteConfigService", "AdmostRemoteConfigService"};
    for (const std::string& key : ProductKeys()) {
        const std::string* provider = config->ProviderFor(key);
        ASSERT_NE(provider, nullptr) << key;
        EXPECT_EQ(providers.count(*provider), 1u) << key << ": " << *provider;
    }
    EXPECT_EQ(config->settingProviderMap.size(), ProductKeys().size());
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule
