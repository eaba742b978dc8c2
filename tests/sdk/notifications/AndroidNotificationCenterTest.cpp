#include "sdk/notifications/AndroidNotificationCenter.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace Sdk::Notifications {
namespace {

using namespace std::chrono_literals;

NotificationChannel Channel(std::string id) {
    NotificationChannel channel;
    channel.id = std::move(id);
    return channel;
}

TEST(AndroidNotificationCenterTest, OnlyRegisteredChannelsTakeNotificationsAndIdsAreNeverReused) {
    Engine::Runtime runtime;
    AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
    AndroidNotification notification;
    notification.fireTime = runtime.Clock().LocalNow() + 1h;
    EXPECT_EQ(center.SendNotification(notification, "app_notifications"), -1);
    center.RegisterNotificationChannel(Channel("app_notifications"));
    EXPECT_TRUE(center.SendNotificationWithExplicitID(notification, "app_notifications", 5));
    EXPECT_EQ(center.SendNotification(notification, "app_notifications"), 6);
    EXPECT_EQ(center.Scheduled().size(), 2u);
}

TEST(AndroidNotificationCenterTest, ARepeatingNotificationMissedForLongShowsOnceAndMovesPastNow) {
    Engine::Runtime runtime;
    AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
    center.RegisterNotificationChannel(Channel("c"));
    AndroidNotification notification;
    notification.title = "hourly";
    notification.fireTime = runtime.Clock().LocalNow() + 1min;
    notification.repeatInterval = std::chrono::seconds(1h);
    center.SendNotificationWithExplicitID(notification, "c", 1);
    runtime.FindVirtualClock()->Advance(5 * 3600.0 + 120.0);
    runtime.Step();
    ASSERT_EQ(center.Delivered().size(), 1u);
    EXPECT_GT(center.FindScheduled(1)->notification.fireTime, runtime.Clock().LocalNow());
    EXPECT_LE(center.FindScheduled(1)->notification.fireTime, runtime.Clock().LocalNow() + 1h);
}

}  // namespace
}  // namespace Sdk::Notifications
