#include "sdk/notifications/AndroidNotificationCenter.h"

#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

namespace Sdk::Notifications {
namespace {

int64_t UnixSeconds(Engine::DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

AndroidNotificationCenter::AndroidNotificationCenter(Engine::Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.Loop().AddHook(Engine::FramePhase::FrameBegin, [this] { Deliver(); });
}

AndroidNotificationCenter::~AndroidNotificationCenter() {
    runtime_.Loop().RemoveHook(hook_);
}

AndroidNotificationCenter& AndroidNotificationCenter::Instance() {
    return Engine::Runtime::Current().GetService<AndroidNotificationCenter>();
}

void AndroidNotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "RegisterNotificationChannel",
                                          {{"id", channel.id},
                                           {"name", channel.name},
                                           {"description", channel.description},
                                           {"importance", channel.importance}});
}

void AndroidNotificationCenter::Initialize() {
    initialized_ = true;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Initialize");
}

int AndroidNotificationCenter::SendNotification(const AndroidNotification& notification,
                                                const std::string& channelId) {
    if (channels_.find(channelId) == channels_.end()) {
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SendNotification",
                                              {{"channel", channelId}, {"refused", "unknown channel"}});
        return -1;
    }
    const int id = nextId_++;
    SendNotificationWithExplicitID(notification, channelId, id);
    return id;
}

bool AndroidNotificationCenter::SendNotificationWithExplicitID(const AndroidNotification& notification,
                                                               const std::string& channelId, int id) {
    nlohmann::ordered_json fields = {{"id", id},
                                     {"channel", channelId},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"fireTimeUnixSec", UnixSeconds(notification.fireTime)}};
    if (notification.repeatInterval)
        fields["repeatIntervalSec"] = notification.repeatInterval->count();
    if (channels_.find(channelId) == channels_.end()) {
        fields["refused"] = "unknown channel";
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SendNotification",
                                              std::move(fields));
        return false;
    }
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SendNotification", std::move(fields));
    if (id >= nextId_)
        nextId_ = id + 1;
    scheduled_[id] = ScheduledEntry{id, channelId, notification};
    return true;
}

void AndroidNotificationCenter::CancelScheduledNotification(int id) {
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CancelScheduledNotification",
                                          {{"id", id}});
    scheduled_.erase(id);
}

void AndroidNotificationCenter::CancelDisplayedNotification(int id) {
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CancelDisplayedNotification",
                                          {{"id", id}});
}

void AndroidNotificationCenter::CancelAllScheduledNotifications() {
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "CancelAllScheduledNotifications");
    scheduled_.clear();
}

const ScheduledEntry* AndroidNotificationCenter::FindScheduled(int id) const {
    auto found = scheduled_.find(id);
    return found == scheduled_.end() ? nullptr : &found->second;
}

void AndroidNotificationCenter::Deliver() {
    if (scheduled_.empty())
        return;
    const Engine::DateTime now = runtime_.Clock().LocalNow();
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        ScheduledEntry& entry = it->second;
        if (entry.notification.fireTime > now) {
            ++it;
            continue;
        }
        delivered_.push_back({entry.id, entry.notification.title, now});
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Delivered",
                                              {{"id", entry.id}, {"title", entry.notification.title}});
        const auto& interval = entry.notification.repeatInterval;
        if (interval && interval->count() > 0) {
            // A long pause (the phone asleep) shows a repeating notification once, then moves it past now.
            const auto behind = now - entry.notification.fireTime;
            const auto steps = behind / *interval + 1;
            entry.notification.fireTime += steps * *interval;
            ++it;
        } else {
            it = scheduled_.erase(it);
        }
    }
}

}  // namespace Sdk::Notifications
