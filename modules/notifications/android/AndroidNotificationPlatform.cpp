/*
 * Passes game notifications to the Android scheduler. The constructor prepares one channel,
 * registers it and then initialises the scheduler; later sends all use that channel's id. Sending
 * also writes to the caller's notification, which may receive a computed delivery date and a new
 * id.
 */
#include "modules/notifications/android/AndroidNotificationPlatform.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace CorvaneGames::NulvarModule::Android {
namespace {

Sdk::Notifications::AndroidNotificationCenter& Scheduler() {
    return Sdk::Notifications::AndroidNotificationCenter::Instance();
}

// An empty string counts as blank too, since the search finds no character in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

// Only builds the value; the constructor registers it. Being static, it needs no finished object
// and can run in the initialiser list.
Sdk::Notifications::NotificationChannel AndroidNotificationPlatform::MakeChannel() {
    Sdk::Notifications::NotificationChannel channel;
    channel.id = Engine::Application::Identifier() + "_notifications";
    channel.name = Engine::Application::ProductName() + " Notification Channel";
    channel.description = kChannelDescription;
    channel.importance = 3;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern.clear();
    channel.lockScreenVisibility = 0;
    return channel;
}

AndroidNotificationPlatform::AndroidNotificationPlatform() : channel_(MakeChannel()) {
    Scheduler().RegisterNotificationChannel(channel_);
    Scheduler().Initialize();
}

void AndroidNotificationPlatform::CancelScheduledNotifications() {
    Scheduler().CancelAllScheduledNotifications();
}

void AndroidNotificationPlatform::CancelScheduledNotification(int id) {
    Scheduler().CancelScheduledNotification(id);
}

void AndroidNotificationPlatform::CancelNotification(int id) {
    Scheduler().CancelScheduledNotification(id);
}

int AndroidNotificationPlatform::SendNotification(GameNotification& notification) {
    // Checked before anything is changed, so a throw leaves the notification as it was.
    if (notification.Repeating() && !notification.Id.has_value())
        throw std::invalid_argument("Repeating notifications must have an id!");
    // The delay counts from the moment of sending. The result is stored in the notification first,
    // because fireTime is read from there below.
    if (notification.DeliverWithDelay())
        notification.SetDeliveryDate(Engine::Runtime::Current().Clock().LocalNow() +
                                     notification.DeliveryInterval());

    Sdk::Notifications::AndroidNotification scheduled;
    scheduled.title = notification.Title;
    scheduled.text = notification.Body;
    scheduled.fireTime = notification.DeliveryDate();
    if (notification.Repeating())
        scheduled.repeatInterval = notification.RepeatInterval();
    // A blank icon name leaves the scheduler structure's own default in place.
    if (!IsBlank(notification.SmallIcon))
        scheduled.smallIcon = notification.SmallIcon;
    if (!IsBlank(notification.LargeIcon))
        scheduled.largeIcon = notification.LargeIcon;

    if (notification.Id.has_value()) {
        Scheduler().SendNotificationWithExplicitID(scheduled, channel_.id, *notification.Id);
    } else {
        // Storing the id lets the caller cancel the notification later, and sending the same
        // object again takes the explicit-id branch. After either branch the id is set, so the
        // dereference below is valid.
        notification.Id = Scheduler().SendNotification(scheduled, channel_.id);
    }
    return *notification.Id;
}

}  // namespace CorvaneGames::NulvarModule::Android
