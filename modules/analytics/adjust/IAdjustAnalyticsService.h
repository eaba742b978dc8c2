#pragma once

#include <string>

#include "modules/analytics/IAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Services::Adjust {

// The attribution service's adapter: custom events (the level events) and eCPM events as attribution
// events with the event table's tokens, and ad-revenue records.
class IAdjustAnalyticsService : public IAnalyticsService {
public:
    // `sdkSource` names the mediation the revenue came from ("AppLovin MAX", "Admost", ...).
    virtual void SendAdRevenue(double revenue, std::string networkName, std::string adUnitId,
                               std::string placement, std::string sdkSource, std::string currency) = 0;
    // A raw revenue payload from a source the event table may map.
    virtual void SendAdRevenue(std::string source, std::string payload) = 0;
    virtual void SendECPMEvent(std::string eventName, double ecpm, std::string currency) = 0;
    virtual void UpdateConversion(int conversionValue) = 0;
};

}  // namespace CorvaneGames::BriskoModule::Services::Adjust
