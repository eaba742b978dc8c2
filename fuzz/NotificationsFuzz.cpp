// "notifications.dat": the records decoder, and the module's load of the file.
// Properties: decoded records encode to bytes that decode to the same records; a file the loader cannot
// read is set aside byte for byte and the list starts empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/notifications/ScheduledNotificationContainer.h"
#include "fuzz/support/FuzzSupport.h"

using namespace CorvaneGames::NulvarModule;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SharedRuntime();
    constexpr int64_t kOffsetSec = 3 * 3600;
    std::string error;
    const std::optional<std::vector<ScheduledNotification>> records =
        ScheduledNotificationContainer::Decode(Fuzz::Bytes(data, size), kOffsetSec, &error);
    if (records) {
        const std::vector<uint8_t> encoded = ScheduledNotificationContainer::Encode(*records, kOffsetSec);
        const auto again = ScheduledNotificationContainer::Decode(encoded, kOffsetSec, nullptr);
        Fuzz::Check(again.has_value() && *again == *records, "decoded records do not encode to themselves");
    }

    Fuzz::ClearScratch();
    const std::string path = ScheduledNotificationContainer::FilePath();
    Fuzz::WriteFile(path, Fuzz::Text(data, size));
    ScheduledNotificationContainer::Load();
    Fuzz::Check(ScheduledNotificationContainer::ScheduledNotifications() != nullptr, "no list after a load");
    // The loader reads with the clock's offset, which the shared runtime's virtual clock keeps at 0.
    const bool readable = ScheduledNotificationContainer::Decode(Fuzz::Bytes(data, size), 0, nullptr).has_value();
    if (!readable) {
        Fuzz::Check(ScheduledNotificationContainer::ScheduledNotifications()->empty(),
                    "an unreadable file does not read as empty");
        Fuzz::Check(Fuzz::ReadFile(path + ScheduledNotificationContainer::kCorruptSuffix) == Fuzz::Text(data, size),
                    "an unreadable notifications file is not kept aside byte for byte");
    }
    return 0;
}
