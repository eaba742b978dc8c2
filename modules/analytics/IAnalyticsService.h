#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/IAsyncInitialize.h"
#include "modules/analytics/AnalyticsParameters.h"

namespace CorvaneGames::BriskoModule {

// One analytics adapter as the registry and its callers see it. Callers reach an adapter only through
// Brisko::Service<T>() by its adapter-specific interface, which extends this one. WhenReady (from
// IAsyncInitialize) answers once with the adapter's start-up result.
class IAnalyticsService : public Pellmark::IAsyncInitialize {
public:
    // Starts the adapter (the registry does, once).
    virtual void Initialize() = 0;
    // A custom event; `parameters` may be absent. Sent once the adapter has started.
    virtual void SendCustom(std::string eventName,
                            std::optional<AnalyticsParameters> parameters = std::nullopt) = 0;
    // The adapter's start-up has ended with Initialized.
    virtual bool Ready() const = 0;
    // The adapter's type name, for the registry's log lines and debug page.
    virtual std::string_view TypeName() const = 0;
};

}  // namespace CorvaneGames::BriskoModule
