#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "modules/ads/IMediationServiceConfig.h"

namespace CorvaneGames::DravikModule::Services::Dummy {

// The simulated network's configuration, "Config/DummyMediationServiceConfig": whether each step succeeds
// and how long each load takes (whole seconds of real time). The ids are not read. Not a remote setting.
class DummyMediationServiceConfig : public Engine::Asset, public IMediationServiceConfig {
    ENGINE_ASSET(DummyMediationServiceConfig)

public:
    std::string applicationID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedVideoID;
    std::string appOpenID;
    bool isChildApp = false;

    bool InitializeSuccessfully = true;
    bool LoadBannerSuccessfully = true;
    bool LoadInterstitialSuccessfully = true;
    bool LoadRewardedVideoSuccessfully = true;
    bool LoadAppOpenSuccessfully = true;
    bool ShowBannerSuccessfully = true;
    bool ShowInterstitialSuccessfully = true;
    bool ShowRewardedVideoSuccessfully = true;
    bool ShowAppOpenSuccessfully = true;
    // What RewardedVideoClosed carries after a successful rewarded show.
    bool GiveRewardAfterRewardedVideo = true;
    int32_t LoadBannerDelay = 3;  // seconds
    int32_t LoadInterstitialDelay = 3;
    int32_t LoadRewardedVideoDelay = 3;
    int32_t LoadAppOpenDelay = 3;

    const std::string& ApplicationID() const override { return applicationID; }
    const std::string& BannerID() const override { return bannerID; }
    const std::string& InterstitialID() const override { return interstitialID; }
    const std::string& RewardedVideoID() const override { return rewardedVideoID; }
    const std::string& AppOpenID() const override { return appOpenID; }
    bool IsChildApp() const override { return isChildApp; }

    // Sets every negative delay to 0; returns one error text per delay it changed.
    std::vector<std::string> RefuseNegativeDelays();

    static void DescribeFields(Engine::FieldTableBuilder<DummyMediationServiceConfig>& t);
};

}  // namespace CorvaneGames::DravikModule::Services::Dummy
