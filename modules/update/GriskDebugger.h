#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/update/GriskConfig.h"

namespace CorvaneGames::GriskModule {

class Grisk;

// The forced-update gate's debug page: the framework's rows, the remote switch and minimum version, and
// buttons that open both store pages.
class GriskDebugger : public Pellmark::ModuleDebugger<GriskDebugger, Grisk, GriskConfig> {
public:
    GriskDebugger() = default;

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override {}
};

}  // namespace CorvaneGames::GriskModule
