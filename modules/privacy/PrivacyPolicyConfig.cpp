/*
 * Makes the privacy configuration loadable: static initialisers register its asset type and the
 * popup's components, and a field table ties stored names to members.
 */
#include "modules/privacy/PrivacyPolicyConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "modules/privacy/MarkdownText.h"
#include "modules/privacy/PrivacyPolicyView.h"

namespace CorvaneGames::PrivacyPolicyPopup {
namespace {

// The popup templates name these components; they load with this configuration.
[[maybe_unused]] const bool kViewsRegistered =
    (Engine::ComponentRegistry::Register<MarkdownText>(),
     Engine::ComponentRegistry::Register<PrivacyPolicyView>(), true);
// The comma expression runs the registration and yields true; the constant exists only so that
// this happens during static initialisation.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<PrivacyPolicyConfig>(), true);

}  // namespace

void PrivacyPolicyConfig::DescribeFields(Engine::FieldTableBuilder<PrivacyPolicyConfig>& t) {
    // Adds the base class's fields to the table before this class's own.
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    // The string is the stored name and is independent of the member: "Enabled" fills `enabled`.
    // Renaming a member is harmless to existing assets, while changing a string breaks the match.
    t.Field("Enabled", &PrivacyPolicyConfig::enabled);
    t.Field("LogFlags", &PrivacyPolicyConfig::logFlags);
    t.Field("requestTimeout", &PrivacyPolicyConfig::requestTimeout);
    t.Field("portraitPrefab", &PrivacyPolicyConfig::portraitPrefab);
    t.Field("wideScreenPrefab", &PrivacyPolicyConfig::wideScreenPrefab);
    t.Field("privacyPolicyUrl", &PrivacyPolicyConfig::privacyPolicyUrl);
    t.Field("termsAndConditionsUrl", &PrivacyPolicyConfig::termsAndConditionsUrl);
    t.Field("privacyPolicyText", &PrivacyPolicyConfig::privacyPolicyText);
    t.Field("termsAndConditions", &PrivacyPolicyConfig::termsAndConditions);
}

}  // namespace CorvaneGames::PrivacyPolicyPopup
