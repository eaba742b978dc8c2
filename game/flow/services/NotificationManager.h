#pragma once

#include "engine/core/IClock.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// The game's re-engagement reminders: eight local notifications at fixed offsets from the first launch,
// each scheduled once per installation (a preferences key per reminder records that the notification
// module took it; one the module dropped, not being ready, is tried again at the next run).
class NotificationManager : public Utilities::SingletonBehaviour<NotificationManager> {
    ENGINE_COMPONENT(NotificationManager)

public:
    // A reminder is only scheduled for a delivery hour from 8 to 23 (local time).
    static constexpr int kFirstDeliveryHour = 8;
    static constexpr int kLastDeliveryHour = 23;
    // The day reminders are delivered at 19 o'clock.
    static constexpr int kDayReminderHour = 19;

    // Schedules what is still due (nothing in the game calls it; the loading scene calls the next one).
    void Initialize();
    // Schedules every reminder that is still due, from the current local time.
    void ScheduleFreeSpinNotification();
    // The same from a given local time.
    static void ScheduleFreeSpinNotification(Engine::DateTime localNow);
};

}  // namespace Managers
