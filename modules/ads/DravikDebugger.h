#pragma once

#include <optional>
#include <string>

#include "framework/debug/ModuleDebugger.h"
#include "modules/ads/DravikConfig.h"

namespace CorvaneGames::DravikModule {

class Dravik;

// The ad module's page on the debug options panel: after the framework's rows, the registered mediation
// service's readiness (a row named after the service's type) and the no-ads switch; in the collapsible
// section, per ad kind its configuration, state and current record with load and show buttons (the show
// buttons pass the page's test placement tag), then the test tag itself and the reporting settings. The page
// only reads and calls the facade; a show the facade refuses does nothing here.
class DravikDebugger : public Pellmark::ModuleDebugger<DravikDebugger, Dravik, DravikConfig> {
public:
    DravikDebugger() = default;

    // The placement tag of the page's show buttons; none at start and after "ClearTestTag" (an empty text
    // typed into "TestTag" counts as none).
    static const std::optional<std::string>& TestTag();
    static void SetTestTag(std::optional<std::string> tag);

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    void AddBannerRows();
    void AddInterstitialRows();
    void AddRewardedVideoRows();
    void AddAppOpenRows();
    void AddGeneralRows();
};

}  // namespace CorvaneGames::DravikModule
