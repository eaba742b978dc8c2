/*
 * Makes the consent configuration and the two prompt views known to the engine during static
 * initialization, and describes the configuration's fields for loading. The registrations sit in
 * initializers of file-level constants, so no explicit call is needed.
 */
#include "modules/consent/DataUsageConsentConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "modules/consent/DataConsentLocalizedView.h"
#include "modules/consent/DetailedConsentView.h"

namespace CorvaneGames::DataUsageConsent {
namespace {

// The prompt template names the views; it loads with this configuration.
[[maybe_unused]] const bool kViewRegistered =
    (Engine::ComponentRegistry::Register<DetailedConsentView>(),
     Engine::ComponentRegistry::Register<DataConsentLocalizedView>(), true);
// The comma expression runs Register for its effect and then yields true, which gives the constant
// a value to hold.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<DataUsageConsentConfig>(), true);

}  // namespace

void DataUsageConsentConfig::DescribeFields(Engine::FieldTableBuilder<DataUsageConsentConfig>& t) {
    // The base class describes its own fields through the same table; without this call they would
    // be left out.
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &DataUsageConsentConfig::enabled);
    t.Field("LogFlags", &DataUsageConsentConfig::logFlags);
    t.Field("promptPrefab", &DataUsageConsentConfig::promptPrefab);
    t.Field("_ageRestriction", &DataUsageConsentConfig::_ageRestriction);
    t.Field("_companyName", &DataUsageConsentConfig::_companyName);
    t.Field("_privacyPolicyURL", &DataUsageConsentConfig::_privacyPolicyURL);
    t.Field("_termsAndConditionsURL", &DataUsageConsentConfig::_termsAndConditionsURL);
    t.Field("usageDescription", &DataUsageConsentConfig::usageDescription);
}

}  // namespace CorvaneGames::DataUsageConsent
