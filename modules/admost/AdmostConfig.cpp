/*
 * Registers the asset type with the asset registry during static initialisation, before any load
 * can ask for it, and lists its fields by name for the field table.
 */
#include "modules/admost/AdmostConfig.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::AdmostBridge {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<AdmostConfig>(), true);

}  // namespace

void AdmostConfig::DescribeFields(Engine::FieldTableBuilder<AdmostConfig>& t) {
    t.Field("AutoInitialize", &AdmostConfig::AutoInitialize);
    t.Field("IosAppId", &AdmostConfig::IosAppId);
    t.Field("AndroidAppId", &AdmostConfig::AndroidAppId);
    t.Field("IsHuaweiApp", &AdmostConfig::IsHuaweiApp);
}

}  // namespace CorvaneGames::AdmostBridge
