/*
 * Resolves a key to its provider name, treating a blank name like a missing entry, and removes
 * null assets from the configuration list.
 */
#include "modules/remoteconfig/QuellinConfig.h"

#include <algorithm>

#include "modules/remoteconfig/QuellinUtility.h"

namespace CorvaneGames::QuellinModule {

const std::string* QuellinConfig::ProviderFor(std::string_view key) const {
    auto found = settingProviderMap.find(std::string(key));
    if (found == settingProviderMap.end() || QuellinUtility::IsBlank(found->second))
        return nullptr;
    // Points into the map, so it is valid only until that entry is erased or the map destroyed.
    return &found->second;
}

void QuellinConfig::TrimConfigLists() {
    std::erase(ConfigLists, nullptr);
}

}  // namespace CorvaneGames::QuellinModule
