#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/notifications/NulvarConfig.h"

namespace CorvaneGames::NulvarModule {

class Nulvar;

// The notification module's debug page: the framework's rows and the button
// "LogScheduledNotificationContainer", which logs every record of the notification file at debug level.
class NulvarDebugger : public Pellmark::ModuleDebugger<NulvarDebugger, Nulvar, NulvarConfig> {
public:
    NulvarDebugger() = default;

    // What the button does.
    static void LogScheduledNotificationContainer();

protected:
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::NulvarModule
