/*
 * Checks the scheduling of local notifications: channels, ids, repeats and what is kept between
 * launches. Each test keeps its data in its own sandbox folders and plays a launch by building a
 * Runtime on them; a second Runtime on the same folders plays the relaunch. Time comes from the
 * runtime's clock, which a test can move forward without waiting.
 */
#include "sdk/notifications/AndroidNotificationCenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "support/SandboxFolders.h"

namespace Sdk::Notifications {
namespace {

using namespace std::chrono_literals;

NotificationChannel Channel(std::string id) {
    NotificationChannel channel;
    channel.id = std::move(id);
    return channel;
}

TEST(AndroidNotificationCenterTest, OnlyRegisteredChannelsTakeNotificationsAndIdsAreNeverReused) {
    TestSupport::SandboxFolders folders("notification-center");
    Engine::Runtime runtime(folders.Options());
    AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
    AndroidNotification notification;
    notification.fireTime = runtime.Clock().LocalNow() + 1h;
    // The channel is not registered yet, so the call is refused with -1 and leaves nothing behind:
    // only the two later ones are counted at the end.
    EXPECT_EQ(center.SendNotification(notification, "app_notifications"), -1);
    center.RegisterNotificationChannel(Channel("app_notifications"));
    EXPECT_TRUE(center.SendNotificationWithExplicitID(notification, "app_notifications", 5));
    // The explicit id 5 moves the counter along, so the next id given out is 6.
    EXPECT_EQ(center.SendNotification(notification, "app_notifications"), 6);
    EXPECT_EQ(center.Scheduled().size(), 2u);
}

TEST(AndroidNotificationCenterTest, ARepeatingNotificationMissedForLongShowsOnceAndMovesPastNow) {
    TestSupport::SandboxFolders folders("notification-center");
    Engine::Runtime runtime(folders.Options());
    AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
    center.RegisterNotificationChannel(Channel("c"));
    AndroidNotification notification;
    notification.title = "hourly";
    notification.fireTime = runtime.Clock().LocalNow() + 1min;
    notification.repeatInterval = std::chrono::seconds(1h);
    center.SendNotificationWithExplicitID(notification, "c", 1);
    // Jumps 5 hours and 2 minutes ahead. The notification was due after 1 minute and then hourly,
    // so six showings (0:01 to 5:01) have passed by the next step.
    runtime.FindVirtualClock()->Advance(5 * 3600.0 + 120.0);
    runtime.Step();
    ASSERT_EQ(center.Delivered().size(), 1u);
    // The next time stays on the hourly grid: 6:01 is 59 minutes after 5:02, so it lies after now
    // and at most one interval away.
    EXPECT_GT(center.FindScheduled(1)->notification.fireTime, runtime.Clock().LocalNow());
    EXPECT_LE(center.FindScheduled(1)->notification.fireTime, runtime.Clock().LocalNow() + 1h);
}

TEST(AndroidNotificationCenterTest, WhatItHoldsSurvivesARelaunchAndAnUnreadableStoreStartsEmpty) {
    TestSupport::SandboxFolders folders("notification-center");
    {
        Engine::Runtime runtime(folders.Options());
        AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
        center.RegisterNotificationChannel(Channel("c"));
        AndroidNotification notification;
        notification.title = "later";
        notification.fireTime = runtime.Clock().LocalNow() + 2h;
        notification.repeatInterval = std::chrono::seconds(24h);
        center.SendNotificationWithExplicitID(notification, "c", 4);
        EXPECT_EQ(center.SendNotification(notification, "c"), 5);
        // Id 5 is cancelled but stays used up, which the next launch checks by expecting 6.
        center.CancelScheduledNotification(5);
    }
    {
        // Built on the same folders after the first runtime has been destroyed, so whatever is
        // found here came from storage.
        Engine::Runtime runtime(folders.Options());
        AndroidNotificationCenter& center = AndroidNotificationCenter::Instance();
        ASSERT_EQ(center.Scheduled().size(), 1u);
        const ScheduledEntry* entry = center.FindScheduled(4);
        // Stops the test here if the entry is missing, because the lines below read through the
        // pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->notification.title, "later");
        EXPECT_EQ(entry->notification.repeatInterval, std::chrono::seconds(24h));
        center.RegisterNotificationChannel(Channel("c"));
        EXPECT_EQ(center.SendNotification(AndroidNotification{}, "c"), 6);  // ids still never repeat
    }
    // The temporary stream closes at the end of this statement, so the broken text is in the file
    // before the next runtime starts.
    std::ofstream(folders.Data() / AndroidNotificationCenter::kStoreFileName) << "{not json";
    // Created before the runtime, so an error logged at any point of the loading is caught.
    Engine::LogCapture capture;
    Engine::Runtime runtime(folders.Options());
    EXPECT_TRUE(AndroidNotificationCenter::Instance().Scheduled().empty());
    EXPECT_FALSE(capture.Texts(Engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Sdk::Notifications
