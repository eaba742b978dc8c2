/*
 * Declares the sends of the GameAnalytics service as families of overloads, where the argument
 * list alone says which optional values an event carries. Unlike the Firebase interface it uses no
 * default arguments and no std::optional: a caller leaves out a value, a score or the custom
 * fields by choosing a shorter overload. Where custom fields are accepted they come last.
 * NullGameAnalyticsService defines a method for each overload, so a signature changed here has to
 * be changed there too.
 */
#pragma once

#include <cstdint>
#include <string>

#include "modules/analytics/AnalyticsParameters.h"
#include "modules/analytics/IAnalyticsService.h"
#include "modules/analytics/null/GameAnalytics.h"

namespace CorvaneGames::BriskoModule::Services::GameAnalytics {

// The analytics interface of the GameAnalytics service: design, error, resource, ad, progression and
// impression events, each with optional custom fields.
class IGameAnalyticsService : public IAnalyticsService {
public:
    using CustomFields = AnalyticsParameters;

    virtual void SendDesignEvent(std::string eventName) = 0;
    // A double or int argument is converted to float to reach this overload, so large or very
    // precise values are rounded before the service sees them.
    virtual void SendDesignEvent(std::string eventName, float eventValue) = 0;
    virtual void SendDesignEvent(std::string eventName, CustomFields customFields) = 0;
    virtual void SendDesignEvent(std::string eventName, float eventValue, CustomFields customFields) = 0;

    virtual void SendErrorEvent(ErrorSeverity severity, std::string message) = 0;
    virtual void SendErrorEvent(ErrorSeverity severity, std::string message, CustomFields customFields) = 0;

    // The direction of the flow is given by flowType, separately from the amount. The amount is a
    // float, which holds whole numbers exactly only up to 16,777,216: an amount of 16,777,217
    // arrives as 16,777,216.
    virtual void SendResourceEvent(ResourceFlowType flowType, std::string currency, float amount,
                                   std::string itemType, std::string itemId) = 0;
    virtual void SendResourceEvent(ResourceFlowType flowType, std::string currency, float amount,
                                   std::string itemType, std::string itemId, CustomFields customFields) = 0;

    virtual void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName,
                             std::string adPlacement) = 0;
    // The fifth argument decides what is reported: an integer is a duration, an AdError is the
    // reason why no ad was shown. No overload takes both, so one event carries either a duration
    // or a reason. The unit of the duration is not expressed in the type.
    virtual void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                             int64_t duration) = 0;
    virtual void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                             AdError noAdReason) = 0;
    virtual void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                             CustomFields customFields) = 0;
    virtual void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                             int64_t duration, CustomFields customFields) = 0;
    virtual void SendAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement,
                             AdError noAdReason, CustomFields customFields) = 0;

    // The twelve overloads cover one, two or three progression names, each with no addition, with
    // a score, with custom fields, or with both. Names are filled from the left, then comes the
    // score, then the fields. For example, (Complete, "world1", "level3", 250) has two names and a
    // score, while (Complete, "world1", "level3", "250") has three names and no score, because
    // text does not convert to int.
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01) = 0;
    // The score is an int, so a fractional argument loses its fraction: 7.9 arrives as 7.
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      int score) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, int score) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      CustomFields customFields) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, std::string progression03) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      int score, CustomFields customFields) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, std::string progression03, int score) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, CustomFields customFields) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, int score, CustomFields customFields) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, std::string progression03,
                                      CustomFields customFields) = 0;
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, std::string progression01,
                                      std::string progression02, std::string progression03, int score,
                                      CustomFields customFields) = 0;

    // This event has a single form, without custom fields. Nine of its ten arguments are strings,
    // so the compiler cannot notice two of them being swapped; only revenue, in sixth place, is
    // checked by its type. The revenue comes without a currency argument.
    virtual void SendImpressionEvent(std::string adUnitId, std::string adUnitFormat, std::string networkName,
                                     std::string placement, std::string creativeId, double revenue,
                                     std::string countryCode, std::string sdkName, std::string sdkVersion,
                                     std::string rawData) = 0;
};

}  // namespace CorvaneGames::BriskoModule::Services::GameAnalytics
