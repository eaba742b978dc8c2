#pragma once

#include <string>

#include "framework/debug/ModuleDebugger.h"
#include "modules/remoteconfig/QuellinConfig.h"
#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule {

class Quellin;

// Quellin's page: the framework's rows, one read-only row per registered provider showing its Ready, and
// buttons that log the defaults and the cache.
class QuellinDebugger : public Pellmark::ModuleDebugger<QuellinDebugger, Quellin, QuellinConfig> {
public:
    // One debug line: "{0} = {1}" for yes/no and numbers, key + " = " + text for texts, key + " = " + JSON
    // text for anything else (none prints as null).
    static void LogValue(const std::string& key, const RemoteValue& value);

    void LogDefaultVariables();
    void LogCachedVariables();

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::QuellinModule
