#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/IAsyncInitialize.h"
#include "modules/ads/AdData.h"
#include "modules/ads/AdErrorData.h"
#include "modules/ads/IMediationServiceConfig.h"
#include "modules/ads/MediationServiceEvents.h"

namespace CorvaneGames::DravikModule {

// The contract of one mediation network adapter. IMediationService<> (over IMediationServiceConfig) is the
// view the ad facade holds; IMediationService<TConfig> narrows ServiceConfig to the service's own
// configuration type and converts to the general view, as a covariant interface would.
//
// All operations return nothing; their results arrive as events (Events(), subscribed by the facade before
// it calls Initialize). `adTag` is the placement text the game passes through the facade, absent when the
// facade shows the banner by itself. The records are absent before a kind's first load.
template <class TServiceConfig = IMediationServiceConfig>
class IMediationService;

template <>
class IMediationService<IMediationServiceConfig> : public Pellmark::IAsyncInitialize {
public:
    using AdTag = std::optional<std::string>;

    virtual MediationServiceEvents& Events() = 0;

    // The start-up has ended with Initialized.
    virtual bool Ready() const = 0;
    virtual std::string SDKVersion() const = 0;
    virtual const IMediationServiceConfig* ServiceConfig() = 0;

    virtual std::shared_ptr<AdData> BannerData() const = 0;
    virtual void SetBannerData(std::shared_ptr<AdData> data) = 0;
    virtual std::shared_ptr<AdErrorData> BannerErrorData() const = 0;
    virtual void SetBannerErrorData(std::shared_ptr<AdErrorData> data) = 0;
    virtual std::shared_ptr<AdData> InterstitialData() const = 0;
    virtual void SetInterstitialData(std::shared_ptr<AdData> data) = 0;
    virtual std::shared_ptr<AdErrorData> InterstitialErrorData() const = 0;
    virtual void SetInterstitialErrorData(std::shared_ptr<AdErrorData> data) = 0;
    virtual std::shared_ptr<AdData> RewardedVideoData() const = 0;
    virtual void SetRewardedVideoData(std::shared_ptr<AdData> data) = 0;
    virtual std::shared_ptr<AdErrorData> RewardedVideoErrorData() const = 0;
    virtual void SetRewardedVideoErrorData(std::shared_ptr<AdErrorData> data) = 0;
    virtual std::shared_ptr<AdData> AppOpenData() const = 0;
    virtual void SetAppOpenData(std::shared_ptr<AdData> data) = 0;
    virtual std::shared_ptr<AdErrorData> AppOpenErrorData() const = 0;
    virtual void SetAppOpenErrorData(std::shared_ptr<AdErrorData> data) = 0;

    virtual bool IsBannerShowing() const = 0;
    virtual void SetIsBannerShowing(bool value) = 0;
    virtual bool IsInterstitialShowing() const = 0;
    virtual void SetIsInterstitialShowing(bool value) = 0;
    virtual bool IsRewardedVideoShowing() const = 0;
    virtual void SetIsRewardedVideoShowing(bool value) = 0;
    virtual bool IsAppOpenShowing() const = 0;
    virtual void SetIsAppOpenShowing(bool value) = 0;

    virtual bool IsBannerLoaded() const = 0;
    virtual void SetIsBannerLoaded(bool value) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void SetIsInterstitialLoaded(bool value) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void SetIsRewardedVideoLoaded(bool value) = 0;
    virtual bool IsAppOpenLoaded() const = 0;
    virtual void SetIsAppOpenLoaded(bool value) = 0;

    virtual bool IsBannerLoading() const = 0;
    virtual void SetIsBannerLoading(bool value) = 0;
    virtual bool IsInterstitialLoading() const = 0;
    virtual void SetIsInterstitialLoading(bool value) = 0;
    virtual bool IsRewardedVideoLoading() const = 0;
    virtual void SetIsRewardedVideoLoading(bool value) = 0;
    virtual bool IsAppOpenLoading() const = 0;
    virtual void SetIsAppOpenLoading(bool value) = 0;

    // Starts the service's once-only start-up; the result reaches the WhenReady waiters.
    virtual void Initialize() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner(AdTag adTag) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(AdTag adTag) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AdTag adTag) = 0;
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen(AdTag adTag) = 0;
    // Opens the mediation SDK's own debugging screen.
    virtual void OpenDebugMenu() = 0;

    // The service's type name, for the facade's log lines and the debug page.
    virtual std::string ServiceTypeName() const = 0;
};

template <class TServiceConfig>
class IMediationService : public IMediationService<IMediationServiceConfig> {
public:
    const TServiceConfig* ServiceConfig() override = 0;
};

}  // namespace CorvaneGames::DravikModule
