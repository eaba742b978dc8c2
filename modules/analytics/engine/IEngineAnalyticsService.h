/*
 * Declares the senders for the engine's analytics events, most of them with optional trailing
 * arguments. Default arguments follow the static type of a call, so they apply when a sender is
 * called through this interface; the overrides in EngineAnalyticsService repeat none of them, and
 * a call through that class has to spell out every argument. Strings and maps are taken by value,
 * which lets an implementation move them into an event that runs later.
 */
#pragma once

#include <optional>
#include <string>

#include "modules/analytics/AnalyticsParameters.h"
#include "modules/analytics/IAnalyticsService.h"
#include "sdk/analytics/AcquisitionType.h"
#include "sdk/analytics/StoreType.h"

// Named EngineAnalytics rather than Engine, so that it never hides the engine's own namespace inside
// CorvaneGames::BriskoModule::Services.
namespace CorvaneGames::BriskoModule::Services::EngineAnalytics {

// The engine analytics service's standard events and the custom event. A level sender sends by level index
// when the index has a value, else by `name`. Every `parameters` map may be absent.
class IEngineAnalyticsService : public IAnalyticsService {
public:
    using Parameters = std::optional<AnalyticsParameters>;

    // Called without arguments it sends an absent map, which the adapter passes to the engine as
    // null; an empty map is passed as a real, empty one.
    virtual void SendGameStart(Parameters parameters = std::nullopt) = 0;
    // To send by name, pass std::nullopt first, as in SendGameOver(std::nullopt, "Forest"). An int
    // in the first place, 0 included, counts as an index. The level senders below work alike.
    virtual void SendGameOver(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                              Parameters parameters = std::nullopt) = 0;
    virtual void SendLevelStart(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                                Parameters parameters = std::nullopt) = 0;
    virtual void SendLevelEnd(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                              Parameters parameters = std::nullopt) = 0;
    virtual void SendLevelFail(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                               Parameters parameters = std::nullopt) = 0;
    virtual void SendLevelQuit(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                               Parameters parameters = std::nullopt) = 0;
    virtual void SendLevelSkip(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                               Parameters parameters = std::nullopt) = 0;
    virtual void SendLevelUp(std::optional<int> levelIndex = std::nullopt, std::string name = {},
                             Parameters parameters = std::nullopt) = 0;
    // The name has no default, unlike in the level senders, so a screen view cannot be written
    // without one.
    virtual void SendScreenView(std::string name, Parameters parameters = std::nullopt) = 0;
    virtual void SendCutSceneStart(std::string name, Parameters parameters = std::nullopt) = 0;
    virtual void SendCutSceneSkip(std::string name, Parameters parameters = std::nullopt) = 0;
    virtual void SendFirstInteraction(std::string actionId = {}, Parameters parameters = std::nullopt) = 0;
    virtual void SendTutorialBegin(std::string tutorialId = {}, Parameters parameters = std::nullopt) = 0;
    // The step index must be given while the tutorial id may be left out. To add parameters the id
    // has to be written too, as arguments cannot be skipped.
    virtual void SendTutorialStep(int stepIndex, std::string tutorialId = {},
                                  Parameters parameters = std::nullopt) = 0;
    virtual void SendTutorialEnd(std::string tutorialId = {}, Parameters parameters = std::nullopt) = 0;
    virtual void SendTutorialSkip(std::string tutorialId = {}, Parameters parameters = std::nullopt) = 0;
    virtual void SendNotificationEnable(Parameters parameters = std::nullopt) = 0;
    virtual void SendNotificationClick(std::string messageId, Parameters parameters = std::nullopt) = 0;
    virtual void SendChatMsgSent(Parameters parameters = std::nullopt) = 0;
    virtual void SendAchievementUnlocked(std::string achievementId, Parameters parameters = std::nullopt) = 0;
    virtual void SendAchievementStep(int stepIndex, std::string achievementId,
                                     Parameters parameters = std::nullopt) = 0;
    virtual void SendUserSignUp(std::string authNetwork, Parameters parameters = std::nullopt) = 0;
    // Sender and recipient may both be left out, but giving a recipient needs an explicit sender
    // argument before it.
    virtual void SendSocialShare(std::string shareType, std::string socialNetwork, std::string senderId = {},
                                 std::string recipientId = {}, Parameters parameters = std::nullopt) = 0;
    virtual void SendSocialAccept(std::string shareType, std::string socialNetwork, std::string senderId = {},
                                  std::string recipientId = {}, Parameters parameters = std::nullopt) = 0;
    // The rewarded flag has no default in the ad senders, so the caller states it each time;
    // network and placement fall back to empty text.
    virtual void SendAdOffer(bool rewarded, std::string network = {}, std::string placementId = {},
                             Parameters parameters = std::nullopt) = 0;
    virtual void SendAdStart(bool rewarded, std::string network = {}, std::string placementId = {},
                             Parameters parameters = std::nullopt) = 0;
    virtual void SendAdComplete(bool rewarded, std::string network = {}, std::string placementId = {},
                                Parameters parameters = std::nullopt) = 0;
    virtual void SendAdSkip(bool rewarded, std::string network = {}, std::string placementId = {},
                            Parameters parameters = std::nullopt) = 0;
    virtual void SendPostAdAction(bool rewarded, std::string network = {}, std::string placementId = {},
                                  Parameters parameters = std::nullopt) = 0;
    virtual void SendStoreOpen(Sdk::StoreType storeType, Parameters parameters = std::nullopt) = 0;
    virtual void SendStoreItemClick(Sdk::StoreType storeType, std::string itemId, std::string itemName = {},
                                    Parameters parameters = std::nullopt) = 0;
    // Giving a transactionId means giving itemType and level as well, since they stand before it;
    // pass {} for the ones that do not apply.
    virtual void SendItemAcquired(Sdk::AcquisitionType currencyType, std::string transactionContext,
                                  float amount, std::string itemId, std::string itemType = {},
                                  std::string level = {}, std::string transactionId = {},
                                  Parameters parameters = std::nullopt) = 0;
};

}  // namespace CorvaneGames::BriskoModule::Services::EngineAnalytics
