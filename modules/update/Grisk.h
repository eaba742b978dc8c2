#pragma once

#include "framework/modules/Module.h"
#include "modules/update/GriskConfig.h"
#include "modules/update/GriskDebugger.h"

namespace CorvaneGames::GriskModule {

// The forced-update gate. Once remote configuration has reported (either result) it compares the remote
// minimum version with the running application's version. An older build gets the update popup: with a
// forced update the start-up never ends (whatever waits for the gate stays held); otherwise it ends with
// Initialized when the player skips. Any other case (not older, or a version that does not parse) ends with
// Initialized at once. Nothing is stored: the check runs at every launch.
class Grisk : public Pellmark::Module<Grisk, GriskConfig, GriskDebugger> {
public:
    using Module::Initialize;

    Grisk() = default;

    // The load-time entry (before the first scene): registers the configuration with remote configuration,
    // then with AutoInitialize "Auto Initializing" and Initialize.
    static void Inject();
    static void RegisterLoadTimeEntries();

    // Whether `minimumVersion` is newer than `applicationVersion`; false when either does not parse.
    static bool IsUpdateRequired(const std::string& minimumVersion, const std::string& applicationVersion);

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    void Check();
    void OnUpdateRequiredPopupClosed();

    Pellmark::SetResult setResult_;
};

}  // namespace CorvaneGames::GriskModule
