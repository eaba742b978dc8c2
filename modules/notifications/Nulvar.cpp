/*
 * Starts the notification module and forwards its static calls to the platform. Inject registers
 * the configuration and triggers start-up, Initialize waits for Quellin, and OnQuellinReady loads
 * the stored records, makes the platform and reports the result. The scheduling and cancelling
 * calls test both readiness and the platform pointer before using it.
 */
#include "modules/notifications/Nulvar.h"

#include <chrono>
#include <utility>

#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/notifications/ScheduledNotificationContainer.h"
#include "modules/notifications/android/AndroidNotificationPlatform.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::NulvarModule {

void Nulvar::Inject() {
    // Without a configuration only the registration is skipped; automatic initialization is still
    // attempted.
    if (NulvarConfig* config = Config())
        QuellinModule::Quellin::RegisterConfig(config);
    AutoInitializeFromLoad();
}

void Nulvar::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "Nulvar", &Nulvar::Inject,
                                        Pellmark::LoadOrder::kModules);
}

void Nulvar::Initialize(Pellmark::SetResult setResult) {
    // Kept in a member because the result is reported from OnQuellinReady, which may run after
    // this method has returned.
    setResult_ = std::move(setResult);
    QuellinModule::Quellin& quellin = QuellinModule::Quellin::Instance();
    if (!quellin.Ready())
        Logger().Warning("Quellin is required for Nulvar. Will continue after Quellin initialization");
    quellin.WhenReady(
        Pellmark::InitializationCallback([this](Pellmark::InitializationResult) { OnQuellinReady(); }));
}

void Nulvar::OnQuellinReady() {
    ScheduledNotificationContainer::Load();
    // Made before the result is reported, so code that reacts to the result finds a platform.
    platform_ = std::make_unique<Android::AndroidNotificationPlatform>();
    setResult_(Pellmark::InitializationResult::Initialized);
    Pellmark::GlobalEventsManager::Save().Subscribe(&Nulvar::Save);
}

bool Nulvar::ScheduleNotification(GameNotification& notification) {
    Nulvar& nulvar = Instance();
    if (!nulvar.Ready() || !nulvar.platform_)
        return false;
    if (notification.Id.has_value())
        nulvar.platform_->CancelScheduledNotification(*notification.Id);
    // Ids of zero and above count as success; the platform's -1 becomes false.
    return nulvar.platform_->SendNotification(notification) >= 0;
}

bool Nulvar::ScheduleNotification(GameNotification&& notification) {
    // A named rvalue reference is an lvalue, so this picks the other overload and does not
    // recurse. What the platform writes back is lost with a temporary.
    return ScheduleNotification(notification);
}

void Nulvar::CancelNotification(int id) {
    Nulvar& nulvar = Instance();
    if (nulvar.Ready() && nulvar.platform_)
        nulvar.platform_->CancelNotification(id);
}

void Nulvar::CancelScheduledNotification(int id) {
    Nulvar& nulvar = Instance();
    if (nulvar.Ready() && nulvar.platform_)
        nulvar.platform_->CancelScheduledNotification(id);
}

void Nulvar::CancelScheduledNotifications() {
    Nulvar& nulvar = Instance();
    if (nulvar.Ready() && nulvar.platform_)
        nulvar.platform_->CancelScheduledNotifications();
}

bool Nulvar::IsNotificationTimeValid(Engine::DateTime target) {
    NulvarConfig* config = Config();
    const double start = config != nullptr ? config->timeRangeStart : 7.0;
    const double end = config != nullptr ? config->timeRangeEnd : 21.0;
    // Subtracting midnight leaves the time of day in fractional hours, so 07:30 becomes 7.5.
    const auto midnight = std::chrono::floor<std::chrono::days>(target);
    const double hour = std::chrono::duration<double, std::ratio<3600>>(target - midnight).count();
    // With 7 to 21, 21:00 exactly passes and one second later fails. With 22 to 6 the second test
    // applies: 23.5 and 5.0 pass, 12.0 does not.
    if (start <= end)
        return hour >= start && hour <= end;
    return hour >= start || hour <= end;
}

void Nulvar::Save() {
    ScheduledNotificationContainer::Save();
}

}  // namespace CorvaneGames::NulvarModule
