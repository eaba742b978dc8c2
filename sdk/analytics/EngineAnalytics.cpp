/*
 * Turns typed analytics events into records kept in memory and written to the journal. The public
 * methods name the event and pack their arguments into ordered JSON, some through Level, Ad or
 * Social so that related events share one set of keys. They end in Record, which fills a call with
 * the frame number and the parameter map, writes the journal entry, then appends the call to
 * calls_. CallTexts renders that list as text.
 */
#include "sdk/analytics/EngineAnalytics.h"

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk {
namespace {

using Json = nlohmann::ordered_json;

// The enum is written as a word, since nlohmann::json would store a plain enum value as its
// number. Any value other than Premium gives "Soft".
const char* Name(StoreType type) {
    return type == StoreType::Premium ? "Premium" : "Soft";
}
const char* Name(AcquisitionType type) {
    return type == AcquisitionType::Premium ? "Premium" : "Soft";
}

}  // namespace

EngineAnalytics::EngineAnalytics(Engine::Runtime& runtime) : runtime_(runtime) {}

EngineAnalytics& EngineAnalytics::Instance() {
    return Engine::Runtime::Current().GetService<EngineAnalytics>();
}

// Common end of the event methods. A given parameter map is copied, so the caller may change or
// free its map once the event method returns.
void EngineAnalytics::Record(std::string event, Json arguments, const EventParameters* parameters) {
    EngineAnalyticsCall call;
    call.event = std::move(event);
    call.arguments = std::move(arguments);
    // The flag, not the map's size, tells no map from an empty one: a null pointer is journalled
    // as "parameters": null, an empty map as "parameters": {}.
    call.hasParameters = parameters != nullptr;
    if (parameters != nullptr)
        call.parameters = *parameters;
    call.frame = runtime_.TimeData().frameCount;

    // The journal fields start as a copy, so adding "parameters" leaves call.arguments with the
    // typed arguments alone. LevelStart with index 3 and no map gives
    // {"levelIndex":3,"parameters":null} for the journal and {"levelIndex":3} in the stored call.
    // ParametersJson reads hasParameters and parameters, so both must be set by now.
    Json fields = call.arguments;
    fields["parameters"] = call.ParametersJson();
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), call.event, std::move(fields));
    // The move comes last because the journal entry above still reads call.event.
    calls_.push_back(std::move(call));
    KeepRecent(calls_);
}

// The index form writes the key "levelIndex", the name form below "levelName". A record carries
// one of the two, and the key tells which overload was called.
void EngineAnalytics::Level(std::string event, int levelIndex, const EventParameters* parameters) {
    // nlohmann::json turns a braced list into an object when each element is a pair that starts
    // with a string, so even this single pair becomes {"levelIndex":3} for index 3.
    Record(std::move(event), Json{{"levelIndex", levelIndex}}, parameters);
}

void EngineAnalytics::Level(std::string event, const std::string& levelName,
                            const EventParameters* parameters) {
    Record(std::move(event), Json{{"levelName", levelName}}, parameters);
}

// Fixes the keys for the five ad events. ordered_json keeps insertion order, so the text of a call
// lists rewarded, network and placementId in that order.
void EngineAnalytics::Ad(std::string event, bool rewarded, const std::string& network,
                         const std::string& placementId, const EventParameters* parameters) {
    Record(std::move(event), Json{{"rewarded", rewarded}, {"network", network}, {"placementId", placementId}},
           parameters);
}

// Shared by SocialShare and SocialShareAccept, so both give the same four keys and differ by event
// name alone.
void EngineAnalytics::Social(std::string event, const std::string& shareType,
                             const std::string& socialNetwork, const std::string& senderId,
                             const std::string& recipientId, const EventParameters* parameters) {
    Record(std::move(event),
           Json{{"shareType", shareType},
                {"socialNetwork", socialNetwork},
                {"senderId", senderId},
                {"recipientId", recipientId}},
           parameters);
}

// The event is recorded as "CustomEvent" and the caller's name goes into the arguments, so a
// custom event named "GameStart" stays distinct from the standard one.
void EngineAnalytics::CustomEvent(const std::string& eventName, const EventParameters* parameters) {
    Record("CustomEvent", Json{{"eventName", eventName}}, parameters);
}

void EngineAnalytics::GameStart(const EventParameters* parameters) {
    // The explicit empty object matters: a default Json is null, and Text() would then print
    // "GameStart null" instead of "GameStart {}".
    Record("GameStart", Json::object(), parameters);
}
void EngineAnalytics::GameOver(int levelIndex, const EventParameters* parameters) {
    Level("GameOver", levelIndex, parameters);
}
void EngineAnalytics::GameOver(const std::string& levelName, const EventParameters* parameters) {
    Level("GameOver", levelName, parameters);
}
void EngineAnalytics::LevelStart(int levelIndex, const EventParameters* parameters) {
    Level("LevelStart", levelIndex, parameters);
}
void EngineAnalytics::LevelStart(const std::string& levelName, const EventParameters* parameters) {
    Level("LevelStart", levelName, parameters);
}
void EngineAnalytics::LevelComplete(int levelIndex, const EventParameters* parameters) {
    Level("LevelComplete", levelIndex, parameters);
}
void EngineAnalytics::LevelComplete(const std::string& levelName, const EventParameters* parameters) {
    Level("LevelComplete", levelName, parameters);
}
void EngineAnalytics::LevelFail(int levelIndex, const EventParameters* parameters) {
    Level("LevelFail", levelIndex, parameters);
}
void EngineAnalytics::LevelFail(const std::string& levelName, const EventParameters* parameters) {
    Level("LevelFail", levelName, parameters);
}
void EngineAnalytics::LevelQuit(int levelIndex, const EventParameters* parameters) {
    Level("LevelQuit", levelIndex, parameters);
}
void EngineAnalytics::LevelQuit(const std::string& levelName, const EventParameters* parameters) {
    Level("LevelQuit", levelName, parameters);
}
void EngineAnalytics::LevelSkip(int levelIndex, const EventParameters* parameters) {
    Level("LevelSkip", levelIndex, parameters);
}
void EngineAnalytics::LevelSkip(const std::string& levelName, const EventParameters* parameters) {
    Level("LevelSkip", levelName, parameters);
}
// The new level is stored under the shared key "levelIndex", as for the other level events, not
// under a key of its own.
void EngineAnalytics::LevelUp(int newLevelIndex, const EventParameters* parameters) {
    Level("LevelUp", newLevelIndex, parameters);
}
void EngineAnalytics::LevelUp(const std::string& newLevelName, const EventParameters* parameters) {
    Level("LevelUp", newLevelName, parameters);
}
void EngineAnalytics::ScreenVisit(const std::string& screenName, const EventParameters* parameters) {
    Record("ScreenVisit", Json{{"screenName", screenName}}, parameters);
}
void EngineAnalytics::CutsceneStart(const std::string& cutsceneName, const EventParameters* parameters) {
    Record("CutsceneStart", Json{{"cutsceneName", cutsceneName}}, parameters);
}
void EngineAnalytics::CutsceneSkip(const std::string& cutsceneName, const EventParameters* parameters) {
    Record("CutsceneSkip", Json{{"cutsceneName", cutsceneName}}, parameters);
}
void EngineAnalytics::FirstInteraction(const std::string& actionId, const EventParameters* parameters) {
    Record("FirstInteraction", Json{{"actionId", actionId}}, parameters);
}
void EngineAnalytics::TutorialStart(const std::string& tutorialId, const EventParameters* parameters) {
    Record("TutorialStart", Json{{"tutorialId", tutorialId}}, parameters);
}
// The index is recorded before the id, which also fixes the order in the text: step 2 of "intro"
// reads TutorialStep {"stepIndex":2,"tutorialId":"intro"}.
void EngineAnalytics::TutorialStep(int stepIndex, const std::string& tutorialId,
                                   const EventParameters* parameters) {
    Record("TutorialStep", Json{{"stepIndex", stepIndex}, {"tutorialId", tutorialId}}, parameters);
}
void EngineAnalytics::TutorialComplete(const std::string& tutorialId, const EventParameters* parameters) {
    Record("TutorialComplete", Json{{"tutorialId", tutorialId}}, parameters);
}
void EngineAnalytics::TutorialSkip(const std::string& tutorialId, const EventParameters* parameters) {
    Record("TutorialSkip", Json{{"tutorialId", tutorialId}}, parameters);
}
void EngineAnalytics::PushNotificationEnable(const EventParameters* parameters) {
    Record("PushNotificationEnable", Json::object(), parameters);
}
void EngineAnalytics::PushNotificationClick(const std::string& messageId, const EventParameters* parameters) {
    Record("PushNotificationClick", Json{{"messageId", messageId}}, parameters);
}
void EngineAnalytics::ChatMessageSent(const EventParameters* parameters) {
    Record("ChatMessageSent", Json::object(), parameters);
}
void EngineAnalytics::AchievementUnlocked(const std::string& achievementId,
                                          const EventParameters* parameters) {
    Record("AchievementUnlocked", Json{{"achievementId", achievementId}}, parameters);
}
void EngineAnalytics::AchievementStep(int stepIndex, const std::string& achievementId,
                                      const EventParameters* parameters) {
    Record("AchievementStep", Json{{"stepIndex", stepIndex}, {"achievementId", achievementId}}, parameters);
}
void EngineAnalytics::UserSignup(const std::string& authorizationNetwork, const EventParameters* parameters) {
    Record("UserSignup", Json{{"authorizationNetwork", authorizationNetwork}}, parameters);
}
void EngineAnalytics::SocialShare(const std::string& shareType, const std::string& socialNetwork,
                                  const std::string& senderId, const std::string& recipientId,
                                  const EventParameters* parameters) {
    Social("SocialShare", shareType, socialNetwork, senderId, recipientId, parameters);
}
void EngineAnalytics::SocialShareAccept(const std::string& shareType, const std::string& socialNetwork,
                                        const std::string& senderId, const std::string& recipientId,
                                        const EventParameters* parameters) {
    Social("SocialShareAccept", shareType, socialNetwork, senderId, recipientId, parameters);
}
void EngineAnalytics::AdOffer(bool rewarded, const std::string& network, const std::string& placementId,
                              const EventParameters* parameters) {
    Ad("AdOffer", rewarded, network, placementId, parameters);
}
void EngineAnalytics::AdStart(bool rewarded, const std::string& network, const std::string& placementId,
                              const EventParameters* parameters) {
    Ad("AdStart", rewarded, network, placementId, parameters);
}
void EngineAnalytics::AdComplete(bool rewarded, const std::string& network, const std::string& placementId,
                                 const EventParameters* parameters) {
    Ad("AdComplete", rewarded, network, placementId, parameters);
}
void EngineAnalytics::AdSkip(bool rewarded, const std::string& network, const std::string& placementId,
                             const EventParameters* parameters) {
    Ad("AdSkip", rewarded, network, placementId, parameters);
}
void EngineAnalytics::PostAdAction(bool rewarded, const std::string& network, const std::string& placementId,
                                   const EventParameters* parameters) {
    Ad("PostAdAction", rewarded, network, placementId, parameters);
}
void EngineAnalytics::StoreOpened(StoreType storeType, const EventParameters* parameters) {
    // Name() keeps the store readable: StoreType::Premium is recorded as "Premium", not as 1.
    Record("StoreOpened", Json{{"storeType", Name(storeType)}}, parameters);
}
void EngineAnalytics::StoreItemClick(StoreType storeType, const std::string& itemId,
                                     const std::string& itemName, const EventParameters* parameters) {
    Record("StoreItemClick", Json{{"storeType", Name(storeType)}, {"itemId", itemId}, {"itemName", itemName}},
           parameters);
}
// Empty strings are kept as empty fields, so a record has the same seven keys whatever the caller
// leaves blank. The amount passes through Journal::ValueToJson, the converter ParametersJson
// applies to the map's values, so both are written by one rule.
void EngineAnalytics::ItemAcquired(AcquisitionType currencyType, const std::string& transactionContext,
                                   float amount, const std::string& itemId, const std::string& itemType,
                                   const std::string& level, const std::string& transactionId,
                                   const EventParameters* parameters) {
    Record("ItemAcquired",
           Json{{"currencyType", Name(currencyType)},
                {"transactionContext", transactionContext},
                {"amount", Journal::ValueToJson(amount)},
                {"itemId", itemId},
                {"itemType", itemType},
                {"level", level},
                {"transactionId", transactionId}},
           parameters);
}

// Builds the texts afresh from calls_, so the result is a snapshot that later events or ClearCalls
// do not alter.
std::vector<std::string> EngineAnalytics::CallTexts() const {
    std::vector<std::string> texts;
    texts.reserve(calls_.size());
    for (const EngineAnalyticsCall& call : calls_)
        texts.push_back(call.Text());
    return texts;
}

}  // namespace Sdk
