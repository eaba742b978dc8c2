/*
 * Holds scheduled notifications in a map by id, shows the ones that are due from a frame hook, and
 * mirrors the map to a JSON file so that it outlasts the process. The constructor installs the
 * hook and reads the file back. After that, sending and cancelling change the map and rewrite the
 * file, while Deliver does the same when a frame finds something due. Calls that schedule, cancel
 * or register ask the fault board first and then leave a journal entry, including when a
 * notification is refused. Channels, the initialised flag and the list of shown notifications live
 * in memory only, so a new launch has to register its channels again before it can send.
 */
#include "sdk/notifications/AndroidNotificationCenter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk::Notifications {
namespace {

// Whole seconds only: a fire time 10.9 s after the epoch is stored as 10 and comes back from
// FromUnixSeconds as 10.0. Fire times are local wall-clock times, so the count follows the local
// clock too.
int64_t UnixSeconds(Engine::DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

Engine::DateTime FromUnixSeconds(int64_t seconds) {
    return Engine::DateTime{std::chrono::seconds(seconds)};
}

}  // namespace

// Restore only fills the map. A notification that fell due while the process was not running is
// shown by the first Deliver afterwards.
AndroidNotificationCenter::AndroidNotificationCenter(Engine::Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.Loop().AddHook(Engine::FramePhase::FrameBegin, [this] { Deliver(); });
    Restore();
}

std::string AndroidNotificationCenter::StorePath() {
    return Engine::Application::PersistentDataPath() + "/" + kStoreFileName;
}

// Writes the complete state each time, so it must run after both scheduled_ and nextId_ have their
// new values. A failure is logged and not reported to the caller: memory then stays ahead of the
// file until a later write succeeds.
void AndroidNotificationCenter::Persist() const {
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& [id, entry] : scheduled_) {
        nlohmann::json item = {{"id", id},
                               {"channel", entry.channelId},
                               {"title", entry.notification.title},
                               {"text", entry.notification.text},
                               {"fireTime", UnixSeconds(entry.notification.fireTime)},
                               {"smallIcon", entry.notification.smallIcon},
                               {"largeIcon", entry.notification.largeIcon}};
        // The key is left out for a one-off notification, and Restore takes its absence to mean no
        // repeat.
        if (entry.notification.repeatInterval)
            item["repeatIntervalSec"] = entry.notification.repeatInterval->count();
        scheduled.push_back(std::move(item));
    }
    const nlohmann::json document = {{"nextId", nextId_}, {"scheduled", std::move(scheduled)}};
    const std::string path = StorePath();
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, which would otherwise act on a file
        // that is still open.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << document.dump();
        // Flushing before the test brings out errors such as a full disk, which could otherwise
        // stay hidden in the stream's buffer. On failure the return leaves the previous store file
        // as it was.
        file.flush();
        if (!file) {
            Engine::Log::Error("Notification scheduler: couldn't write " + temporary);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec)
        Engine::Log::Error("Notification scheduler: couldn't replace " + path + ": " + ec.message());
}

void AndroidNotificationCenter::Restore() {
    const std::string path = StorePath();
    std::error_code ec;
    // No file, as on a first launch, is not an error: the map stays empty and nextId_ keeps its
    // initial 1.
    if (!std::filesystem::exists(path, ec))
        return;
    // One bad item rejects the whole file. A file that can't be opened also ends in the handler,
    // because parsing the failed stream throws.
    try {
        std::ifstream file(path, std::ios::binary);
        const nlohmann::json document = nlohmann::json::parse(file);
        // The lower bound keeps assigned ids positive, so they can't be confused with the -1 that
        // SendNotification returns for a refusal: a stored 0 or -5 becomes 1.
        nextId_ = std::max(1, document.at("nextId").get<int>());
        for (const nlohmann::json& item : document.at("scheduled")) {
            ScheduledEntry entry;
            entry.id = item.at("id").get<int>();
            entry.channelId = item.at("channel").get<std::string>();
            entry.notification.title = item.at("title").get<std::string>();
            entry.notification.text = item.at("text").get<std::string>();
            entry.notification.fireTime = FromUnixSeconds(item.at("fireTime").get<int64_t>());
            // The icons are optional in the file and default to empty text, unlike the fields read
            // with at(), which throws when the key is missing.
            entry.notification.smallIcon = item.value("smallIcon", std::string());
            entry.notification.largeIcon = item.value("largeIcon", std::string());
            if (item.contains("repeatIntervalSec"))
                entry.notification.repeatInterval =
                    std::chrono::seconds(item.at("repeatIntervalSec").get<int64_t>());
            scheduled_[entry.id] = std::move(entry);
        }
    } catch (const std::exception& e) {
        // Items read before the failing one are already in the map, and nextId_ may have been set,
        // so both are reset to avoid a half-restored state.
        scheduled_.clear();
        nextId_ = 1;
        Engine::Log::Error("Notification scheduler: " + path + " is unreadable (" + e.what() +
                           "); starting with nothing scheduled");
    }
}

// The hook's lambda captures this, so it must not outlive the object.
AndroidNotificationCenter::~AndroidNotificationCenter() {
    runtime_.Loop().RemoveHook(hook_);
}

AndroidNotificationCenter& AndroidNotificationCenter::Instance() {
    return Engine::Runtime::Current().GetService<AndroidNotificationCenter>();
}

const SdkFaultBoard& AndroidNotificationCenter::Faults() const {
    return runtime_.GetService<SdkFaultBoard>();
}

// The channel is not written to the store file. Restored notifications are still shown without it,
// since Deliver does not look at channels.
void AndroidNotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    Faults().ThrowIfTold(kJournalSource, "RegisterNotificationChannel");
    channels_[channel.id] = channel;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "RegisterNotificationChannel",
                                          {{"id", channel.id},
                                           {"name", channel.name},
                                           {"description", channel.description},
                                           {"importance", channel.importance}});
}

void AndroidNotificationCenter::Initialize() {
    Faults().ThrowIfTold(kJournalSource, "Initialize");
    if (Faults().Has(kJournalSource, SdkFault::FailsToStart)) {
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Initialize",
                                              {{"refused", "notifications not permitted"}});
        return;
    }
    initialized_ = true;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Initialize");
}

// The fault is tested first, so it is the reason given even when the channel is unknown as well.
// Whether Initialize has run plays no part.
const char* AndroidNotificationCenter::Refusal(const std::string& channelId) const {
    if (Faults().Has(kJournalSource, SdkFault::FailsToStart))
        return "notifications not permitted";
    if (channels_.find(channelId) == channels_.end())
        return "unknown channel";
    return nullptr;
}

int AndroidNotificationCenter::SendNotification(const AndroidNotification& notification,
                                                const std::string& channelId) {
    Faults().ThrowIfTold(kJournalSource, "SendNotification");
    // Checked before an id is taken, so a refused call does not use one up. The accepted case is
    // journaled by SendNotificationWithExplicitID, which keeps it to one entry per notification.
    if (const char* refusal = Refusal(channelId)) {
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SendNotification",
                                              {{"channel", channelId}, {"refused", refusal}});
        return -1;
    }
    // With nextId_ at 5 this returns 5 and leaves 6, so the explicit-id method finds 5 below
    // nextId_ and does not move it again.
    const int id = nextId_++;
    SendNotificationWithExplicitID(notification, channelId, id);
    return id;
}

bool AndroidNotificationCenter::SendNotificationWithExplicitID(const AndroidNotification& notification,
                                                               const std::string& channelId, int id) {
    Faults().ThrowIfTold(kJournalSource, "SendNotificationWithExplicitID");
    nlohmann::ordered_json fields = {{"id", id},
                                     {"channel", channelId},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"fireTimeUnixSec", UnixSeconds(notification.fireTime)}};
    if (notification.repeatInterval)
        fields["repeatIntervalSec"] = notification.repeatInterval->count();
    if (const char* refusal = Refusal(channelId)) {
        fields["refused"] = refusal;
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SendNotification",
                                              std::move(fields));
        return false;
    }
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SendNotification", std::move(fields));
    // Keeps assigned ids clear of explicit ones: with nextId_ at 7, id 40 moves it to 41, while id
    // 3 leaves it at 7. This has to come before Persist, which stores nextId_.
    if (id >= nextId_)
        nextId_ = id + 1;
    scheduled_[id] = ScheduledEntry{id, channelId, notification};
    Persist();
    return true;
}

void AndroidNotificationCenter::CancelScheduledNotification(int id) {
    Faults().ThrowIfTold(kJournalSource, "CancelScheduledNotification");
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CancelScheduledNotification",
                                          {{"id", id}});
    // An id that isn't held is still journaled, but the file is not rewritten.
    if (scheduled_.erase(id) > 0)
        Persist();
}

// Only journals the call; the entry in delivered_ stays.
void AndroidNotificationCenter::CancelDisplayedNotification(int id) {
    Faults().ThrowIfTold(kJournalSource, "CancelDisplayedNotification");
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CancelDisplayedNotification",
                                          {{"id", id}});
}

void AndroidNotificationCenter::CancelAllScheduledNotifications() {
    Faults().ThrowIfTold(kJournalSource, "CancelAllScheduledNotifications");
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CancelAllScheduledNotifications");
    // nextId_ is kept, so ids of cancelled notifications are not handed out again.
    scheduled_.clear();
    Persist();
}

// The pointer refers into the map: it is good until that entry is cancelled or, for a one-off
// notification, shown by Deliver.
const ScheduledEntry* AndroidNotificationCenter::FindScheduled(int id) const {
    auto found = scheduled_.find(id);
    return found == scheduled_.end() ? nullptr : &found->second;
}

void AndroidNotificationCenter::Deliver() {
    if (scheduled_.empty())
        return;
    // Read once, so that all entries in this pass are compared with the same moment. They are
    // shown in id order, not in order of fire time.
    const Engine::DateTime now = runtime_.Clock().LocalNow();
    bool changed = false;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        ScheduledEntry& entry = it->second;
        if (entry.notification.fireTime > now) {
            ++it;
            continue;
        }
        changed = true;
        delivered_.push_back({entry.id, entry.notification.title, now});
        // With the default limit, the 4097th record makes this drop the oldest 2049 and keep 2048.
        KeepRecent(delivered_);
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Delivered",
                                              {{"id", entry.id}, {"title", entry.notification.title}});
        const auto& interval = entry.notification.repeatInterval;
        // A zero or negative interval counts as one-off. This also keeps zero out of the division
        // below.
        if (interval && interval->count() > 0) {
            // A long pause (the phone asleep) shows a repeating notification once, then moves it past now.
            const auto behind = now - entry.notification.fireTime;
            // Due at 100 s, every 60 s, now 250 s: behind is 150, 150 / 60 gives 2, plus 1 makes 3
            // steps, so the next time is 280 s. The plus 1 puts the result after now even when
            // behind is 0.
            const auto steps = behind / *interval + 1;
            entry.notification.fireTime += steps * *interval;
            ++it;
        } else {
            // erase returns the following iterator; entry and interval refer into the erased node
            // and must not be used after this.
            it = scheduled_.erase(it);
        }
    }
    // One write covers the whole pass, and frames in which nothing was due don't touch the disk.
    if (changed)
        Persist();
}

}  // namespace Sdk::Notifications
