/*
 * Follows notifications from the module's static calls to the Android scheduler and checks what
 * arrives there. The module starts once Quellin has finished, and calls made earlier are dropped,
 * so tests that schedule run StartModules first. Times are local and move when the runtime is
 * stepped, which also makes due notifications appear as delivered. Further tests cover the saved
 * file, the delivery window, the debug logging and a disabled module.
 */
#include "modules/notifications/Nulvar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/notifications/NotificationsTestFixture.h"
#include "modules/notifications/ScheduledNotificationContainer.h"
#include "sdk/notifications/AndroidNotificationCenter.h"

namespace CorvaneGames::NulvarModule::Testing {
namespace {

using namespace std::chrono_literals;
using Sdk::Notifications::AndroidNotificationCenter;

class NulvarTest : public NotificationsTestFixture {
protected:
    static AndroidNotificationCenter& Scheduler() { return AndroidNotificationCenter::Instance(); }
    // Sets no delivery date, delay or repeat, so a test that depends on time has to add its own.
    static GameNotification Notification(std::optional<int32_t> id, std::string title) {
        GameNotification notification;
        notification.Id = id;
        notification.Title = std::move(title);
        notification.Body = "body";
        return notification;
    }
};

TEST_F(NulvarTest, StartsAfterQuellinWhateverItsResultAndRegistersTheChannel) {
    Start();
    // The entries must be registered before they are run below. Running them is what makes the
    // configuration known to Quellin.
    Nulvar::RegisterLoadTimeEntries();
    Pellmark::LoadTimeEntries::RunBeforeFirstScene();  // registers the configuration; no auto start
    ASSERT_TRUE(QuellinModule::Quellin::IsRegistered(Nulvar::Config()));
    std::vector<Result> heard;
    Nulvar::Instance().WhenReady([&heard](Result result) { heard.push_back(result); });
    Nulvar::Instance().Initialize();
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Warning,
                       Line("Quellin is required for Nulvar. Will continue after Quellin initialization")));
    Nulvar::ScheduleNotification(Notification(1, "early"));  // not ready yet: dropped
    EXPECT_TRUE(heard.empty());

    // The module waits for the end of this start, not for its success. It finishes its own start
    // inside this call, so the waiter has been told by the next line.
    QuellinModule::Quellin::Instance().Initialize();  // fails: no provider
    EXPECT_EQ(heard, std::vector<Result>{Result::Initialized});
    EXPECT_TRUE(Scheduler().Initialized());
    ASSERT_EQ(Scheduler().Channels().size(), 1u);
    const Sdk::Notifications::NotificationChannel& channel = Scheduler().Channels().begin()->second;
    EXPECT_EQ(channel.id, Engine::Application::Identifier() + "_notifications");
    EXPECT_EQ(channel.name, Engine::Application::ProductName() + " Notification Channel");
    EXPECT_EQ(channel.description, "Application local notifications");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_FALSE(channel.canBypassDnd || channel.canShowBadge || channel.enableLights ||
                 channel.enableVibration);
    EXPECT_EQ(channel.lockScreenVisibility, 0);
    // The early call was dropped and not queued; otherwise id 1 would now be waiting here.
    EXPECT_TRUE(Scheduler().Scheduled().empty());
}

TEST_F(NulvarTest, SchedulingTheSameIdTwiceReplacesTheFirst) {
    Start();
    StartModules();
    Nulvar::ScheduleNotification(Notification(3, "first"));
    Nulvar::ScheduleNotification(Notification(3, "second"));
    ASSERT_EQ(Scheduler().Scheduled().size(), 1u);
    EXPECT_EQ(Scheduler().FindScheduled(3)->notification.title, "second");
}

// The time is worked out on sending, not when the delay is set. The clock starts at 15:00 local
// time and is stepped five seconds, so delivery is due about 16:00:05, neither at 16:00:00 nor at
// the date two days ahead.
TEST_F(NulvarTest, ADelayedNotificationGetsItsDeliveryTimeWhenSentAndTheDelayWinsOverADate) {
    Start();
    StartModules();
    // Zero is a valid id and is not taken for a missing one: the scheduler finds the notification
    // under 0.
    GameNotification notification = Notification(0, "delayed");
    notification.SetDeliveryDelay(1h);
    notification.SetDeliveryDate(LocalNow() + 48h);  // does not clear the delay
    Runtime().StepSeconds(5.0);
    const Engine::DateTime sentAt = LocalNow();
    Nulvar::ScheduleNotification(notification);
    // Scheduling also writes the computed date into the caller's object, which now agrees with
    // what the scheduler holds.
    EXPECT_EQ(notification.DeliveryDate(), sentAt + 1h);
    EXPECT_EQ(Scheduler().FindScheduled(0)->notification.fireTime, sentAt + 1h);
}

TEST_F(NulvarTest, AOneOffNotificationWithoutAnIdTakesTheSchedulersId) {
    Start();
    StartModules();
    GameNotification notification = Notification(std::nullopt, "one-off");
    notification.SetDeliveryDate(LocalNow() + 2h);
    notification.SmallIcon = "  ";  // blank icons are not passed on
    notification.LargeIcon = "icon_large";
    Nulvar::ScheduleNotification(notification);
    // The scheduler's id is written back into the caller's object, which is how a caller can
    // cancel the notification later. The assertion guards the dereference that follows.
    ASSERT_TRUE(notification.Id.has_value());
    const auto* scheduled = Scheduler().FindScheduled(*notification.Id);
    ASSERT_NE(scheduled, nullptr);
    EXPECT_EQ(scheduled->notification.text, "body");
    EXPECT_EQ(scheduled->notification.smallIcon, "");
    EXPECT_EQ(scheduled->notification.largeIcon, "icon_large");
    EXPECT_FALSE(scheduled->notification.repeatInterval.has_value());
}

// A notification that repeats needs an id of its own. The refusal comes as an exception before
// anything reaches the scheduler, and the same object is accepted once it has an id.
TEST_F(NulvarTest, ARepeatingNotificationWithoutAnIdIsRefusedAndTheModuleStaysUsable) {
    Start();
    StartModules();
    GameNotification repeating = Notification(std::nullopt, "daily");
    repeating.SetRepeatInterval(24h);
    try {
        Nulvar::ScheduleNotification(repeating);
        FAIL() << "expected a refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Repeating notifications must have an id!");
    }
    EXPECT_TRUE(Scheduler().Scheduled().empty());

    repeating.Id = 7;
    repeating.SetDeliveryDate(LocalNow() + 1h);
    Nulvar::ScheduleNotification(repeating);
    ASSERT_NE(Scheduler().FindScheduled(7), nullptr);
    EXPECT_EQ(Scheduler().FindScheduled(7)->notification.repeatInterval, std::chrono::seconds(24h));
}

// Counted from the start, "daily" is due at 10 minutes and then hourly, "once" at 30. At 9 minutes
// nothing is shown; at 11 there is one. At 71 "once" (30) and the second "daily" (70) have
// followed, three in total.
TEST_F(NulvarTest, AScheduledNotificationShowsAtItsLocalTimeAndARepeatingOneComesBack) {
    Start();
    StartModules();
    GameNotification once = Notification(1, "once");
    once.SetDeliveryDate(LocalNow() + 30min);
    GameNotification daily = Notification(2, "daily");
    daily.SetDeliveryDate(LocalNow() + 10min);
    daily.SetRepeatInterval(1h);
    Nulvar::ScheduleNotification(once);
    Nulvar::ScheduleNotification(daily);
    Runtime().StepSeconds(9 * 60.0);
    EXPECT_TRUE(Scheduler().Delivered().empty());
    Runtime().StepSeconds(120.0);
    ASSERT_EQ(Scheduler().Delivered().size(), 1u);
    EXPECT_EQ(Scheduler().Delivered()[0].title, "daily");
    // One advance passes two due times, and the deliveries are still recorded in the order in
    // which they fell due.
    Runtime().StepSeconds(3600.0);
    ASSERT_EQ(Scheduler().Delivered().size(), 3u);
    EXPECT_EQ(Scheduler().Delivered()[1].title, "once");
    EXPECT_EQ(Scheduler().Delivered()[2].title, "daily");
    // A one-off leaves the scheduler after it has been shown, while the repeating one stays for
    // its next turn.
    EXPECT_EQ(Scheduler().FindScheduled(1), nullptr);
    EXPECT_NE(Scheduler().FindScheduled(2), nullptr);
}

TEST_F(NulvarTest, CancellingIsDroppedUntilReadyAndThenReachesTheScheduler) {
    Start();
    Nulvar::CancelScheduledNotifications();  // not ready: nothing, no error
    StartModules();
    for (int id : {1, 2, 3}) {
        GameNotification n = Notification(id, "n");
        n.SetDeliveryDate(LocalNow() + 1h);
        Nulvar::ScheduleNotification(n);
    }
    // Both ways of cancelling a single id remove a pending notification, so of 1, 2 and 3 just the
    // last is left.
    Nulvar::CancelScheduledNotification(1);
    Nulvar::CancelNotification(2);
    EXPECT_EQ(Scheduler().Scheduled().size(), 1u);
    Nulvar::CancelScheduledNotifications();
    EXPECT_TRUE(Scheduler().Scheduled().empty());
}

TEST_F(NulvarTest, TheGlobalSaveWritesTheFileEvenWhenThereWasNone) {
    Start();
    StartModules();
    // Starting the module does not create the file, so the file found below comes from the save
    // event.
    ASSERT_FALSE(std::filesystem::exists(FilePath()));
    Pellmark::GlobalEventsManager::Save().Raise();
    ASSERT_TRUE(std::filesystem::exists(FilePath()));
    // No records exist, so the file has zero bytes. ReadFile would return the same for a missing
    // file, which is why its existence is asserted first.
    EXPECT_TRUE(ReadFile(FilePath()).empty());
}

// With bounds 7 and 21 both ends count, to the minute: 6:59 is out, 7:00 is in, 21:00 is in and
// 21:01 is out. The check reads the configuration and works before the module has started.
TEST_F(NulvarTest, TheDeliveryWindowIsTheTimeOfDayBetweenItsBounds) {
    Start();
    struct Case {
        int hour;
        int minute;
        bool valid;
    };
    for (const Case c : {Case{6, 59, false}, Case{7, 0, true}, Case{19, 0, true}, Case{21, 0, true},
                         Case{21, 1, false}, Case{2, 0, false}}) {
        // Names the time of day in a failure message, since the cases share one assertion.
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(Nulvar::IsNotificationTimeValid(Utc(2026, 3, 11, c.hour, c.minute)), c.valid);
    }
    // The window does not hold sending back: a notification due at 02:00 still goes out.
    StartModules();
    GameNotification night = Notification(4, "night");
    night.SetDeliveryDate(Utc(2026, 3, 11, 2));
    Nulvar::ScheduleNotification(night);
    EXPECT_NE(Scheduler().FindScheduled(4), nullptr);
}

TEST_F(NulvarTest, TheDebugButtonLogsEveryRecordOfTheFile) {
    Start();
    StartModules();
    ScheduledNotification record;
    record.Id = 6;
    // Puts the record straight into the container, without going through the scheduler, so the
    // logged line can come from nowhere but the container.
    ScheduledNotificationContainer::AddScheduledNotification(record);
    NulvarDebugger::LogScheduledNotificationContainer();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, Line(record.ToString())));
}

TEST_F(NulvarTest, ADisabledModuleNeverStartsAndDropsEveryCall) {
    // Written before Start, which is told not to write the usual configuration over it.
    WriteAsset("Config/NulvarConfig", R"({"type": "NulvarConfig", "fields": {"Enabled": false}})");
    Start(/*writeNulvarConfig=*/false);
    // Waiters are still told about the refused start, so nobody waits for a module that will not
    // come up.
    EXPECT_EQ(StartModules(), std::vector<Result>{Result::FailedToInitialize});
    EXPECT_TRUE(Log().Contains(Line("Nulvar is not enabled!")));
    Nulvar::ScheduleNotification(Notification(1, "x"));
    // No platform object exists in a disabled module, so the call above had to be dropped before
    // reaching one.
    EXPECT_EQ(Nulvar::Instance().Platform(), nullptr);
}

}  // namespace
}  // namespace CorvaneGames::NulvarModule::Testing
