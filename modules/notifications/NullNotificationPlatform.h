#pragma once

#include "modules/notifications/INotificationPlatform.h"

namespace CorvaneGames::NulvarModule {

// A platform that schedules nothing. Nothing in the game selects it.
class NullNotificationPlatform : public INotificationPlatform {
public:
    static NullNotificationPlatform& Instance();

    NotificationReceivedEvent& NotificationReceived() override { return notificationReceived_; }
    // Not available: throws std::logic_error.
    void CancelScheduledNotifications() override;
    void CancelScheduledNotification(int) override {}
    // Returns -1.
    int SendNotification(GameNotification&) override { return -1; }
    void CancelNotification(int) override {}
    // Not available: throws std::logic_error.
    void Initialize();
    void Dispose() {}

private:
    NotificationReceivedEvent notificationReceived_;
};

}  // namespace CorvaneGames::NulvarModule
