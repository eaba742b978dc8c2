/*
 * Declares a method for each kind of analytics event, with typed arguments and an optional
 * parameter map, and gives access to the calls recorded. The event methods funnel into the private
 * Record, some by way of Level, Ad or Social, which hold the field names that several events
 * share. Calls and CallTexts read the resulting list, and ClearCalls empties it for a fresh count.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/analytics/AcquisitionType.h"
#include "sdk/analytics/EngineAnalyticsCall.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/analytics/StoreType.h"

namespace Engine {
// A declaration is enough here, because the class holds the runtime by reference.
class Runtime;
}

namespace Sdk {

// The headless engine's own analytics service: a custom event and the standard events (game, level, screen,
// cut scene, tutorial, notification, chat, achievement, sign-up, social, ad, store and item events). Nothing
// leaves the process; every event is recorded (Calls()) and written to the session's journal under the
// source "EngineAnalytics" with its arguments and its parameter map ("parameters", null without a map).
//
// Events are taken whether or not the online services have been initialised (OnlineServices), as the
// engine queues them itself until then. One service per runtime (Instance()).
class EngineAnalytics {
public:
    // Record passes this as the journal source, so code that picks these entries out of the
    // journal by source must use the same text.
    static constexpr std::string_view kJournalSource = "EngineAnalytics";

    explicit EngineAnalytics(Engine::Runtime& runtime);
    // With copying barred, code that forgets the & on Instance() fails to compile instead of
    // recording into a separate list.
    EngineAnalytics(const EngineAnalytics&) = delete;
    EngineAnalytics& operator=(const EngineAnalytics&) = delete;

    // The current runtime's service (made on first use).
    static EngineAnalytics& Instance();

    // `parameters` may be null (no map) in every call.
    void CustomEvent(const std::string& eventName, const EventParameters* parameters);

    void GameStart(const EventParameters* parameters);
    // The level events come as overload pairs. A string literal picks the name form, and an index
    // is stored as passed, with no shift between counting from 0 and counting from 1.
    void GameOver(int levelIndex, const EventParameters* parameters);
    void GameOver(const std::string& levelName, const EventParameters* parameters);
    void LevelStart(int levelIndex, const EventParameters* parameters);
    void LevelStart(const std::string& levelName, const EventParameters* parameters);
    void LevelComplete(int levelIndex, const EventParameters* parameters);
    void LevelComplete(const std::string& levelName, const EventParameters* parameters);
    void LevelFail(int levelIndex, const EventParameters* parameters);
    void LevelFail(const std::string& levelName, const EventParameters* parameters);
    void LevelQuit(int levelIndex, const EventParameters* parameters);
    void LevelQuit(const std::string& levelName, const EventParameters* parameters);
    void LevelSkip(int levelIndex, const EventParameters* parameters);
    void LevelSkip(const std::string& levelName, const EventParameters* parameters);
    void LevelUp(int newLevelIndex, const EventParameters* parameters);
    void LevelUp(const std::string& newLevelName, const EventParameters* parameters);
    void ScreenVisit(const std::string& screenName, const EventParameters* parameters);
    void CutsceneStart(const std::string& cutsceneName, const EventParameters* parameters);
    void CutsceneSkip(const std::string& cutsceneName, const EventParameters* parameters);
    void FirstInteraction(const std::string& actionId, const EventParameters* parameters);
    void TutorialStart(const std::string& tutorialId, const EventParameters* parameters);
    void TutorialStep(int stepIndex, const std::string& tutorialId, const EventParameters* parameters);
    void TutorialComplete(const std::string& tutorialId, const EventParameters* parameters);
    void TutorialSkip(const std::string& tutorialId, const EventParameters* parameters);
    void PushNotificationEnable(const EventParameters* parameters);
    void PushNotificationClick(const std::string& messageId, const EventParameters* parameters);
    void ChatMessageSent(const EventParameters* parameters);
    void AchievementUnlocked(const std::string& achievementId, const EventParameters* parameters);
    void AchievementStep(int stepIndex, const std::string& achievementId, const EventParameters* parameters);
    void UserSignup(const std::string& authorizationNetwork, const EventParameters* parameters);
    // senderId comes before recipientId. As all four arguments are strings, the compiler does not
    // notice a swap, and the ids would be recorded under each other's key.
    void SocialShare(const std::string& shareType, const std::string& socialNetwork,
                     const std::string& senderId, const std::string& recipientId,
                     const EventParameters* parameters);
    void SocialShareAccept(const std::string& shareType, const std::string& socialNetwork,
                           const std::string& senderId, const std::string& recipientId,
                           const EventParameters* parameters);
    // The ad events share one signature and differ in the recorded event name. The service keeps
    // no ad state, so it accepts an AdComplete without an earlier AdStart.
    void AdOffer(bool rewarded, const std::string& network, const std::string& placementId,
                 const EventParameters* parameters);
    void AdStart(bool rewarded, const std::string& network, const std::string& placementId,
                 const EventParameters* parameters);
    void AdComplete(bool rewarded, const std::string& network, const std::string& placementId,
                    const EventParameters* parameters);
    void AdSkip(bool rewarded, const std::string& network, const std::string& placementId,
                const EventParameters* parameters);
    void PostAdAction(bool rewarded, const std::string& network, const std::string& placementId,
                      const EventParameters* parameters);
    void StoreOpened(StoreType storeType, const EventParameters* parameters);
    void StoreItemClick(StoreType storeType, const std::string& itemId, const std::string& itemName,
                        const EventParameters* parameters);
    // Takes an AcquisitionType where the store events take a StoreType; the two have the same
    // enumerators but do not convert to each other.
    void ItemAcquired(AcquisitionType currencyType, const std::string& transactionContext, float amount,
                      const std::string& itemId, const std::string& itemType, const std::string& level,
                      const std::string& transactionId, const EventParameters* parameters);

    // The reference shows the live list: a later event appends to the vector and may move its
    // elements, so copy a call that must outlast the next event.
    const std::vector<EngineAnalyticsCall>& Calls() const { return calls_; }
    // Text() of every call, in order.
    std::vector<std::string> CallTexts() const;
    // Empties the in-memory list alone; the journal is not touched.
    void ClearCalls() { calls_.clear(); }

private:
    // `arguments` should be a JSON object, because Record adds a "parameters" key to a copy of it,
    // and nlohmann::json throws when a string key is used on an array or a plain value.
    void Record(std::string event, nlohmann::ordered_json arguments, const EventParameters* parameters);
    void Level(std::string event, int levelIndex, const EventParameters* parameters);
    void Level(std::string event, const std::string& levelName, const EventParameters* parameters);
    void Ad(std::string event, bool rewarded, const std::string& network, const std::string& placementId,
            const EventParameters* parameters);
    void Social(std::string event, const std::string& shareType, const std::string& socialNetwork,
                const std::string& senderId, const std::string& recipientId,
                const EventParameters* parameters);

    // Held by reference, so the runtime has to outlive the service; Record reaches the frame count
    // and the journal through it.
    Engine::Runtime& runtime_;
    std::vector<EngineAnalyticsCall> calls_;
};

}  // namespace Sdk
