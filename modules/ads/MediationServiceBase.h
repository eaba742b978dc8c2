/*
 * Keeps in memory what a mediation service reports about its ads, leaving the SDK work to the
 * derived service. The service writes through the setters, which store a value and do nothing
 * more: no event is raised and no related flag changes, so the service itself must keep the
 * loaded, loading and showing flags in step and raise the events. Holders of the interface read
 * the same values back through the getters. There is no locking here, so access from several
 * threads has to be ordered by the caller.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/IAsyncInitialize.h"
#include "modules/ads/IMediationService.h"

namespace CorvaneGames::DravikModule {

// The stored part of a mediation service: its events, its current records and its twelve flags, each a
// plain value with a storing setter (a service overrides the ones it computes).
//
// A service built on the framework's Service base cannot implement WhenReady itself, because that base
// already implements it for its own IAsyncInitialize and keeps it final. This class implements the
// interface's WhenReady by handing the callback to WhenServiceReady, which such a service implements as
// `Service::WhenReady(std::move(callback))`.
template <class TServiceConfig>
class MediationServiceBase : public IMediationService<TServiceConfig> {
public:
    // Final, so a derived service decides how waiters are served in WhenServiceReady alone. The
    // callback is moved on and nothing of it stays here.
    void WhenReady(Pellmark::InitializationCallback callback) final { WhenServiceReady(std::move(callback)); }

    // Gives out the member itself, so the service that raises and the listeners that subscribe
    // work on one object. The reference is good as long as the service lives.
    MediationServiceEvents& Events() override { return events_; }

    // Returns a shared owner of the stored record, not a copy of the record: a change made through
    // this pointer is seen by every other holder.
    std::shared_ptr<AdData> BannerData() const override { return bannerData_; }
    // Swaps the pointer and leaves the old record's content alone, so a listener still holding the
    // earlier record keeps it unchanged.
    void SetBannerData(std::shared_ptr<AdData> data) override { bannerData_ = std::move(data); }
    std::shared_ptr<AdErrorData> BannerErrorData() const override { return bannerErrorData_; }
    // Independent of the ad record: storing an error here does not clear or alter the banner's
    // data.
    void SetBannerErrorData(std::shared_ptr<AdErrorData> data) override {
        bannerErrorData_ = std::move(data);
    }
    std::shared_ptr<AdData> InterstitialData() const override { return interstitialData_; }
    void SetInterstitialData(std::shared_ptr<AdData> data) override { interstitialData_ = std::move(data); }
    std::shared_ptr<AdErrorData> InterstitialErrorData() const override { return interstitialErrorData_; }
    void SetInterstitialErrorData(std::shared_ptr<AdErrorData> data) override {
        interstitialErrorData_ = std::move(data);
    }
    std::shared_ptr<AdData> RewardedVideoData() const override { return rewardedVideoData_; }
    void SetRewardedVideoData(std::shared_ptr<AdData> data) override { rewardedVideoData_ = std::move(data); }
    std::shared_ptr<AdErrorData> RewardedVideoErrorData() const override { return rewardedVideoErrorData_; }
    void SetRewardedVideoErrorData(std::shared_ptr<AdErrorData> data) override {
        rewardedVideoErrorData_ = std::move(data);
    }
    std::shared_ptr<AdData> AppOpenData() const override { return appOpenData_; }
    void SetAppOpenData(std::shared_ptr<AdData> data) override { appOpenData_ = std::move(data); }
    std::shared_ptr<AdErrorData> AppOpenErrorData() const override { return appOpenErrorData_; }
    void SetAppOpenErrorData(std::shared_ptr<AdErrorData> data) override {
        appOpenErrorData_ = std::move(data);
    }

    bool IsBannerShowing() const override { return isBannerShowing_; }
    void SetIsBannerShowing(bool value) override { isBannerShowing_ = value; }
    bool IsInterstitialShowing() const override { return isInterstitialShowing_; }
    void SetIsInterstitialShowing(bool value) override { isInterstitialShowing_ = value; }
    bool IsRewardedVideoShowing() const override { return isRewardedVideoShowing_; }
    void SetIsRewardedVideoShowing(bool value) override { isRewardedVideoShowing_ = value; }
    bool IsAppOpenShowing() const override { return isAppOpenShowing_; }
    void SetIsAppOpenShowing(bool value) override { isAppOpenShowing_ = value; }

    bool IsBannerLoaded() const override { return isBannerLoaded_; }
    void SetIsBannerLoaded(bool value) override { isBannerLoaded_ = value; }
    bool IsInterstitialLoaded() const override { return isInterstitialLoaded_; }
    // Where a service overrides the getter to ask its SDK, the value stored here no longer affects
    // what callers read.
    void SetIsInterstitialLoaded(bool value) override { isInterstitialLoaded_ = value; }
    bool IsRewardedVideoLoaded() const override { return isRewardedVideoLoaded_; }
    void SetIsRewardedVideoLoaded(bool value) override { isRewardedVideoLoaded_ = value; }
    bool IsAppOpenLoaded() const override { return isAppOpenLoaded_; }
    void SetIsAppOpenLoaded(bool value) override { isAppOpenLoaded_ = value; }

    // Must be cleared on success and on failure alike when a service uses it to refuse a second
    // load; a flag left true would block later loads.
    bool IsBannerLoading() const override { return isBannerLoading_; }
    void SetIsBannerLoading(bool value) override { isBannerLoading_ = value; }
    bool IsInterstitialLoading() const override { return isInterstitialLoading_; }
    void SetIsInterstitialLoading(bool value) override { isInterstitialLoading_ = value; }
    bool IsRewardedVideoLoading() const override { return isRewardedVideoLoading_; }
    void SetIsRewardedVideoLoading(bool value) override { isRewardedVideoLoading_ = value; }
    bool IsAppOpenLoading() const override { return isAppOpenLoading_; }
    void SetIsAppOpenLoading(bool value) override { isAppOpenLoading_ = value; }

protected:
    // Called by WhenReady with ownership of the callback, which the implementation must keep or
    // pass on.
    virtual void WhenServiceReady(Pellmark::InitializationCallback callback) = 0;

private:
    MediationServiceEvents events_;
    // The records start null, so a reader has to test for null until the service stores the first
    // one.
    std::shared_ptr<AdData> bannerData_;
    std::shared_ptr<AdErrorData> bannerErrorData_;
    std::shared_ptr<AdData> interstitialData_;
    std::shared_ptr<AdErrorData> interstitialErrorData_;
    std::shared_ptr<AdData> rewardedVideoData_;
    std::shared_ptr<AdErrorData> rewardedVideoErrorData_;
    std::shared_ptr<AdData> appOpenData_;
    std::shared_ptr<AdErrorData> appOpenErrorData_;
    // The flags start false, which lets a first load pass a check on loaded and loading.
    bool isBannerShowing_ = false;
    bool isInterstitialShowing_ = false;
    bool isRewardedVideoShowing_ = false;
    bool isAppOpenShowing_ = false;
    bool isBannerLoaded_ = false;
    bool isInterstitialLoaded_ = false;
    bool isRewardedVideoLoaded_ = false;
    bool isAppOpenLoaded_ = false;
    bool isBannerLoading_ = false;
    bool isInterstitialLoading_ = false;
    bool isRewardedVideoLoading_ = false;
    bool isAppOpenLoading_ = false;
};

}  // namespace CorvaneGames::DravikModule
