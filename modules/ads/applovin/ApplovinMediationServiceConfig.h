#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/util/Color.h"
#include "modules/ads/IMediationServiceConfig.h"

namespace CorvaneGames::DravikModule::Services::Applovin {

// The AppLovin MAX adapter's configuration, "Config/ApplovinMediationServiceConfig": the SDK key, the ad
// unit ids and the SDK settings. It is registered with Quellin but has no remote settings.
class ApplovinMediationServiceConfig : public Engine::Asset, public IMediationServiceConfig {
    ENGINE_ASSET(ApplovinMediationServiceConfig)

public:
    std::string _maxSdkKey;
    std::string _androidBannerAdUnitID;
    std::string _androidInterstitialAdUnitID;
    std::string _androidRewardedVideoAdUnitID;
    std::string _androidAppOpenAdUnitID;
    // The app is directed at children: the SDK's age-restricted-user flag.
    bool _isForChildren = false;
    bool MuteAudio = true;
    bool VerboseLogging = false;
    bool AdaptiveBanner = true;
    Engine::Color BannerBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The SDK's user id is the Adjust device id.
    bool SetAdjustIdAsUserId = true;

    const std::string& ApplicationID() const override { return _maxSdkKey; }
    const std::string& BannerID() const override { return _androidBannerAdUnitID; }
    const std::string& InterstitialID() const override { return _androidInterstitialAdUnitID; }
    const std::string& RewardedVideoID() const override { return _androidRewardedVideoAdUnitID; }
    const std::string& AppOpenID() const override { return _androidAppOpenAdUnitID; }
    bool IsChildApp() const override { return _isForChildren; }

    static void DescribeFields(Engine::FieldTableBuilder<ApplovinMediationServiceConfig>& t);
};

}  // namespace CorvaneGames::DravikModule::Services::Applovin
