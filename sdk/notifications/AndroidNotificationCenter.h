#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IClock.h"

namespace Engine {
class Runtime;
}

namespace Sdk {
class SdkFaultBoard;
}

namespace Sdk::Notifications {

// One notification channel (the phone shows each channel's settings to the user).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // Android's default importance
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    int lockScreenVisibility = 0;  // private
};

// One notification for the scheduler; times are the phone's local wall-clock time.
struct AndroidNotification {
    std::string title;
    std::string text;
    Engine::DateTime fireTime{};
    std::optional<std::chrono::seconds> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
};

// A notification the scheduler holds, and one it has shown.
struct ScheduledEntry {
    int id = 0;
    std::string channelId;
    AndroidNotification notification;
};
struct DeliveredEntry {
    int id = 0;
    std::string title;
    Engine::DateTime firedAt{};
};

// The headless phone's local-notification scheduler. It keeps one notification per id; at the start of each
// frame it shows every notification whose fire time (local time) has come, and moves a repeating one on by
// its interval (a notification that has shown stays held until then; a one-off one leaves). Ids the
// scheduler assigns start at 1 and never repeat. Like the phone's scheduler it keeps what it holds across
// launches: the held notifications and the next id live in "AndroidNotificationScheduler.json" in the
// persistent data folder, replaced whole (temporary file, then rename) after every change; an unreadable
// file is logged and the scheduler starts empty. Every call is written to the session's journal under
// "AndroidNotifications".
//
// Faults (SdkFaultBoard, under "AndroidNotifications"): notifications are not permitted (the start leaves
// the scheduler uninitialised and every notification is refused, as on a phone where the user denied them),
// or every call throws.
//
// One per runtime (Instance()). Main thread only.
class AndroidNotificationCenter {
public:
    static constexpr std::string_view kJournalSource = "AndroidNotifications";

    explicit AndroidNotificationCenter(Engine::Runtime& runtime);
    ~AndroidNotificationCenter();
    AndroidNotificationCenter(const AndroidNotificationCenter&) = delete;
    AndroidNotificationCenter& operator=(const AndroidNotificationCenter&) = delete;

    static AndroidNotificationCenter& Instance();

    // Adds or replaces the channel with that id.
    void RegisterNotificationChannel(const NotificationChannel& channel);
    void Initialize();
    // Schedules under a new id and returns it; -1 when the channel is not registered (nothing scheduled).
    int SendNotification(const AndroidNotification& notification, const std::string& channelId);
    // Schedules under `id`, replacing a notification held under it; false when the channel is unknown.
    bool SendNotificationWithExplicitID(const AndroidNotification& notification, const std::string& channelId,
                                        int id);
    void CancelScheduledNotification(int id);
    void CancelDisplayedNotification(int id);
    void CancelAllScheduledNotifications();

    bool Initialized() const { return initialized_; }
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    // By id.
    const std::map<int, ScheduledEntry>& Scheduled() const { return scheduled_; }
    const ScheduledEntry* FindScheduled(int id) const;
    const std::vector<DeliveredEntry>& Delivered() const { return delivered_; }

    static constexpr const char* kStoreFileName = "AndroidNotificationScheduler.json";
    static std::string StorePath();

private:
    const SdkFaultBoard& Faults() const;
    // Why a notification for the channel is refused now; null when it is taken.
    const char* Refusal(const std::string& channelId) const;
    void Deliver();
    void Persist() const;
    void Restore();

    Engine::Runtime& runtime_;
    int hook_ = 0;
    bool initialized_ = false;
    int nextId_ = 1;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, ScheduledEntry> scheduled_;
    std::vector<DeliveredEntry> delivered_;
};

}  // namespace Sdk::Notifications
