#pragma once

#include <memory>

#include "framework/core/Event.h"
#include "modules/ads/AdData.h"
#include "modules/ads/AdErrorData.h"

namespace CorvaneGames::DravikModule {

// The events of one mediation service, in their fixed order. Subscribing and unsubscribing are lock-free
// and safe from any thread; a service raises them on the main thread.
struct MediationServiceEvents {
    using Plain = Pellmark::Event<>;
    // true when the user earned the reward during this showing
    using Closed = Pellmark::Event<bool>;
    using AdDataEvent = Pellmark::Event<std::shared_ptr<AdData>>;
    using AdErrorEvent = Pellmark::Event<std::shared_ptr<AdData>, std::shared_ptr<AdErrorData>>;

    Plain BannerLoaded;        // IsBannerLoaded is already true
    Plain BannerFailedToLoad;  // IsBannerLoaded and IsBannerLoading are already false
    Plain BannerShown;
    Plain BannerHidden;
    Plain BannerDestroyed;
    Plain BannerClicked;
    Plain BannerLoadedStatusChanged;  // the loaded or loading flag changed

    Plain InterstitialLoaded;
    Plain InterstitialFailedToLoad;
    Plain InterstitialShown;
    Plain InterstitialFailedToShow;
    Plain InterstitialClicked;
    Plain InterstitialClosed;
    Plain InterstitialLoadedStatusChanged;

    Plain RewardedVideoLoaded;
    Plain RewardedVideoFailedToLoad;
    Plain RewardedVideoShown;
    Plain RewardedVideoFailedToShow;
    Plain RewardedVideoClicked;
    Closed RewardedVideoClosed;
    Plain RewardedVideoLoadedStatusChanged;

    Plain AppOpenLoaded;
    Plain AppOpenFailedToLoad;
    Plain AppOpenShown;
    Plain AppOpenFailedToShow;
    Plain AppOpenClicked;
    Plain AppOpenClosed;
    Plain AppOpenLoadedStatusChanged;

    // After a successful load, once the kind's record is filled.
    AdDataEvent AdDataInitialized;
    // After a failed load or show, with the kind's record and the new error record.
    AdErrorEvent AdErrorDataInitialized;
    // A paid impression; the kind's current record carries the revenue.
    AdDataEvent RevenueDataObtained;
};

}  // namespace CorvaneGames::DravikModule
