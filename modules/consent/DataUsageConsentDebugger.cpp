/*
 * Adds the consent module's rows and buttons to the debug page. The rows read the manager through
 * its static getters, and the buttons write through SetUserConsent, so a pressed button changes
 * the same stored answer that the game uses.
 */
#include "modules/consent/DataUsageConsentDebugger.h"

#include <climits>
#include <string>

#include "modules/consent/DataUsageConsentManager.h"

namespace CorvaneGames::DataUsageConsent {

void DataUsageConsentDebugger::InitializeRequiredParameters() {
    // Adds the framework's rows, which this override would otherwise replace.
    ModuleDebugger::InitializeRequiredParameters();
    using Manager = DataUsageConsentManager;
    // The lambda asks the manager on each call, so the row follows the current answer instead of
    // one captured at set-up.
    AddRequiredView<std::string>(
        "UserConsent", [] { return std::string(Engine::EnumName(Manager::UserConsent())); }, {}, INT_MIN + 5);
    AddRequiredView<std::string>(
        "UserAdTracking", [] { return std::string(Engine::EnumName(Manager::UserAdTracking())); }, {},
        INT_MIN + 6);
    AddRequiredView<bool>(
        "IsGDPRRequired", [] { return Manager::IsGDPRRequired(); }, {}, INT_MIN + 6);
    AddRequiredView<bool>(
        "IsCCPARequired", [] { return Manager::IsCCPARequired(); }, {}, INT_MIN + 7);
    AddRequiredView<bool>(
        "GDPRFailure", [] { return Manager::GDPRFailure(); }, {}, INT_MIN + 8);
}

void DataUsageConsentDebugger::InitializeOptionalParameters() {
    using Manager = DataUsageConsentManager;
    AddOptionalButton(
        "SetUserConsentToYes", [] { Manager::SetUserConsent(UserResponse::Yes); }, 0);
    AddOptionalButton(
        "SetUserConsentToNo", [] { Manager::SetUserConsent(UserResponse::No); }, 0);
    // Storing Unknown makes the next Initialize treat the player as new and open the prompt again.
    AddOptionalButton(
        "SetUserConsentToUnknown", [] { Manager::SetUserConsent(UserResponse::Unknown); }, 0);
}

}  // namespace CorvaneGames::DataUsageConsent
