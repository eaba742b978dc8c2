/*
 * Adds two optional buttons to the debug page, each calling the matching static PrivacyPolicy
 * method when pressed; no state is kept here.
 */
#include "modules/privacy/PrivacyPolicyDebugger.h"

#include "modules/privacy/PrivacyPolicy.h"

namespace CorvaneGames::PrivacyPolicyPopup {

void PrivacyPolicyDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "ShowPrivacyPopup", [] { PrivacyPolicy::ShowPrivacyPopup(); }, 0);
    AddOptionalButton(
        "ShowTermsAndConditions", [] { PrivacyPolicy::ShowTermsAndConditions(); }, 0);
}

}  // namespace CorvaneGames::PrivacyPolicyPopup
