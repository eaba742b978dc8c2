/*
 * Changes one provider-map entry on a QuellinConfig that is loaded on first use and then held in a
 * LoadedConfig from the framework scope, so later calls work on the same object.
 */
#include "modules/remoteconfig/RemoteProviderUtilities.h"

#include <memory>

#include "framework/core/FrameworkScope.h"
#include "framework/modules/QZUtility.h"
#include "modules/remoteconfig/QuellinConfig.h"

namespace CorvaneGames::QuellinModule {
namespace {

struct LoadedConfig {
    std::shared_ptr<QuellinConfig> config;
};

}  // namespace

bool RemoteProviderUtilities::UpdateRemoteVariable(const std::string& variable, const std::string& provider) {
    LoadedConfig& loaded = Pellmark::FrameworkScope::Get<LoadedConfig>();
    // A failed load leaves the pointer null, so the next call tries again.
    if (loaded.config == nullptr)
        loaded.config = Pellmark::QZUtility::LoadConfig<QuellinConfig>();
    if (loaded.config == nullptr)
        return false;
    loaded.config->settingProviderMap[variable] = provider;
    return true;
}

}  // namespace CorvaneGames::QuellinModule
