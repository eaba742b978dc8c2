#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modules/notifications/ScheduledNotification.h"

namespace CorvaneGames::NulvarModule {

// The records of "notifications.dat" in the persistent data folder: read when the notification module
// starts and written at every global save.
//
// File format, little-endian, no header, records to the end of the file: id (4 bytes, signed), repeating
// (1 byte, non-zero = true), has final date (1 byte), then only with a final date its binary date-time
// (8 bytes: bits 0-61 ticks of 100 ns since 0001-01-01, bits 62-63 the kind; a local date is kept as its UTC
// equivalent and read back in the device's time zone).
//
// A file that cannot be read, or that ends inside a record, is set aside (renamed to
// "notifications.dat.corrupt") with a logged error and read as empty. Writes replace the file atomically.
// Session state; main thread only.
class ScheduledNotificationContainer {
public:
    static constexpr const char* kFileName = "notifications.dat";
    static constexpr const char* kCorruptSuffix = ".corrupt";

    // Null until the first Load.
    static std::vector<ScheduledNotification>* ScheduledNotifications();
    static std::string FilePath();

    // A new empty list, filled from the file: records whose final date lies before now are dropped.
    static void Load();
    // Nothing before the first Load; otherwise the file's content becomes the list's records.
    static void Save();
    // The first record with that id, or null.
    static ScheduledNotification* Find(int32_t id);
    // Replaces the record with the same id (removed, then appended).
    static void AddScheduledNotification(const ScheduledNotification& record);
    // Removes the first record with that id.
    static void RemoveScheduledNotification(int32_t id);

    // The file's bytes for `records`; `utcOffsetSec` turns local dates into UTC.
    static std::vector<uint8_t> Encode(const std::vector<ScheduledNotification>& records,
                                       int64_t utcOffsetSec);
    // The records of `bytes`, or none when the bytes are not a whole number of valid records.
    static std::optional<std::vector<ScheduledNotification>> Decode(std::span<const uint8_t> bytes,
                                                                    int64_t utcOffsetSec, std::string* error);
};

}  // namespace CorvaneGames::NulvarModule
