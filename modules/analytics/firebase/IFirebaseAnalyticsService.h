/*
 * Declares the sends that Firebase callers use, one call per predefined event. Fixed values come
 * first and the optional map of extra parameters comes last, so a caller with nothing to add
 * leaves it out. FirebaseAnalyticsService implements these calls.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modules/analytics/AnalyticsParameters.h"
#include "modules/analytics/IAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Services::Firebase {

// The Firebase analytics adapter: the SDK's predefined events with their fixed parameters, followed by the
// caller's extra parameters (which may be absent), plus the custom event.
class IFirebaseAnalyticsService : public IAnalyticsService {
public:
    using ExtraParameters = std::optional<AnalyticsParameters>;

    // The std::nullopt default belongs to this interface. The overrides in
    // FirebaseAnalyticsService declare none, so a call through that class has to pass the
    // argument. An absent map and an empty map are different values.
    virtual void SendAppOpen(ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendAdImpression(double revenue, std::string networkName, std::string adUnitId,
                                  std::string adFormat, std::string sdkSource, std::string currency,
                                  ExtraParameters extraParameters = std::nullopt) = 0;
    // The type of the amount picks the overload: int64_t and double match exactly and a float is
    // promoted to double. A plain int converts equally well to both, so ("gold", 5) is ambiguous
    // and does not compile without a cast.
    virtual void SendEarnVirtualCurrency(std::string currency, int64_t amount,
                                         ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendEarnVirtualCurrency(std::string currency, double amount,
                                         ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendLevelStart(std::string levelName, ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendLevelEnd(std::string levelName, bool success,
                              ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendLevelUp(int64_t level, ExtraParameters extraParameters = std::nullopt) = 0;
    // A std::string in second place selects this overload; a bare {} would fit the extra
    // parameters of the other one just as well and is ambiguous.
    virtual void SendLevelUp(int64_t level, std::string character,
                             ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendScreenView(std::string screenClass, std::string screenName,
                                ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendSpendVirtualCurrency(std::string currency, std::string itemName, int64_t amount,
                                          ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendSpendVirtualCurrency(std::string currency, std::string itemName, double amount,
                                          ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendTutorialBegin(ExtraParameters extraParameters = std::nullopt) = 0;
    virtual void SendTutorialEnd(ExtraParameters extraParameters = std::nullopt) = 0;
};

}  // namespace CorvaneGames::BriskoModule::Services::Firebase
