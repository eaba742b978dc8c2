#include "modules/ads/DravikConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "modules/remoteconfig/RemoteSettingTable.h"

namespace CorvaneGames::DravikModule {
namespace {

TEST(DravikConfigTest, TheShippedAssetHasTheClassDefaultsAndNoNoAdsItem) {
    Engine::RuntimeOptions options;
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    Engine::Runtime runtime(options);
    std::shared_ptr<DravikConfig> shipped = Engine::Resources::Load<DravikConfig>("Config/DravikConfig");
    ASSERT_NE(shipped, nullptr);
    const DravikConfig defaults;

    EXPECT_EQ(shipped->NoAdsItem(), nullptr);
    EXPECT_EQ(shipped->BannerReloadTryCount, defaults.BannerReloadTryCount);
    EXPECT_EQ(shipped->AppOpenReloadTryCount, 0);
    EXPECT_EQ(shipped->EcpmEventThresholds, (std::vector<int32_t>{100, 500, 1000}));
    EXPECT_TRUE(shipped->InternetRequired());
    EXPECT_EQ(QuellinModule::RemoteSettingTable::Of<DravikConfig>().FindField("NoAdsItem"), nullptr)
        << "the no-ads item is not a remote setting";
}

struct ClampCase {
    int32_t tryCount;
    int32_t delay;
    int32_t expectedTryCount;
    int32_t expectedDelay;
    size_t warnings;
};

TEST(DravikConfigTest, ReloadSettingsAreBroughtIntoTheirBounds) {
    for (const ClampCase& c :
         {ClampCase{5, 1, 5, 1, 0}, ClampCase{0, 0, 0, 0, 0}, ClampCase{-1, -30, 0, 0, 2},
          ClampCase{101, 3601, 100, 3600, 2}, ClampCase{INT32_MIN, INT32_MAX, 0, 3600, 2}}) {
        DravikConfig config;
        config.InterstitialReloadTryCount = c.tryCount;
        config.BannerReloadDelay = c.delay;
        EXPECT_EQ(config.ClampReloadSettings().size(), c.warnings) << c.tryCount << " " << c.delay;
        EXPECT_EQ(config.InterstitialReloadTryCount, c.expectedTryCount);
        EXPECT_EQ(config.BannerReloadDelay, c.expectedDelay);
    }
}

}  // namespace
}  // namespace CorvaneGames::DravikModule
