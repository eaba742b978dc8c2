/*
 * Fills the ads configuration from two sources, an asset document and remote settings, and keeps
 * its reload values in range. One table of names, member pointers and upper limits drives both
 * bounding paths: the asset read clamps straight after the fields are filled, and
 * ClampReloadSettings does the same on demand for values that changed later. The two Describe
 * methods are plain lists that tie string names to members. The names in all three tables have to
 * agree, because warnings and remote rows refer to fields by them.
 */
#include "modules/ads/DravikConfig.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReadContext.h"

namespace CorvaneGames::DravikModule {
namespace {

// The comma expression runs Register for its effect and yields true, so registration happens
// during static initialisation, when this source file is part of the program. Nothing reads the
// constant, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<DravikConfig>(), true);

// One bounded integer setting. The member pointer names a field without an object, so a single
// static table serves every DravikConfig instance; the lower limit is 0 for all rows and is
// therefore not stored.
struct ReloadSetting {
    const char* name;
    int32_t DravikConfig::*field;
    int32_t maximum;
};

// Retry counts and delays in seconds have separate maxima. Each name doubles as the key under
// "fields" where a warning is placed, so it must equal the string given in DescribeFields. A new
// reload setting needs a row here too, otherwise neither clamping loop touches it.
constexpr ReloadSetting kReloadSettings[] = {
    {"BannerReloadTryCount", &DravikConfig::BannerReloadTryCount, DravikConfig::kMaxReloadTryCount},
    {"InterstitialReloadTryCount", &DravikConfig::InterstitialReloadTryCount, DravikConfig::kMaxReloadTryCount},
    {"RewardedVideoReloadTryCount", &DravikConfig::RewardedVideoReloadTryCount, DravikConfig::kMaxReloadTryCount},
    {"AppOpenReloadTryCount", &DravikConfig::AppOpenReloadTryCount, DravikConfig::kMaxReloadTryCount},
    {"BannerReloadDelay", &DravikConfig::BannerReloadDelay, DravikConfig::kMaxReloadDelaySec},
    {"InterstitialReloadDelay", &DravikConfig::InterstitialReloadDelay, DravikConfig::kMaxReloadDelaySec},
    {"RewardedVideoReloadDelay", &DravikConfig::RewardedVideoReloadDelay, DravikConfig::kMaxReloadDelaySec},
    {"AppOpenReloadDelay", &DravikConfig::AppOpenReloadDelay, DravikConfig::kMaxReloadDelaySec},
};

// Brings one setting into 0..maximum; the warning text when it changed, else empty.
std::string Clamp(int32_t& value, int32_t maximum, const char* fieldName) {
    // std::clamp requires the lower bound not to exceed the upper one, so a table maximum must
    // never be negative. With a maximum of 10, for example, -3 becomes 0, 25 becomes 10, and 0 and
    // 10 themselves pass unchanged.
    const int32_t clamped = std::clamp(value, 0, maximum);
    if (clamped == value)
        return {};
    // Built before the assignment below, since the text quotes the rejected value as well as the
    // one that replaces it.
    std::string warning = std::string(fieldName) + " " + std::to_string(value) + " is out of range 0.." +
                          std::to_string(maximum) + ". Using " + std::to_string(clamped) + ".";
    value = clamped;
    return warning;
}

}  // namespace

// Corrects the fields in place and returns one text per changed field, in table order. It logs
// nothing itself, so reporting is up to the caller. The fields stay corrected even if the result
// is dropped, and a second call in a row returns an empty list.
std::vector<std::string> DravikConfig::ClampReloadSettings() {
    std::vector<std::string> warnings;
    for (const ReloadSetting& setting : kReloadSettings) {
        // The dot binds tighter than ->*, so this reads the member pointer from the row first and
        // then applies it to this object, giving Clamp a reference to the real field.
        std::string warning = Clamp(this->*setting.field, setting.maximum, setting.name);
        if (!warning.empty())
            warnings.push_back(std::move(warning));
    }
    return warnings;
}

// An out-of-range reload value is only a warning: the read still succeeds with the clamped number.
// False comes solely from the base read, and in that case the clamping is skipped, so the reload
// fields of a failed read can't be relied on to be in range.
bool DravikConfig::ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) {
    if (!ModuleConfig::ReadDocument(document, context))
        return false;
    // The asset is bounded as the remote values are, each change reported at its field.
    auto fields = context.Key("fields");
    // Loops over the table itself instead of calling ClampReloadSettings, because that returns
    // bare texts and the setting's name is needed here to place each warning.
    for (const ReloadSetting& setting : kReloadSettings) {
        const std::string warning = Clamp(this->*setting.field, setting.maximum, setting.name);
        if (!warning.empty()) {
            // The objects returned by Key are held in named variables on purpose: "fields" lasts
            // for the whole loop and this one until the warning is issued, so the warning lands at
            // fields, then the setting's name.
            auto field = context.Key(setting.name);
            context.Warning(warning);
        }
    }
    return true;
}

// The base class describes its own fields first, through a builder for its type. The strings are
// the names used in the asset, so renaming a member is harmless while changing its string is not.
void DravikConfig::DescribeFields(Engine::FieldTableBuilder<DravikConfig>& t) {
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &DravikConfig::enabled);
    t.Field("LogFlags", &DravikConfig::logFlags);
    // The one field listed here that has no row in DescribeRemoteSettings, so that table gives no
    // way to change it remotely.
    t.Field("NoAdsItem", &DravikConfig::noAdsItem);
    t.Field("BannerReloadTryCount", &DravikConfig::BannerReloadTryCount);
    t.Field("InterstitialReloadTryCount", &DravikConfig::InterstitialReloadTryCount);
    t.Field("RewardedVideoReloadTryCount", &DravikConfig::RewardedVideoReloadTryCount);
    t.Field("AppOpenReloadTryCount", &DravikConfig::AppOpenReloadTryCount);
    t.Field("BannerReloadDelay", &DravikConfig::BannerReloadDelay);
    t.Field("InterstitialReloadDelay", &DravikConfig::InterstitialReloadDelay);
    t.Field("RewardedVideoReloadDelay", &DravikConfig::RewardedVideoReloadDelay);
    t.Field("AppOpenReloadDelay", &DravikConfig::AppOpenReloadDelay);
    t.Field("AutoLoadBannerAfterInit", &DravikConfig::AutoLoadBannerAfterInit);
    t.Field("AutoLoadInterstitialAfterInit", &DravikConfig::AutoLoadInterstitialAfterInit);
    t.Field("AutoLoadRewardedVideoAfterInit", &DravikConfig::AutoLoadRewardedVideoAfterInit);
    t.Field("AutoLoadAppOpenAfterInit", &DravikConfig::AutoLoadAppOpenAfterInit);
    t.Field("AutoShowBannerAfterLoad", &DravikConfig::AutoShowBannerAfterLoad);
    t.Field("AutoLoadInterstitialAfterClose", &DravikConfig::AutoLoadInterstitialAfterClose);
    t.Field("AutoLoadRewardedVideoAfterClose", &DravikConfig::AutoLoadRewardedVideoAfterClose);
    t.Field("AutoLoadAppOpenAfterClose", &DravikConfig::AutoLoadAppOpenAfterClose);
    t.Field("FirstInterstitialShowCap", &DravikConfig::FirstInterstitialShowCap);
    t.Field("InterstitialShowCap", &DravikConfig::InterstitialShowCap);
    t.Field("FirstAppOpenShowCap", &DravikConfig::FirstAppOpenShowCap);
    t.Field("AppOpenShowCap", &DravikConfig::AppOpenShowCap);
    t.Field("EcpmEventThresholds", &DravikConfig::EcpmEventThresholds);
    t.Field("CumulativeEcpmEvents", &DravikConfig::CumulativeEcpmEvents);
    t.Field("MaxEcpmThreshold", &DravikConfig::MaxEcpmThreshold);
    t.Field("SendEcpmEventsToAdjust", &DravikConfig::SendEcpmEventsToAdjust);
    t.Field("SendAdRevenueEventsToAdjust", &DravikConfig::SendAdRevenueEventsToAdjust);
    t.Field("SendEcpmEventsToFirebase", &DravikConfig::SendEcpmEventsToFirebase);
    t.Field("SendAdRevenueEventsToFirebase", &DravikConfig::SendAdRevenueEventsToFirebase);
    t.Field("OpenMediationDebuggerOnTestDevices", &DravikConfig::OpenMediationDebuggerOnTestDevices);
    t.Field("TestDeviceIds", &DravikConfig::TestDeviceIds);
}

// Each row gives the remote key, the field's name as in DescribeFields, and the member to write.
// Most keys are the field name with a lower-case first letter; adsEnabled, adsLogFlags,
// ecpmThresholds and adsTestDevices differ. The rows carry no ranges, so ClampReloadSettings has
// to run after remote values are applied to bound the reload settings.
void DravikConfig::DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<DravikConfig>& t) {
    using QuellinModule::Parser;
    t.Setting({"adsEnabled"}, "Enabled", &DravikConfig::enabled);
    t.Setting({"adsLogFlags"}, "LogFlags", &DravikConfig::logFlags);
    t.Setting({"bannerReloadTryCount"}, "BannerReloadTryCount", &DravikConfig::BannerReloadTryCount);
    t.Setting({"interstitialReloadTryCount"}, "InterstitialReloadTryCount",
              &DravikConfig::InterstitialReloadTryCount);
    t.Setting({"rewardedVideoReloadTryCount"}, "RewardedVideoReloadTryCount",
              &DravikConfig::RewardedVideoReloadTryCount);
    t.Setting({"appOpenReloadTryCount"}, "AppOpenReloadTryCount", &DravikConfig::AppOpenReloadTryCount);
    t.Setting({"bannerReloadDelay"}, "BannerReloadDelay", &DravikConfig::BannerReloadDelay);
    t.Setting({"interstitialReloadDelay"}, "InterstitialReloadDelay", &DravikConfig::InterstitialReloadDelay);
    t.Setting({"rewardedVideoReloadDelay"}, "RewardedVideoReloadDelay",
              &DravikConfig::RewardedVideoReloadDelay);
    t.Setting({"appOpenReloadDelay"}, "AppOpenReloadDelay", &DravikConfig::AppOpenReloadDelay);
    t.Setting({"autoLoadBannerAfterInit"}, "AutoLoadBannerAfterInit", &DravikConfig::AutoLoadBannerAfterInit);
    t.Setting({"autoLoadInterstitialAfterInit"}, "AutoLoadInterstitialAfterInit",
              &DravikConfig::AutoLoadInterstitialAfterInit);
    t.Setting({"autoLoadRewardedVideoAfterInit"}, "AutoLoadRewardedVideoAfterInit",
              &DravikConfig::AutoLoadRewardedVideoAfterInit);
    t.Setting({"autoLoadAppOpenAfterInit"}, "AutoLoadAppOpenAfterInit",
              &DravikConfig::AutoLoadAppOpenAfterInit);
    t.Setting({"autoShowBannerAfterLoad"}, "AutoShowBannerAfterLoad", &DravikConfig::AutoShowBannerAfterLoad);
    t.Setting({"autoLoadInterstitialAfterClose"}, "AutoLoadInterstitialAfterClose",
              &DravikConfig::AutoLoadInterstitialAfterClose);
    t.Setting({"autoLoadRewardedVideoAfterClose"}, "AutoLoadRewardedVideoAfterClose",
              &DravikConfig::AutoLoadRewardedVideoAfterClose);
    t.Setting({"autoLoadAppOpenAfterClose"}, "AutoLoadAppOpenAfterClose",
              &DravikConfig::AutoLoadAppOpenAfterClose);
    t.Setting({"firstInterstitialShowCap"}, "FirstInterstitialShowCap",
              &DravikConfig::FirstInterstitialShowCap);
    t.Setting({"interstitialShowCap"}, "InterstitialShowCap", &DravikConfig::InterstitialShowCap);
    t.Setting({"firstAppOpenShowCap"}, "FirstAppOpenShowCap", &DravikConfig::FirstAppOpenShowCap);
    t.Setting({"appOpenShowCap"}, "AppOpenShowCap", &DravikConfig::AppOpenShowCap);
    // Names the JSON parser explicitly, as the test-device row does; the other rows keep the
    // default one. The false is spelled out only because the parser is the third positional value
    // in the braces.
    t.Setting({"ecpmThresholds", false, Parser::JSON}, "EcpmEventThresholds",
              &DravikConfig::EcpmEventThresholds);
    t.Setting({"cumulativeEcpmEvents"}, "CumulativeEcpmEvents", &DravikConfig::CumulativeEcpmEvents);
    t.Setting({"maxEcpmThreshold"}, "MaxEcpmThreshold", &DravikConfig::MaxEcpmThreshold);
    t.Setting({"sendEcpmEventsToAdjust"}, "SendEcpmEventsToAdjust", &DravikConfig::SendEcpmEventsToAdjust);
    t.Setting({"sendAdRevenueEventsToAdjust"}, "SendAdRevenueEventsToAdjust",
              &DravikConfig::SendAdRevenueEventsToAdjust);
    t.Setting({"sendEcpmEventsToFirebase"}, "SendEcpmEventsToFirebase",
              &DravikConfig::SendEcpmEventsToFirebase);
    t.Setting({"sendAdRevenueEventsToFirebase"}, "SendAdRevenueEventsToFirebase",
              &DravikConfig::SendAdRevenueEventsToFirebase);
    t.Setting({"openMediationDebuggerOnTestDevices"}, "OpenMediationDebuggerOnTestDevices",
              &DravikConfig::OpenMediationDebuggerOnTestDevices);
    t.Setting({"adsTestDevices", false, Parser::JSON}, "TestDeviceIds", &DravikConfig::TestDeviceIds);
}

}  // namespace CorvaneGames::DravikModule
