#pragma once

#include <string>

#include "engine/assets/FieldKind.h"
#include "framework/core/IAsyncInitialize.h"
#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule {

// A remote-setting provider, registered with Quellin under a name. Quellin starts it, waits for its one
// answer through WhenReady (success and failure alike), and then reads every key the provider map assigns to
// it. A provider built on the framework's Service base registers through RemoteSettingsServiceAdapter.
class IRemoteSettingsService : public Pellmark::IAsyncInitialize {
public:
    // Starts the provider; it answers once through WhenReady.
    virtual void Initialize() = 0;
    // The provider started successfully.
    virtual bool Ready() const = 0;
    // The value for the key as the given field type (a value of that type for plain kinds; text for values
    // carried as JSON), or none. May throw: Quellin logs the error and keeps its cache entry.
    virtual RemoteValue GetValue(Engine::FieldKind type, const std::string& key) = 0;
};

}  // namespace CorvaneGames::QuellinModule
