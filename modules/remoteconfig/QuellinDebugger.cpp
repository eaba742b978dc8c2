/*
 * Shows Quellin's state on its debug page and writes its value maps to the log. The provider rows
 * come from the static service list, while the two buttons walk the defaults or the cache and pass
 * each pair to LogValue.
 */
#include "modules/remoteconfig/QuellinDebugger.h"

#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/QuellinUtility.h"

namespace CorvaneGames::QuellinModule {

void QuellinDebugger::LogValue(const std::string& key, const RemoteValue& value) {
    Utilities::Logger& logger = Quellin::Instance().Logger();
    if (QuellinUtility::IsPrimitive(value)) {
        logger.Debug("{0} = {1}", key, QuellinUtility::ToText(value));
    } else if (const std::string* text = value.Find<std::string>()) {
        logger.Debug(key + " = " + *text);
    } else {
        logger.Debug(key + " = " + QuellinUtility::ToJson(value).dump());
    }
}

void QuellinDebugger::LogDefaultVariables() {
    for (const auto& [key, value] : Quellin::Instance().DefaultRemoteVariables())
        LogValue(key, value);
}

void QuellinDebugger::LogCachedVariables() {
    // Opens the cache store if nothing has used it yet.
    for (const auto& [key, value] : Quellin::CachedValues())
        LogValue(key, value);
}

void QuellinDebugger::InitializeRequiredParameters() {
    // The base class adds its own rows here; leaving the call out would drop them.
    ModuleDebugger::InitializeRequiredParameters();
    for (const Quellin::ServiceEntry& entry : Quellin::Services()) {
        IRemoteSettingsService* service = entry.second;
        // The row captures the provider's raw pointer and asks it for Ready whenever the getter is
        // called, so the provider must outlive the page. Providers registered after this loop get
        // no row.
        AddRequiredView<bool>(
            entry.first, [service] { return service->Ready(); }, {}, kFirstOwnRequiredPriority);
    }
}

void QuellinDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "Log Default Variables", [this] { LogDefaultVariables(); }, 1);
    AddOptionalButton(
        "Log Cached Variables", [this] { LogCachedVariables(); }, 2);
}

}  // namespace CorvaneGames::QuellinModule
