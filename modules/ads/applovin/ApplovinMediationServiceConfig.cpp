/*
 * Makes the configuration asset type known to the engine's asset registry and pairs each of its
 * members with the name it has in the field table.
 */
#include "modules/ads/applovin/ApplovinMediationServiceConfig.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::DravikModule::Services::Applovin {
namespace {

// Nothing reads this constant; initialising it is what runs Register. The comma operator drops the
// call's result and yields true.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<ApplovinMediationServiceConfig>(), true);

}  // namespace

// The name strings are separate from the member pointers, so renaming a member leaves its name in
// the table as it was.
void ApplovinMediationServiceConfig::DescribeFields(Engine::FieldTableBuilder<ApplovinMediationServiceConfig>& t) {
    t.Field("_maxSdkKey", &ApplovinMediationServiceConfig::_maxSdkKey);
    t.Field("_androidBannerAdUnitID", &ApplovinMediationServiceConfig::_androidBannerAdUnitID);
    t.Field("_androidInterstitialAdUnitID", &ApplovinMediationServiceConfig::_androidInterstitialAdUnitID);
    t.Field("_androidRewardedVideoAdUnitID", &ApplovinMediationServiceConfig::_androidRewardedVideoAdUnitID);
    t.Field("_androidAppOpenAdUnitID", &ApplovinMediationServiceConfig::_androidAppOpenAdUnitID);
    t.Field("_isForChildren", &ApplovinMediationServiceConfig::_isForChildren);
    t.Field("MuteAudio", &ApplovinMediationServiceConfig::MuteAudio);
    t.Field("VerboseLogging", &ApplovinMediationServiceConfig::VerboseLogging);
    t.Field("AdaptiveBanner", &ApplovinMediationServiceConfig::AdaptiveBanner);
    t.Field("BannerBackgroundColor", &ApplovinMediationServiceConfig::BannerBackgroundColor);
    t.Field("SetAdjustIdAsUserId", &ApplovinMediationServiceConfig::SetAdjustIdAsUserId);
}

}  // namespace CorvaneGames::DravikModule::Services::Applovin
