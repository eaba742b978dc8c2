#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/analytics/BriskoConfig.h"

namespace CorvaneGames::BriskoModule {

class Brisko;

// The analytics registry's debug page: the framework's rows, then one read-only row per registered adapter
// (named after the adapter's type) that shows whether the adapter is ready.
class BriskoDebugger : public Pellmark::ModuleDebugger<BriskoDebugger, Brisko, BriskoConfig> {
public:
    BriskoDebugger() = default;

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override {}
};

}  // namespace CorvaneGames::BriskoModule
