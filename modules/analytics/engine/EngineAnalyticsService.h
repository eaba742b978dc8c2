#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/SetResult.h"
#include "modules/analytics/AnalyticsServiceBase.h"
#include "modules/analytics/engine/IEngineAnalyticsService.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/analytics/EventParameters.h"

namespace CorvaneGames::BriskoModule::Services::EngineAnalytics {

// The adapter of the engine's own analytics service: one typed sender per standard event and the custom
// event, each forwarded with the caller's parameter map. Its start-up succeeds at once (it does not wait
// for the engine's online services, which the game starts on its own). Every send waits until the registry
// has started the adapter; after each event a debug line names the sender and lists the parameters.
class EngineAnalyticsService : public AnalyticsServiceBase<EngineAnalyticsService, IEngineAnalyticsService> {
public:
    using AnalyticsServiceBase::Initialize;

    EngineAnalyticsService() = default;

    // The load-time entry (before the first scene): registers the adapter with the registry.
    static void Inject() { Instance().RegisterToModule(); }
    static void RegisterLoadTimeEntries();

    // Absent map: the empty text; otherwise "Parameters:\n" and one "key: value\n" line per entry that holds
    // a value, in the map's order.
    static std::string ParametersToString(const Parameters& parameters);

    void SendCustom(std::string eventName, Parameters parameters) override;

    void SendGameStart(Parameters parameters) override;
    void SendGameOver(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendLevelStart(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendLevelEnd(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendLevelFail(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendLevelQuit(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendLevelSkip(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendLevelUp(std::optional<int> levelIndex, std::string name, Parameters parameters) override;
    void SendScreenView(std::string name, Parameters parameters) override;
    void SendCutSceneStart(std::string name, Parameters parameters) override;
    void SendCutSceneSkip(std::string name, Parameters parameters) override;
    void SendFirstInteraction(std::string actionId, Parameters parameters) override;
    void SendTutorialBegin(std::string tutorialId, Parameters parameters) override;
    void SendTutorialStep(int stepIndex, std::string tutorialId, Parameters parameters) override;
    void SendTutorialEnd(std::string tutorialId, Parameters parameters) override;
    void SendTutorialSkip(std::string tutorialId, Parameters parameters) override;
    void SendNotificationEnable(Parameters parameters) override;
    void SendNotificationClick(std::string messageId, Parameters parameters) override;
    void SendChatMsgSent(Parameters parameters) override;
    void SendAchievementUnlocked(std::string achievementId, Parameters parameters) override;
    void SendAchievementStep(int stepIndex, std::string achievementId, Parameters parameters) override;
    void SendUserSignUp(std::string authNetwork, Parameters parameters) override;
    void SendSocialShare(std::string shareType, std::string socialNetwork, std::string senderId,
                         std::string recipientId, Parameters parameters) override;
    void SendSocialAccept(std::string shareType, std::string socialNetwork, std::string senderId,
                          std::string recipientId, Parameters parameters) override;
    void SendAdOffer(bool rewarded, std::string network, std::string placementId,
                     Parameters parameters) override;
    void SendAdStart(bool rewarded, std::string network, std::string placementId,
                     Parameters parameters) override;
    void SendAdComplete(bool rewarded, std::string network, std::string placementId,
                        Parameters parameters) override;
    void SendAdSkip(bool rewarded, std::string network, std::string placementId,
                    Parameters parameters) override;
    void SendPostAdAction(bool rewarded, std::string network, std::string placementId,
                          Parameters parameters) override;
    void SendStoreOpen(Sdk::StoreType storeType, Parameters parameters) override;
    void SendStoreItemClick(Sdk::StoreType storeType, std::string itemId, std::string itemName,
                            Parameters parameters) override;
    void SendItemAcquired(Sdk::AcquisitionType currencyType, std::string transactionContext, float amount,
                          std::string itemId, std::string itemType, std::string level,
                          std::string transactionId, Parameters parameters) override;

protected:
    void RegisterToModule() override;
    // Reports Initialized at once.
    void Initialize(Pellmark::SetResult setResult) override;

private:
    using Event = std::function<void(Sdk::EngineAnalytics&, const Sdk::EventParameters*)>;
    using ByIndex = void (Sdk::EngineAnalytics::*)(int, const Sdk::EventParameters*);
    using ByName = void (Sdk::EngineAnalytics::*)(const std::string&, const Sdk::EventParameters*);
    using AdEvent = void (Sdk::EngineAnalytics::*)(bool, const std::string&, const std::string&,
                                                   const Sdk::EventParameters*);

    // Hands the event to the hold-back under the sender's name; when it runs it reaches the engine and
    // writes the sender's debug line.
    void Send(const char* sender, Event event, Parameters parameters);
    // A level event by index, else by name (SendLevelStart by name writes no debug line).
    void SendLevel(const char* sender, ByIndex byIndex, ByName byName, std::optional<int> levelIndex,
                   std::string name, Parameters parameters, bool debugLineByName = true);
    void SendAd(const char* sender, AdEvent event, bool rewarded, std::string network,
                std::string placementId, Parameters parameters);
    void DebugLine(const char* sender, const Parameters& parameters);

    Pellmark::SetResult resultCallback_;
};

}  // namespace CorvaneGames::BriskoModule::Services::EngineAnalytics
