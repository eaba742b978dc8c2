#pragma once

#include "modules/notifications/INotificationPlatform.h"
#include "sdk/notifications/AndroidNotificationCenter.h"

namespace CorvaneGames::NulvarModule::Android {

// Hands notifications to the device's local-notification scheduler on the application's channel, which it
// registers when it is made (then it initialises the scheduler).
class AndroidNotificationPlatform : public INotificationPlatform {
public:
    static constexpr const char* kChannelDescription = "Application local notifications";

    AndroidNotificationPlatform();

    // id = application id + "_notifications", name = product name + " Notification Channel".
    static Sdk::Notifications::NotificationChannel MakeChannel();

    NotificationReceivedEvent& NotificationReceived() override { return notificationReceived_; }
    // Cancels every notification the scheduler holds for the application.
    void CancelScheduledNotifications() override;
    void CancelScheduledNotification(int id) override;
    // A repeating notification without an id throws std::invalid_argument ("Repeating notifications must
    // have an id!"). A delayed one gets DeliveryDate = now (local) + its delay. One without an id gets the
    // scheduler's id.
    int SendNotification(GameNotification& notification) override;
    // Cancels the scheduled notification with that id.
    void CancelNotification(int id) override;

    const Sdk::Notifications::NotificationChannel& Channel() const { return channel_; }

private:
    NotificationReceivedEvent notificationReceived_;
    Sdk::Notifications::NotificationChannel channel_;
};

}  // namespace CorvaneGames::NulvarModule::Android
