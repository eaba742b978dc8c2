/*
 * Gives code that talks to IGameAnalyticsService an object it can call when no working adapter is
 * present, so event senders need no check of their own. The class adds no data members: the Send
 * overrides take the full argument lists of the interface, and DefaultWarning is the one private
 * helper for reporting a call. The start-up side is settled here in the header, with an empty
 * Initialize and a constant Ready, while WhenReady is where waiting code gets its answer. No order
 * of calls is needed, because this class has no state that one call could leave for the next.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/IAsyncInitialize.h"
#include "modules/analytics/null/IGameAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Services::GameAnalytics {

// Stands in for a GameAnalytics adapter that this game does not ship: it registers with the registry,
// answers its start-up with failure at once, is never ready, and turns every call into the warning
// "You are using game analytics service without importing it! Is this intentional?" (written through the
// logger named after the type, which has every level on). It holds nothing back and sends nothing.
class NullGameAnalyticsService : public IGameAnalyticsService {
public:
    // A view over a string literal, so the name that TypeName returns stays valid after the object
    // is gone. Being static, it can also be read without an instance.
    static constexpr std::string_view kTypeName = "NullGameAnalyticsService";

    NullGameAnalyticsService() = default;

    // The load-time entry (before the first scene): registers the session's null adapter with the registry.
    static void Inject();
    static void RegisterLoadTimeEntries();

    // Argument types alone pick the overload: a second argument of 5 converts to float and selects
    // the eventValue form. Overriding only some of the interface's overloads would hide the rest
    // from calls made through this concrete type, so an overload added there needs its line here
    // too.
    void SendDesignEvent(std::string eventName) override;
    void SendDesignEvent(std::string eventName, float eventValue) override;
    void SendDesignEvent(std::string eventName, CustomFields customFields) override;
    void SendDesignEvent(std::string eventName, float eventValue, CustomFields customFields) override;
    // The strings and fields are taken by value, so a caller that passes a named variable pays for
    // a copy even though nothing is sent.
    void SendErrorEvent(ErrorSeverity severity, std::string message) override;
    void SendErrorEvent(ErrorSeverity severity, std::string message, CustomFields customFields) override;
    void SendResourceEvent(ResourceFlowType flowType, std::string currency, float amount,
                           std::string itemType, std::string itemId) override;
    void SendResourceEvent(ResourceFlowType flowType, std::string currency, float amount,
                           std::string itemType, std::string itemId, CustomFields customFields) override;
    void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName,
                     std::string adPlacement) override;
    // A fifth argument of 30 converts to int64_t and selects this form; a failure reason has to be
    // passed as an AdError. No overload takes both a duration and a reason.
    void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                     int64_t duration) override;
    void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                     AdError noAdReason) override;
    void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                     CustomFields customFields) override;
    void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                     int64_t duration, CustomFields customFields) override;
    void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                     AdError noAdReason, CustomFields customFields) override;
    // Levels fill from the left, then comes the score, then the custom fields. After a status and
    // two strings, an int such as 10 selects the score form, while a third string selects the
    // three-level form.
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              int score) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, int score) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              CustomFields customFields) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, std::string progression03) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01, int score,
                              CustomFields customFields) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, std::string progression03, int score) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, CustomFields customFields) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, int score, CustomFields customFields) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, std::string progression03,
                              CustomFields customFields) override;
    void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                              std::string progression02, std::string progression03, int score,
                              CustomFields customFields) override;
    // Nine of the ten arguments are strings, so two swapped ones still compile; check the order at
    // the call site.
    void SendImpressionEvent(std::string adUnitId, std::string adUnitFormat, std::string networkName,
                             std::string placement, std::string creativeId, double revenue,
                             std::string countryCode, std::string sdkName, std::string sdkVersion,
                             std::string rawData) override;

    // Empty, so calling it repeatedly or not at all makes no difference to Ready.
    void Initialize() override {}
    void SendCustom(std::string eventName, std::optional<AnalyticsParameters> parameters) override;
    // Does not change after Initialize: a loop that waits for true would not end, so waiting code
    // should go through WhenReady.
    bool Ready() const override { return false; }
    // Calls back at once with FailedToInitialize.
    void WhenReady(Pellmark::InitializationCallback callback) override;
    std::string_view TypeName() const override { return kTypeName; }

private:
    // Takes no arguments, so the warning cannot carry the event's name or values.
    void DefaultWarning() const;
};

}  // namespace CorvaneGames::BriskoModule::Services::GameAnalytics
