#pragma once

#include <string>

namespace CorvaneGames::QuellinModule {

// Authoring helper for the provider map: nothing calls it while the game runs.
class RemoteProviderUtilities {
public:
    // Sets the provider-map entry of `variable` to `provider` in the QuellinConfig asset (loaded on first use
    // and kept for the session). False when there is no QuellinConfig asset.
    static bool UpdateRemoteVariable(const std::string& variable, const std::string& provider);
};

}  // namespace CorvaneGames::QuellinModule
