/*
 * Stands in for the GameAnalytics service when the real one is not imported, so that calls to it
 * still compile and run. At load time it registers itself as a service through Brisko. It reports
 * to anyone waiting for it that initialization failed, and it answers every send with the same
 * warning while dropping the event's data. The sends do not depend on WhenReady: they behave the
 * same whether or not it has been called.
 */
#include "modules/analytics/null/NullGameAnalyticsService.h"

#include "framework/core/FrameworkScope.h"
#include "framework/logging/Extensions.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/Brisko.h"

namespace CorvaneGames::BriskoModule::Services::GameAnalytics {

// Static, because the load-time registry calls it through a plain function pointer without an
// object; the instance to register is therefore fetched from the framework scope.
void NullGameAnalyticsService::Inject() {
    Brisko::RegisterService(Pellmark::FrameworkScope::Get<NullGameAnalyticsService>());
}

// Hands over the address of Inject instead of calling it, so the service joins Brisko only when
// the BeforeFirstScene stage runs. The Firebase adapter's entry, by contrast, belongs after the
// first scene.
void NullGameAnalyticsService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "NullGameAnalyticsService",
                                        &NullGameAnalyticsService::Inject, Pellmark::LoadOrder::kModules);
}

// There is no start-up to wait for, so the answer is given at once: the callback runs inside this
// call, before it returns, and the caller must have its own state ready by then. Nothing is
// stored, and each further call gets the same failure.
void NullGameAnalyticsService::WhenReady(Pellmark::InitializationCallback callback) {
    // An empty callback is skipped instead of being invoked.
    if (callback)
        callback(Pellmark::InitializationResult::FailedToInitialize);
}

// The shared end of all sends. It keeps no record of earlier warnings, so ten sends ask for ten
// warnings. Passing *this lets the log helper know which object the message comes from.
void NullGameAnalyticsService::DefaultWarning() const {
    Utilities::Extensions::Warning(
        *this, "You are using game analytics service without importing it! Is this intentional?");
}

// The custom event ends like the specific ones: whether the parameter map is present or absent
// makes no difference. The parameters are unnamed here and below because none of them is read.
void NullGameAnalyticsService::SendCustom(std::string, std::optional<AnalyticsParameters>) {
    DefaultWarning();
}

// Each overload needs its own body although they all do the same, since overloads are separate
// virtual functions and one override does not cover the others.
void NullGameAnalyticsService::SendDesignEvent(std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendDesignEvent(std::string, float) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendDesignEvent(std::string, CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendDesignEvent(std::string, float, CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendErrorEvent(ErrorSeverity, std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendErrorEvent(ErrorSeverity, std::string, CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendResourceEvent(ResourceFlowType, std::string, float, std::string,
                                                 std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendResourceEvent(ResourceFlowType, std::string, float, std::string,
                                                 std::string, CustomFields) {
    DefaultWarning();
}
// Neither the duration nor the AdError of the longer forms changes the outcome; a failed ad is not
// logged any differently from a shown one.
void NullGameAnalyticsService::SendAdEvent(AdAction, AdType, std::string, std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendAdEvent(AdAction, AdType, std::string, std::string, int64_t) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendAdEvent(AdAction, AdType, std::string, std::string, AdError) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendAdEvent(AdAction, AdType, std::string, std::string, CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendAdEvent(AdAction, AdType, std::string, std::string, int64_t,
                                           CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendAdEvent(AdAction, AdType, std::string, std::string, AdError,
                                           CustomFields) {
    DefaultWarning();
}
// The score, names and custom fields are discarded on return, so progress reported here cannot be
// sent later.
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, int) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string, int) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string,
                                                    std::string) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, int, CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string, std::string,
                                                    int) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string,
                                                    CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string, int,
                                                    CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string, std::string,
                                                    CustomFields) {
    DefaultWarning();
}
void NullGameAnalyticsService::SendProgressionEvent(ProgressionStatus, std::string, std::string, std::string,
                                                    int, CustomFields) {
    DefaultWarning();
}
// The revenue is dropped along with the rest: impressions sent through this class are not added up
// anywhere.
void NullGameAnalyticsService::SendImpressionEvent(std::string, std::string, std::string, std::string,
                                                   std::string, double, std::string, std::string, std::string,
                                                   std::string) {
    DefaultWarning();
}

}  // namespace CorvaneGames::BriskoModule::Services::GameAnalytics
