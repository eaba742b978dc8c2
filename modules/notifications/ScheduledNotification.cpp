/*
 * Renders one notification record as multi-line text, splitting its tick count into calendar and
 * clock parts.
 */
#include "modules/notifications/ScheduledNotification.h"

#include <chrono>
#include <cstdio>

namespace CorvaneGames::NulvarModule {

std::string ScheduledNotification::ToString() const {
    using namespace std::chrono;
    // Rounding down keeps the remainder non-negative before 1970: one second before the epoch
    // gives 12/31/1969 23:59:59.
    const auto days = floor<std::chrono::days>(FinalDeliveryDate);
    const year_month_day date{days};
    const hh_mm_ss<seconds> time{floor<seconds>(FinalDeliveryDate - days)};
    char dateText[64];
    std::snprintf(dateText, sizeof dateText, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    // A record without a final date still prints one: the default value reads 01/01/1970 00:00:00.
    return "Notification:\nId: " + std::to_string(Id) + "\nRepeating: " + (Repeating ? "True" : "False") +
           "\nHasFinalDeliveryDate: " + (HasFinalDeliveryDate ? "True" : "False") +
           "\nFinalDeliveryDate: " + dateText;
}

}  // namespace CorvaneGames::NulvarModule
