#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "framework/inventory/FendrelConfig.h"

namespace CorvaneGames::Pellmark {

class Fendrel;

// The inventory's debug page. Its optional section holds one read-only row per entry owned when the section
// is built (labelled with the item id, showing the current quantity each time it is read) and the button
// "RefreshOptionalContainer", which rebuilds the section with the entries owned then.
class FendrelDebugger : public ModuleDebugger<FendrelDebugger, Fendrel, FendrelConfig> {
public:
    static constexpr int kRowPriority = 0;

protected:
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::Pellmark
