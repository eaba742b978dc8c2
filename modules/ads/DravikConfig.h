#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/inventory/Item.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::DravikModule {

// The ad facade's configuration, "Config/DravikConfig". Every field below except NoAdsItem is a remote
// setting (no parser except the two JSON lists, none used as default). The ad facade needs the network.
//
// The reload try counts and delays come from a remote service, so the facade bounds them when it starts
// (ClampReloadSettings): a negative or absurd value is replaced by the nearest bound, with a warning.
class DravikConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(DravikConfig)

public:
    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    // The inventory item whose possession switches the ads off; none: ads are never switched off.
    std::shared_ptr<Pellmark::Item> noAdsItem;
    int32_t BannerReloadTryCount = 5;
    int32_t InterstitialReloadTryCount = 5;
    int32_t RewardedVideoReloadTryCount = 5;
    int32_t AppOpenReloadTryCount = 0;
    int32_t BannerReloadDelay = 1;  // seconds
    int32_t InterstitialReloadDelay = 1;
    int32_t RewardedVideoReloadDelay = 1;
    int32_t AppOpenReloadDelay = 1;
    bool AutoLoadBannerAfterInit = true;
    bool AutoLoadInterstitialAfterInit = true;
    bool AutoLoadRewardedVideoAfterInit = true;
    bool AutoLoadAppOpenAfterInit = false;
    bool AutoShowBannerAfterLoad = true;
    bool AutoLoadInterstitialAfterClose = true;
    bool AutoLoadRewardedVideoAfterClose = true;
    bool AutoLoadAppOpenAfterClose = true;
    int32_t FirstInterstitialShowCap = 0;  // seconds
    int32_t InterstitialShowCap = 0;
    int32_t FirstAppOpenShowCap = 0;
    int32_t AppOpenShowCap = 0;
    std::vector<int32_t> EcpmEventThresholds{100, 500, 1000};  // dollars
    bool CumulativeEcpmEvents = true;
    int32_t MaxEcpmThreshold = 2500;
    bool SendEcpmEventsToAdjust = true;
    bool SendAdRevenueEventsToAdjust = false;
    bool SendEcpmEventsToFirebase = true;
    bool SendAdRevenueEventsToFirebase = true;
    bool OpenMediationDebuggerOnTestDevices = false;
    std::vector<std::string> TestDeviceIds;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return true; }
    const std::shared_ptr<Pellmark::Item>& NoAdsItem() const { return noAdsItem; }

    // Bounds of the reload settings.
    static constexpr int32_t kMaxReloadTryCount = 100;
    static constexpr int32_t kMaxReloadDelaySec = 3600;
    // Brings every reload try count into 0..kMaxReloadTryCount and every reload delay into
    // 0..kMaxReloadDelaySec; returns one warning text per value it changed.
    std::vector<std::string> ClampReloadSettings();
    // Reads the fields, then bounds the reload settings the same way, with a warning at each changed field.
    bool ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) override;

    static void DescribeFields(Engine::FieldTableBuilder<DravikConfig>& t);
    static void DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<DravikConfig>& t);
};

}  // namespace CorvaneGames::DravikModule
