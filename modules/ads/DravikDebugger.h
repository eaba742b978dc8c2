#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/ads/DravikConfig.h"

namespace CorvaneGames::DravikModule {

class Dravik;

// The ad module's page on the debug options panel. For now it carries the framework's rows only (state and
// the "Initialize" button); the ad rows and test buttons are not on it yet.
class DravikDebugger : public Pellmark::ModuleDebugger<DravikDebugger, Dravik, DravikConfig> {
public:
    DravikDebugger() = default;

protected:
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::DravikModule
