/*
 * Checks the ad configuration as shipped, as bounded in memory and as loaded from a faulty asset.
 * ClampReloadSettings pulls try counts and delays into their ranges and returns one warning per
 * changed value. Loading an asset applies the same bounds and logs the warnings with the file and
 * field path.
 */
#include "modules/ads/DravikConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "modules/remoteconfig/RemoteSettingTable.h"

namespace CorvaneGames::DravikModule {
namespace {

TEST(DravikConfigTest, TheShippedAssetHasTheClassDefaultsAndNoNoAdsItem) {
    Engine::RuntimeOptions options;
    // Points at the source tree, so the asset under test is the one that ships and a changed value
    // there fails here.
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    Engine::Runtime runtime(options);
    std::shared_ptr<DravikConfig> shipped = Engine::Resources::Load<DravikConfig>("Config/DravikConfig");
    // Stops the test before the null pointer would be read.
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

// Two input values, what they become, and how many of them had to be changed.
struct ClampCase {
    int32_t tryCount;
    int32_t delay;
    int32_t expectedTryCount;
    int32_t expectedDelay;
    size_t warnings;
};

// Both ends are inclusive: 0 and 0 pass without a warning, while 101 becomes 100 and 3601 becomes
// 3600 with two warnings. The INT32 limits check that extreme values end at the bounds too.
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

TEST(DravikConfigTest, TheAssetBoundsNegativeReloadSettingsAndNamesEach) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dravik-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Config");
    const std::string file = (root / "Config/DravikConfig.json").string();
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before it is loaded.
    std::ofstream(file) << R"({"type": "DravikConfig", "fields": {"BannerReloadTryCount": -3,
        "InterstitialReloadDelay": -30, "RewardedVideoReloadDelay": 7200, "AppOpenReloadDelay": 2}})";
    Engine::RuntimeOptions options;
    options.assetsPath = root.string();
    Engine::Runtime runtime(options);
    // Must exist before the load, which is where the warnings are logged.
    Engine::LogCapture capture;
    std::shared_ptr<DravikConfig> config = Engine::Resources::Load<DravikConfig>("Config/DravikConfig");
    // Removed before the first assertion, so a failing test leaves no directory behind; the
    // configuration is already in memory.
    std::filesystem::remove_all(root);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->BannerReloadTryCount, 0);
    EXPECT_EQ(config->InterstitialReloadDelay, 0);
    EXPECT_EQ(config->RewardedVideoReloadDelay, DravikConfig::kMaxReloadDelaySec);
    EXPECT_EQ(config->AppOpenReloadDelay, 2);
    for (const std::string line :
         {": $.fields.BannerReloadTryCount: BannerReloadTryCount -3 is out of range 0..100. Using 0.",
          ": $.fields.InterstitialReloadDelay: InterstitialReloadDelay -30 is out of range 0..3600. Using 0.",
          ": $.fields.RewardedVideoReloadDelay: RewardedVideoReloadDelay 7200 is out of range 0..3600. Using 3600."})
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, file + line)) << line;
    // Three faulty fields give three lines; AppOpenReloadDelay with its valid 2 adds none.
    EXPECT_EQ(capture.Lines().size(), 3u);
    // Bounding again finds nothing to change, which shows that the loaded values were corrected
    // and not just reported.
    EXPECT_TRUE(config->ClampReloadSettings().empty());
}

}  // namespace
}  // namespace CorvaneGames::DravikModule
