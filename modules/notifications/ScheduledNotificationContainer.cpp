/*
 * Keeps the session's notification records in one shared list and converts that list to and from a
 * compact binary file. Load reads the bytes, has Decode turn them into records and keeps those not
 * yet past; Save passes the list through Encode to an atomic file write. Encode and Decode get the
 * UTC offset as an argument, so they depend on neither the clock nor the shared state. Load starts
 * from a fresh list, so records added before it are discarded.
 */
#include "modules/notifications/ScheduledNotificationContainer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "framework/core/FrameworkScope.h"
#include "framework/kelmo/AtomicFile.h"
#include "modules/notifications/Nulvar.h"

namespace CorvaneGames::NulvarModule {
namespace {

// Ticks from 0001-01-01 to 1970-01-01: 719162 days of 864000000000 ticks. It converts between the
// file's origin and the system clock's.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
// The low 62 bits. kMaxTicks is below 2^62, so a date in range never reaches the two kind bits.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr uint64_t kUtcBit = 1ull << 62;
constexpr uint64_t kLocalBit = 1ull << 63;

// An unset optional means nothing was loaded or added yet; an empty vector means a list that holds
// no records. Save depends on the difference.
struct ContainerState {
    std::optional<std::vector<ScheduledNotification>> records;
};

ContainerState& State() {
    return Pellmark::FrameworkScope::Get<ContainerState>();
}

// Local time minus UTC, so it is positive east of UTC. The offset in force now is applied to all
// local dates of one load or save.
int64_t UtcOffsetSec() {
    Engine::IClock& clock = Engine::Runtime::Current().Clock();
    return std::chrono::duration_cast<std::chrono::seconds>(clock.LocalNow() - clock.UtcNow()).count();
}

// Writes the lowest byte first whatever the machine's own byte order: 0x0102 in 4 bytes becomes 02
// 01 00 00.
void PutLittleEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Does no bounds check: the caller makes sure that `count` bytes exist from `at`. Each byte is
// widened to 64 bits before the shift, as a shift by up to 56 would not fit an int.
uint64_t GetLittleEndian(std::span<const uint8_t> bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

Utilities::Logger& Log() {
    return Nulvar::Instance().Logger();
}

}  // namespace

std::vector<ScheduledNotification>* ScheduledNotificationContainer::ScheduledNotifications() {
    auto& records = State().records;
    return records ? &*records : nullptr;
}

std::string ScheduledNotificationContainer::FilePath() {
    return Engine::Application::PersistentDataPath() + "/" + kFileName;
}

// A record takes 6 bytes, or 14 with a final date. The kind is stored only along with a date.
std::vector<uint8_t> ScheduledNotificationContainer::Encode(const std::vector<ScheduledNotification>& records,
                                                            int64_t utcOffsetSec) {
    std::vector<uint8_t> out;
    for (const ScheduledNotification& record : records) {
        PutLittleEndian(out, static_cast<uint32_t>(record.Id), 4);
        out.push_back(record.Repeating ? 1 : 0);
        out.push_back(record.HasFinalDeliveryDate ? 1 : 0);
        if (!record.HasFinalDeliveryDate)
            continue;
        NotificationDate stored = record.FinalDeliveryDate;
        // Stays zero for Unspecified, whose wall-clock time is stored without a shift.
        uint64_t kindBits = 0;
        if (record.FinalDeliveryDateKind == DateTimeKind::Local) {
            // With an offset of 7200, 12:00 local is stored as 10:00 UTC. Decode adds the offset
            // back.
            stored -= std::chrono::seconds(utcOffsetSec);
            kindBits = kLocalBit;
        } else if (record.FinalDeliveryDateKind == DateTimeKind::Utc) {
            kindBits = kUtcBit;
        }
        int64_t ticks = kTicksAtUnixEpoch + stored.time_since_epoch().count();
        // Holds the date in the range Decode accepts. A negative count would otherwise spill into
        // the kind bits.
        ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
        PutLittleEndian(out, static_cast<uint64_t>(ticks) | kindBits, 8);
    }
    return out;
}

// All or nothing: one bad record discards those already read. Empty input is valid and gives an
// empty list. `error` may be null and is written only on failure.
std::optional<std::vector<ScheduledNotification>> ScheduledNotificationContainer::Decode(
    std::span<const uint8_t> bytes, int64_t utcOffsetSec, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<ScheduledNotification>> {
        if (error != nullptr)
            *error = std::move(why);
        return std::nullopt;
    };
    std::vector<ScheduledNotification> records;
    size_t at = 0;
    while (at < bytes.size()) {
        // `at` never exceeds the size, so this unsigned subtraction cannot wrap. Six bytes are the
        // fixed part of a record.
        if (bytes.size() - at < 6)
            return fail("the file ends inside a record at byte " + std::to_string(at));
        ScheduledNotification record;
        record.Id = static_cast<int32_t>(static_cast<uint32_t>(GetLittleEndian(bytes, at, 4)));
        record.Repeating = bytes[at + 4] != 0;
        record.HasFinalDeliveryDate = bytes[at + 5] != 0;
        at += 6;
        if (record.HasFinalDeliveryDate) {
            if (bytes.size() - at < 8)
                return fail("the file ends inside a record at byte " + std::to_string(at));
            const uint64_t raw = GetLittleEndian(bytes, at, 8);
            at += 8;
            const uint64_t kindBits = raw & ~kTicksMask;
            const int64_t ticks = static_cast<int64_t>(raw & kTicksMask);
            // Both kind bits together match no DateTimeKind. The record number in the message
            // counts from zero.
            if (kindBits == (kUtcBit | kLocalBit) || ticks > kMaxTicks)
                return fail("record " + std::to_string(records.size()) + " has an invalid date");
            NotificationDate value{DateTicks(ticks - kTicksAtUnixEpoch)};
            if (kindBits == kLocalBit) {
                record.FinalDeliveryDateKind = DateTimeKind::Local;
                // The offset is the reader's, so the instant is kept and the wall clock may move:
                // 12:00 saved at offset 7200 is 10:00 UTC and reads as 11:00 at offset 3600.
                value += std::chrono::seconds(utcOffsetSec);
            } else if (kindBits == kUtcBit) {
                record.FinalDeliveryDateKind = DateTimeKind::Utc;
            } else {
                record.FinalDeliveryDateKind = DateTimeKind::Unspecified;
            }
            record.FinalDeliveryDate = value;
        }
        records.push_back(record);
    }
    return records;
}

void ScheduledNotificationContainer::Load() {
    auto& records = State().records;
    // Done before anything can fail, so each return below leaves an empty but loaded list that
    // Save will write.
    records.emplace();
    const std::string path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;

    std::string error;
    std::optional<std::vector<ScheduledNotification>> read;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the file cannot be opened";
    } else {
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad())
            error = "the file cannot be read";
        else
            read = Decode(bytes, UtcOffsetSec(), &error);
    }
    // Closed before the rename below, since some systems refuse to rename an open file.
    file.close();
    // `read` is set only by a successful Decode, so failures to open, read and decode all arrive
    // here.
    if (!read) {
        // Keep the unreadable bytes for inspection; the module goes on with no records.
        const std::string aside = path + kCorruptSuffix;
        // Makes room for the new copy, so only the latest set-aside file is kept. The rename then
        // overwrites `ec`, and the log reports the rename's result alone.
        std::filesystem::remove(aside, ec);
        std::filesystem::rename(path, aside, ec);
        Log().Error(std::string(kFileName) + " is unreadable (" + error + "); set aside as " + aside +
                    (ec ? " failed: " + ec.message() : std::string()) + ", starting with no records");
        return;
    }
    // Compared in the record's ticks: a late record's date does not fit the clock's nanoseconds.
    Engine::IClock& clock = Engine::Runtime::Current().Clock();
    const NotificationDate localNow = std::chrono::time_point_cast<DateTicks>(clock.LocalNow());
    const NotificationDate utcNow = std::chrono::time_point_cast<DateTicks>(clock.UtcNow());
    for (const ScheduledNotification& record : *read) {
        if (record.HasFinalDeliveryDate) {
            // A UTC date is compared with UTC now, the other kinds with local now, because the
            // stored value is wall-clock time of its own kind.
            const NotificationDate now =
                record.FinalDeliveryDateKind == DateTimeKind::Utc ? utcNow : localNow;
            // A date exactly equal to now is kept. Records without a final date skip this test and
            // stay.
            if (record.FinalDeliveryDate < now)
                continue;
        }
        records->push_back(record);
    }
}

void ScheduledNotificationContainer::Save() {
    const auto& records = State().records;
    // Leaves the existing file untouched while no list exists, instead of replacing it with an
    // empty one.
    if (!records)
        return;
    const std::vector<uint8_t> bytes = Encode(*records, UtcOffsetSec());
    std::string error;
    if (!Pellmark::AtomicFile::Write(FilePath(), bytes, error))
        Log().Error(std::string("Couldn't write ") + kFileName + ": " + error);
}

// The pointer leads into the vector; adding or removing a record, or another Load, can invalidate
// it.
ScheduledNotification* ScheduledNotificationContainer::Find(int32_t id) {
    auto* records = ScheduledNotifications();
    if (records == nullptr)
        return nullptr;
    auto found = std::find_if(records->begin(), records->end(), [id](const auto& r) { return r.Id == id; });
    return found == records->end() ? nullptr : &*found;
}

void ScheduledNotificationContainer::AddScheduledNotification(const ScheduledNotification& record) {
    auto& records = State().records;
    // Lets records be added before the first Load, and from then on Save writes them.
    if (!records)
        records.emplace();
    // Keeps ids unique among records added here. `record` must not refer to an element of this
    // list, because the erase moves elements before the copy is made.
    RemoveScheduledNotification(record.Id);
    records->push_back(record);
}

void ScheduledNotificationContainer::RemoveScheduledNotification(int32_t id) {
    auto* records = ScheduledNotifications();
    if (records == nullptr)
        return;
    auto found = std::find_if(records->begin(), records->end(), [id](const auto& r) { return r.Id == id; });
    if (found != records->end())
        records->erase(found);
}

}  // namespace CorvaneGames::NulvarModule
