#include "modules/ads/simulated/DummyMediationServiceConfig.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::DravikModule::Services::Dummy {
namespace {

[[maybe_unused]] const bool kRegistered =
    (Engine::AssetRegistry::Register<DummyMediationServiceConfig>(), true);

void RefuseNegative(int32_t& delay, const char* fieldName, std::vector<std::string>& errors) {
    if (delay >= 0)
        return;
    errors.push_back(std::string(fieldName) + " " + std::to_string(delay) + " is negative. Using 0.");
    delay = 0;
}

}  // namespace

std::vector<std::string> DummyMediationServiceConfig::RefuseNegativeDelays() {
    std::vector<std::string> errors;
    RefuseNegative(LoadBannerDelay, "LoadBannerDelay", errors);
    RefuseNegative(LoadInterstitialDelay, "LoadInterstitialDelay", errors);
    RefuseNegative(LoadRewardedVideoDelay, "LoadRewardedVideoDelay", errors);
    RefuseNegative(LoadAppOpenDelay, "LoadAppOpenDelay", errors);
    return errors;
}

void DummyMediationServiceConfig::DescribeFields(Engine::FieldTableBuilder<DummyMediationServiceConfig>& t) {
    t.Field("ApplicationID", &DummyMediationServiceConfig::applicationID);
    t.Field("BannerID", &DummyMediationServiceConfig::bannerID);
    t.Field("InterstitialID", &DummyMediationServiceConfig::interstitialID);
    t.Field("RewardedVideoID", &DummyMediationServiceConfig::rewardedVideoID);
    t.Field("AppOpenID", &DummyMediationServiceConfig::appOpenID);
    t.Field("IsChildApp", &DummyMediationServiceConfig::isChildApp);
    t.Field("InitializeSuccessfully", &DummyMediationServiceConfig::InitializeSuccessfully);
    t.Field("LoadBannerSuccessfully", &DummyMediationServiceConfig::LoadBannerSuccessfully);
    t.Field("LoadInterstitialSuccessfully", &DummyMediationServiceConfig::LoadInterstitialSuccessfully);
    t.Field("LoadRewardedVideoSuccessfully", &DummyMediationServiceConfig::LoadRewardedVideoSuccessfully);
    t.Field("LoadAppOpenSuccessfully", &DummyMediationServiceConfig::LoadAppOpenSuccessfully);
    t.Field("ShowBannerSuccessfully", &DummyMediationServiceConfig::ShowBannerSuccessfully);
    t.Field("ShowInterstitialSuccessfully", &DummyMediationServiceConfig::ShowInterstitialSuccessfully);
    t.Field("ShowRewardedVideoSuccessfully", &DummyMediationServiceConfig::ShowRewardedVideoSuccessfully);
    t.Field("ShowAppOpenSuccessfully", &DummyMediationServiceConfig::ShowAppOpenSuccessfully);
    t.Field("GiveRewardAfterRewardedVideo", &DummyMediationServiceConfig::GiveRewardAfterRewardedVideo);
    t.Field("LoadBannerDelay", &DummyMediationServiceConfig::LoadBannerDelay);
    t.Field("LoadInterstitialDelay", &DummyMediationServiceConfig::LoadInterstitialDelay);
    t.Field("LoadRewardedVideoDelay", &DummyMediationServiceConfig::LoadRewardedVideoDelay);
    t.Field("LoadAppOpenDelay", &DummyMediationServiceConfig::LoadAppOpenDelay);
}

}  // namespace CorvaneGames::DravikModule::Services::Dummy
