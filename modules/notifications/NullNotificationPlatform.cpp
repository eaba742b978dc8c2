/*
 * Fetches its instance from the framework scope and makes two of the calls throw; both use
 * std::logic_error, so a handler for std::runtime_error does not catch them.
 */
#include "modules/notifications/NullNotificationPlatform.h"

#include <stdexcept>

#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::NulvarModule {

NullNotificationPlatform& NullNotificationPlatform::Instance() {
    return Pellmark::FrameworkScope::Get<NullNotificationPlatform>();
}

void NullNotificationPlatform::CancelScheduledNotifications() {
    throw std::logic_error("NullNotificationPlatform.CancelScheduledNotifications is not implemented");
}

void NullNotificationPlatform::Initialize() {
    throw std::logic_error("NullNotificationPlatform.Initialize is not implemented");
}

}  // namespace CorvaneGames::NulvarModule
