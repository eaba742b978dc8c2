#pragma once

#include <string>

namespace CorvaneGames::DravikModule {

// The read-only view of a mediation service's configuration asset: the application and ad unit ids and
// whether the app is directed at children.
class IMediationServiceConfig {
public:
    virtual ~IMediationServiceConfig() = default;

    virtual const std::string& ApplicationID() const = 0;
    virtual const std::string& BannerID() const = 0;
    virtual const std::string& InterstitialID() const = 0;
    virtual const std::string& RewardedVideoID() const = 0;
    virtual const std::string& AppOpenID() const = 0;
    virtual bool IsChildApp() const = 0;
};

}  // namespace CorvaneGames::DravikModule
