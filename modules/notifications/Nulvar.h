#pragma once

#include <memory>

#include "engine/core/IClock.h"
#include "framework/core/SetResult.h"
#include "framework/modules/Module.h"
#include "modules/notifications/GameNotification.h"
#include "modules/notifications/INotificationPlatform.h"
#include "modules/notifications/NulvarConfig.h"
#include "modules/notifications/NulvarDebugger.h"

namespace CorvaneGames::NulvarModule {

// The local-notification module. Its start-up waits for Quellin (whatever the result, since its
// configuration carries remote settings), reads "notifications.dat", makes the Android platform (which
// registers the application's channel with the device's scheduler) and subscribes the file's save to the
// framework's global Save event. Until it is ready every scheduling and cancelling call is dropped silently.
class Nulvar : public Pellmark::Module<Nulvar, NulvarConfig, NulvarDebugger> {
public:
    using Module::Initialize;

    Nulvar() = default;

    // Cancels a notification scheduled under the same id, then schedules this one; the platform writes
    // back the delivery time of a delayed notification and the id of one without an id. A repeating
    // notification without an id throws std::invalid_argument ("Repeating notifications must have an id!").
    // True when the platform took the notification; false when the module is not ready (the call is
    // dropped) or the platform refused it.
    static bool ScheduleNotification(GameNotification& notification);
    static bool ScheduleNotification(GameNotification&& notification);
    static void CancelNotification(int id);
    static void CancelScheduledNotification(int id);
    static void CancelScheduledNotifications();

    // Whether `target` (local time) falls in the delivery window: its time of day at or after
    // timeRangeStart hours and at or before timeRangeEnd hours (a window whose end is before its start runs
    // over midnight). Advisory: callers pick their delivery times with it; sending never refuses a time, so
    // every notification of the game's schedule goes out when it is due.
    static bool IsNotificationTimeValid(Engine::DateTime target);

    // Writes the notification file (the global Save event calls it).
    static void Save();

    // The load-time entry (before the first scene): registers the configuration with Quellin, then with
    // AutoInitialize, "Auto Initializing" and Initialize().
    static void Inject();
    static void RegisterLoadTimeEntries();

    // The platform, made by the start-up; null before.
    INotificationPlatform* Platform() const { return platform_.get(); }

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    void OnQuellinReady();

    Pellmark::SetResult setResult_;
    std::unique_ptr<INotificationPlatform> platform_;
};

}  // namespace CorvaneGames::NulvarModule
