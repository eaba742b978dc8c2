#include "game/flow/services/NotificationManager.h"

#include <chrono>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modules/notifications/GameNotification.h"
#include "modules/notifications/Nulvar.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<NotificationManager>(), true);

using CorvaneGames::NulvarModule::GameNotification;
using CorvaneGames::NulvarModule::Nulvar;
using std::chrono::hours;

struct Reminder {
    int id;
    const char* key;
    int days;  // 0: one hour after now
    const char* title;
    const char* body;
};

// clang-format off
constexpr Reminder kReminders[] = {
    {0, "firstTimeLaunchPrefKey", 0, "🏹 Hey!", "🎯Time to kill your enemies 🏹Continue where you left off!💪"},
    {1, "tomorrow", 1, "🎁 Don't miss your daily bonus! 🎉",
     " 🎯You’ve missing some daily missions, hop in and eliminate enemies!🏹"},
    {2, "day2", 2, "🏹Hey Kestan!", "🏗Your targets awaits you!💪 Tap to join the mission!🎯"},
    {3, "day5", 5, "🎯Enemies are still attacking!", "🏙 Only 2 hours left to save the city!🛡 Come help!🎏"},
    {4, "day7", 7, "The head hunter event begins!", "🎖 Come to the Headshot competition."},
    {5, "day14", 14, "🏹 Hey!", "🏗 Your targets await you! 💪 Tap to join the mission!"},
    {6, "day21", 21, "🎯Time to kill your enemies🏹",
     "🎯Your city misses your support! The enemies have taken over, hop in and eliminate them⏰"},
    {7, "day28", 28, "🏹Hurry!",
     " 🏙Your city is undefended and needs your help Kestan!🏹Come back and protect your city🎯"},
};
// clang-format on

// Local date-times are kept as wall-clock time points: the calendar fields read straight from them.
int HourOf(Engine::DateTime localTime) {
    const auto sinceMidnight = localTime - std::chrono::floor<std::chrono::days>(localTime);
    return static_cast<int>(std::chrono::duration_cast<hours>(sinceMidnight).count());
}

// N days on, then at 19 o'clock of that day: the hours moved to 19, the minutes and whole seconds
// removed (the fraction of a second stays).
Engine::DateTime DayReminderTime(Engine::DateTime localNow, int days) {
    Engine::DateTime delivery = localNow + std::chrono::days(days);
    delivery += hours(NotificationManager::kDayReminderHour - HourOf(delivery));
    const auto sinceHour = delivery - std::chrono::floor<hours>(delivery);
    delivery -= std::chrono::floor<std::chrono::seconds>(sinceHour);
    return delivery;
}

}  // namespace

void NotificationManager::Initialize() {
    ScheduleFreeSpinNotification();
}

void NotificationManager::ScheduleFreeSpinNotification() {
    ScheduleFreeSpinNotification(Engine::Runtime::Current().Clock().LocalNow());
}

void NotificationManager::ScheduleFreeSpinNotification(Engine::DateTime localNow) {
    for (const Reminder& reminder : kReminders) {
        const Engine::DateTime delivery =
            reminder.days == 0 ? localNow + hours(1) : DayReminderTime(localNow, reminder.days);
        const int hour = HourOf(delivery);
        if (Engine::PlayerPrefs::HasKey(reminder.key) || hour < kFirstDeliveryHour || hour > kLastDeliveryHour)
            continue;
        GameNotification notification;
        notification.Id = reminder.id;
        notification.Title = reminder.title;
        notification.Body = reminder.body;
        notification.SetDeliveryDate(delivery);
        // Recorded only once the notification module took it: a dropped reminder goes out at a later run.
        if (Nulvar::ScheduleNotification(notification))
            Engine::PlayerPrefs::SetInt(reminder.key, 0);
    }
}

}  // namespace Managers
