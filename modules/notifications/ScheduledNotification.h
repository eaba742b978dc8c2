#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace CorvaneGames::NulvarModule {

// The record format's 100-nanosecond ticks. A date in them spans 0001-01-01 to 9999-12-31 (and far
// beyond), where the engine's nanosecond date-time ends in the year 2262.
using DateTicks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
using NotificationDate = std::chrono::time_point<std::chrono::system_clock, DateTicks>;

// How a stored date-time is meant: as is, as UTC, or as the device's local time.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// One record of "notifications.dat". FinalDeliveryDate holds wall-clock time of its kind (local time for
// Local and Unspecified, UTC for Utc) and means something only with HasFinalDeliveryDate.
struct ScheduledNotification {
    int32_t Id = 0;
    bool Repeating = false;
    bool HasFinalDeliveryDate = false;
    NotificationDate FinalDeliveryDate{};
    DateTimeKind FinalDeliveryDateKind = DateTimeKind::Local;

    // "Notification:\nId: {0}\nRepeating: {1}\nHasFinalDeliveryDate: {2}\nFinalDeliveryDate: {3}" with the
    // flags as "True"/"False" and the date as month/day/year hours:minutes:seconds (24-hour, two digits each
    // but the year).
    std::string ToString() const;

    bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace CorvaneGames::NulvarModule
