#pragma once

#include "modules/analytics/IAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Services::Admost {

// The Admost analytics adapter: it only takes part in the analytics start-up; custom events are not
// supported.
class IAdmostAnalyticsService : public IAnalyticsService {};

}  // namespace CorvaneGames::BriskoModule::Services::Admost
