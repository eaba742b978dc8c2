#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/privacy/PrivacyPolicyConfig.h"

namespace CorvaneGames::PrivacyPolicyPopup {

class PrivacyPolicy;

// The privacy-policy popup's debug page: the framework's rows and buttons that open both popups.
class PrivacyPolicyDebugger
    : public Pellmark::ModuleDebugger<PrivacyPolicyDebugger, PrivacyPolicy, PrivacyPolicyConfig> {
public:
    PrivacyPolicyDebugger() = default;

protected:
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::PrivacyPolicyPopup
