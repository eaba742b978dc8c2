/*
 * Gives each adapter in Brisko::Services() a debug row whose getter asks Ready() on demand; the
 * getter keeps a plain pointer, so the adapter must outlive its row.
 */
#include "modules/analytics/BriskoDebugger.h"

#include <string>

#include "modules/analytics/Brisko.h"

namespace CorvaneGames::BriskoModule {

void BriskoDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    for (IAnalyticsService* service : Brisko::Services()) {
        AddRequiredView<bool>(
            std::string(service->TypeName()), [service] { return service->Ready(); }, {},
            kFirstOwnRequiredPriority);
    }
}

}  // namespace CorvaneGames::BriskoModule
