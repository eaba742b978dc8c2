/*
 * Adds the debug button and writes the stored notification records to the module's own logger.
 */
#include "modules/notifications/NulvarDebugger.h"

#include "modules/notifications/Nulvar.h"
#include "modules/notifications/ScheduledNotificationContainer.h"

namespace CorvaneGames::NulvarModule {

void NulvarDebugger::LogScheduledNotificationContainer() {
    // A null list logs nothing.
    if (const auto* records = ScheduledNotificationContainer::ScheduledNotifications()) {
        for (const ScheduledNotification& record : *records)
            Nulvar::Instance().Logger().Debug(record.ToString());
    }
}

void NulvarDebugger::InitializeOptionalParameters() {
    // The lambda captures nothing, so the button does not depend on this page's lifetime.
    AddOptionalButton(
        "LogScheduledNotificationContainer", [] { LogScheduledNotificationContainer(); }, 0);
}

}  // namespace CorvaneGames::NulvarModule
