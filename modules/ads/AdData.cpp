/*
 * Keeps revenue and eCPM in step: a revenue of 0.002 dollars gives 0.002 x 1000 x 100 = 200, and
 * SetEcpm(200) gives back 0.002.
 */
#include "modules/ads/AdData.h"

#include "modules/ads/DravikTime.h"

namespace CorvaneGames::DravikModule {

// StartLoadingTime is declared first, so EndLoadingTime copies a set value and a new record lasts
// 0 seconds.
AdData::AdData() : StartLoadingTime(DravikTime::UtcNow()), EndLoadingTime(StartLoadingTime) {}

void AdData::SetRevenue(double revenue) {
    revenue_ = revenue;
    ecpm_ = (revenue * 1000.0) * 100.0;
}

void AdData::SetEcpm(double ecpm) {
    ecpm_ = ecpm;
    revenue_ = ecpm / 100000.0;
}

double AdData::LoadingDuration() const {
    return DravikTime::SecondsBetween(EndLoadingTime, StartLoadingTime);
}

}  // namespace CorvaneGames::DravikModule
