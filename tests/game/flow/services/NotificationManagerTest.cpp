/*
 * Runs the free-spin schedule at chosen local times and checks which entries reach the
 * notification center and which PlayerPrefs keys record them. SetUp writes the module configs and
 * brings the notification module to ready, because reminders are dropped without it. RunAt then
 * sets the virtual clock and lets a newly created manager schedule, so what links two runs is the
 * stored keys and the center's list, not the component. Id 0 is the reminder one hour ahead, and
 * ids 1 to 7 are the day reminders.
 */
#include "game/flow/services/NotificationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameFlowTestFixture.h"
#include "modules/notifications/Nulvar.h"
#include "modules/remoteconfig/Quellin.h"
#include "sdk/notifications/AndroidNotificationCenter.h"

namespace GameFlowTesting {
namespace {

using Managers::NotificationManager;
using Sdk::Notifications::AndroidNotificationCenter;
using namespace std::chrono;

// A local wall-clock time on 10 March 2026.
Engine::DateTime March10(int hour, int minute, int second = 0) {
    // The parts are plain durations added to midnight, so callers can add 24h or milliseconds to
    // the result: March10(14, 0) + 24h is 14:00 on 11 March.
    return sys_days{year{2026} / 3 / 10} + hours(hour) + minutes(minute) + seconds(second);
}

class NotificationManagerTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        // The assets have to exist before the Initialize calls below. With AutoInitialize false,
        // the test starts the module itself.
        WriteAsset("Config/NulvarConfig",
                   R"({ "type": "NulvarConfig", "fields": { "Enabled": true, "AutoInitialize": false } })");
        // The notification module starts after remote configuration (which fails here without a provider).
        WriteAsset("Config/QuellinConfig", R"({ "type": "QuellinConfig", "fields": { "Enabled": true } })");
        WriteAsset("Config/KelmoSettings",
                   R"({ "type": "KelmoSettings", "fields": { "passPhrase": ")" + std::string(100, 'n') + R"(" } })");
        // Both modules are asked to start before any frame runs, then get two frames. The fatal
        // assert in SetUp keeps the test body from running with a module that is not ready;
        // otherwise SecondRunSchedulesNothing would pass simply because its reminders were
        // dropped.
        CorvaneGames::NulvarModule::Nulvar::Instance().Initialize();
        CorvaneGames::QuellinModule::Quellin::Instance().Initialize();
        StepFrames(2);
        ASSERT_TRUE(CorvaneGames::NulvarModule::Nulvar::Instance().Ready());
    }

    // Runs the schedule at this local time (the virtual clock keeps local time = UTC here).
    void RunAt(Engine::DateTime localNow) {
        // A zero offset makes the local time passed in equal to the UTC value the clock takes.
        Runtime().FindVirtualClock()->SetUtcOffset(minutes(0));
        Runtime().FindVirtualClock()->SetUtc(localNow);
        Engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>()->ScheduleFreeSpinNotification();
    }

    static const Sdk::Notifications::ScheduledEntry* Scheduled(int id) {
        // Null means no entry with this id is waiting, which the tests use as proof that a
        // reminder was skipped.
        return AndroidNotificationCenter::Instance().FindScheduled(id);
    }
};

TEST_F(NotificationManagerTest, FirstRunSchedulesTheHourReminderAndTheDayReminders) {
    // The odd seconds and the 250 ms show how each time is derived: the hour reminder is exactly
    // now plus one hour, while the day reminders replace the hour, minute and second but keep the
    // fraction.
    RunAt(March10(10, 30, 15) + milliseconds(250));

    const auto* first = Scheduled(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->notification.fireTime, March10(11, 30, 15) + milliseconds(250));
    EXPECT_EQ(first->notification.title, "🏹 Hey!");
    EXPECT_EQ(first->notification.text, "🎯Time to kill your enemies 🏹Continue where you left off!💪");

    // Days after the run, indexed by id - 1: id 3 takes days[2] = 5 and fires on 15 March at
    // 19:00:00.250.
    const int days[] = {1, 2, 5, 7, 14, 21, 28};
    for (int id = 1; id <= 7; ++id) {
        const auto* reminder = Scheduled(id);
        ASSERT_NE(reminder, nullptr) << "id " << id;
        // 19:00 of that day; the fraction of a second stays.
        EXPECT_EQ(reminder->notification.fireTime, March10(19, 0) + days[id - 1] * 24h + milliseconds(250))
            << "id " << id;
    }
    EXPECT_EQ(Scheduled(1)->notification.text,
              " 🎯You’ve missing some daily missions, hop in and eliminate enemies!🏹");
    EXPECT_EQ(Scheduled(7)->notification.title, "🏹Hurry!");
    // One key per reminder, the first belonging to id 0.
    for (const char* key : {"firstTimeLaunchPrefKey", "tomorrow", "day2", "day5", "day7", "day14", "day21", "day28"})
        EXPECT_TRUE(Engine::PlayerPrefs::HasKey(key)) << key;
}

TEST_F(NotificationManagerTest, LateRunSkipsTheHourReminderUntilALaterRunFitsTheWindow) {
    // An hour after 23:10 is 00:10 the next day, outside the window. No key is written for the
    // skipped reminder, which is what lets a later run try again.
    RunAt(March10(23, 10));
    EXPECT_EQ(Scheduled(0), nullptr);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("firstTimeLaunchPrefKey"));
    ASSERT_NE(Scheduled(1), nullptr);
    EXPECT_EQ(Scheduled(1)->notification.fireTime, March10(19, 0) + 24h);

    // Empties the center but leaves the keys, so an entry found below can only come from the
    // second run.
    AndroidNotificationCenter::Instance().CancelAllScheduledNotifications();
    RunAt(March10(14, 0) + 24h);
    ASSERT_NE(Scheduled(0), nullptr);
    EXPECT_EQ(Scheduled(0)->notification.fireTime, March10(15, 0) + 24h);
    // The day reminders were recorded on the first run and are not scheduled again.
    EXPECT_EQ(Scheduled(1), nullptr);
}

TEST_F(NotificationManagerTest, SecondRunSchedulesNothing) {
    RunAt(March10(10, 0));
    AndroidNotificationCenter::Instance().CancelAllScheduledNotifications();
    // Noon does suit the hour reminder, as the last test shows, so it is the recorded keys that
    // keep the list empty.
    RunAt(March10(12, 0));
    EXPECT_TRUE(AndroidNotificationCenter::Instance().Scheduled().empty());
}

TEST_F(NotificationManagerTest, RemindersDroppedByAModuleThatIsNotReadyAreNotRecordedAndGoOutAtTheNextRun) {
    // After the restart the modules have not been initialized again, so this run meets a module
    // that is not ready.
    Restart();
    RunAt(March10(10, 0));
    EXPECT_TRUE(AndroidNotificationCenter::Instance().Scheduled().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("tomorrow"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("firstTimeLaunchPrefKey"));

    CorvaneGames::NulvarModule::Nulvar::Instance().Initialize();
    CorvaneGames::QuellinModule::Quellin::Instance().Initialize();
    StepFrames(2);
    RunAt(March10(12, 0));
    // The hour reminder plus seven day reminders.
    EXPECT_EQ(AndroidNotificationCenter::Instance().Scheduled().size(), 8u);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("tomorrow"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("firstTimeLaunchPrefKey"));
}

}  // namespace
}  // namespace GameFlowTesting
