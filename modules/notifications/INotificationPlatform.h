#pragma once

#include <string>

#include "framework/core/Event.h"
#include "modules/notifications/GameNotification.h"

namespace CorvaneGames::NulvarModule {

// The notification back-end the module talks to.
class INotificationPlatform {
public:
    // A notification id and its data text; no platform of the game raises it.
    using NotificationReceivedEvent = Pellmark::Event<int, std::string>;

    virtual ~INotificationPlatform() = default;

    virtual NotificationReceivedEvent& NotificationReceived() = 0;
    virtual void CancelScheduledNotifications() = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    // Schedules the notification and returns its id (-1 when nothing was scheduled).
    virtual int SendNotification(GameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
};

}  // namespace CorvaneGames::NulvarModule
