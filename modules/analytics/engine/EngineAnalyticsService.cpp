/*
 * Turns each typed sender call into one call on the engine's analytics singleton. Most senders
 * wrap their arguments in a lambda and pass it to Send, directly or by way of SendAd; the level
 * senders go through SendLevel, and SendCustom does its own work. All of these paths end in
 * WhenInitialized, which holds the lambda back until the adapter has started, so the lambdas own
 * their strings and parameter maps by value. When a lambda runs, the engine call comes first and
 * the debug line after it.
 */
#include "modules/analytics/engine/EngineAnalyticsService.h"

#include <string_view>
#include <utility>

#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/BriskoUtility.h"

namespace CorvaneGames::BriskoModule::Services::EngineAnalytics {
namespace {

// The pointer leads into the optional that was passed in, so it is valid only while that optional
// lives; the senders use it inside the lambda that owns the map. An absent map gives null, while a
// present but empty one gives a pointer to an empty collection, so the engine can tell the two
// apart.
const Sdk::EventParameters* Raw(const IEngineAnalyticsService::Parameters& parameters) {
    return parameters ? &parameters->Items() : nullptr;
}

}  // namespace

// Queues Inject under this name. The adapter reaches the registry when the load stage runs Inject,
// so this call has to happen before that stage.
void EngineAnalyticsService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "EngineAnalyticsService",
                                        &EngineAnalyticsService::Inject, Pellmark::LoadOrder::kModules);
}

void EngineAnalyticsService::RegisterToModule() {
    Brisko::RegisterService(*this);
}

void EngineAnalyticsService::Initialize(Pellmark::SetResult setResult) {
    resultCallback_ = std::move(setResult);
    // Called through the member, since setResult has already been moved from.
    resultCallback_(Pellmark::InitializationResult::Initialized);
}

// In this class the text feeds the debug lines, while the engine gets the map itself through Raw.
// An entry without a value is therefore missing from the text but still part of what the engine
// receives.
std::string EngineAnalyticsService::ParametersToString(const Parameters& parameters) {
    if (!parameters)
        return {};
    // The heading is written as soon as the map is present, so a map without entries, or with
    // valueless ones only, still yields this one line.
    std::string text = "Parameters:\n";
    for (const auto& [key, value] : *parameters) {
        if (!value.has_value())
            continue;
        text += key + ": " + AnalyticsParameters::ValueText(value) + "\n";
    }
    return text;
}

// The sender stands on the first line and the parameters start on the second. With an absent map
// the second part is empty, so SendGameStart without parameters logs "SendGameStart, " and a line
// break.
void EngineAnalyticsService::DebugLine(const char* sender, const Parameters& parameters) {
    Logger().Debug(std::string(sender) + ", \n" + ParametersToString(parameters));
}

// The sender is kept as a bare pointer until the event runs, so it must point to text that lives
// that long; the callers pass string literals. The event and the map are moved into the lambda,
// which makes it independent of the caller's arguments.
void EngineAnalyticsService::Send(const char* sender, Event event, Parameters parameters) {
    WhenInitialized(
        [this, sender, event = std::move(event), parameters = std::move(parameters)] {
            // The engine instance is fetched when the event runs, not when the sender was called.
            // Raw points into the lambda's own map, which outlasts this call.
            event(Sdk::EngineAnalytics::Instance(), Raw(parameters));
            DebugLine(sender, parameters);
        },
        sender);
}

// Both engine methods travel as member pointers, and the choice between them falls inside the
// lambda. An index wins over a name: index 3 with the name "Forest" calls byIndex with 3 and drops
// the name.
void EngineAnalyticsService::SendLevel(const char* sender, ByIndex byIndex, ByName byName,
                                       std::optional<int> levelIndex, std::string name,
                                       Parameters parameters, bool debugLineByName) {
    WhenInitialized(
        [this, sender, byIndex, byName, levelIndex, debugLineByName, name = std::move(name),
         parameters = std::move(parameters)] {
            Sdk::EngineAnalytics& engine = Sdk::EngineAnalytics::Instance();
            // Presence decides, not the value, so level index 0 is sent by index as well.
            if (levelIndex.has_value()) {
                (engine.*byIndex)(*levelIndex, Raw(parameters));
            } else {
                (engine.*byName)(name, Raw(parameters));
                // Leaves the lambda after the event has gone out, so just the debug line is
                // skipped.
                if (!debugLineByName)
                    return;
            }
            DebugLine(sender, parameters);
        },
        sender);
}

// Goes to WhenInitialized directly instead of through Send, as the name is checked and translated
// inside the lambda and the debug text is laid out differently from DebugLine.
void EngineAnalyticsService::SendCustom(std::string eventName, Parameters parameters) {
    WhenInitialized(
        [this, eventName = std::move(eventName), parameters = std::move(parameters)] {
            // The check runs with the held-back event, so an empty name is reported once the
            // adapter has started and not at the time of the call. Nothing reaches the engine in
            // that case.
            if (eventName.empty()) {
                Logger().Error("eventName is invalid!");
                return;
            }
            // When GetToken yields a token for this service's interface, the token is sent in
            // place of the caller's name; without one the name goes out unchanged.
            const std::string name =
                BriskoUtility::GetToken<IEngineAnalyticsService>(eventName).value_or(eventName);
            Sdk::EngineAnalytics::Instance().CustomEvent(name, Raw(parameters));
            Logger().Debug("SendCustom\n" + ParametersToString(parameters));
        },
        "SendCustom");
}

// Shows the pattern of the senders below: a label for the debug line, a lambda with the one engine
// call, and the map, which Send turns into the pointer p.
void EngineAnalyticsService::SendGameStart(Parameters parameters) {
    Send(
        "SendGameStart",
        [](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) { engine.GameStart(p); },
        std::move(parameters));
}

// GameOver is overloaded, so the same expression can stand here twice: the parameter types ByIndex
// and ByName pick the int overload for the first and the string overload for the second. The level
// senders below rely on this too.
void EngineAnalyticsService::SendGameOver(std::optional<int> levelIndex, std::string name,
                                          Parameters parameters) {
    SendLevel("SendGameOver", &Sdk::EngineAnalytics::GameOver, &Sdk::EngineAnalytics::GameOver, levelIndex,
              std::move(name), std::move(parameters));
}
void EngineAnalyticsService::SendLevelStart(std::optional<int> levelIndex, std::string name,
                                            Parameters parameters) {
    // A level start sent by name writes no debug line.
    SendLevel("SendLevelStart", &Sdk::EngineAnalytics::LevelStart, &Sdk::EngineAnalytics::LevelStart,
              levelIndex, std::move(name), std::move(parameters), /*debugLineByName=*/false);
}
// Maps to the engine's LevelComplete, so it stands for a completed level; a failed, quit or
// skipped one has its own sender below. The debug line still says SendLevelEnd.
void EngineAnalyticsService::SendLevelEnd(std::optional<int> levelIndex, std::string name,
                                          Parameters parameters) {
    SendLevel("SendLevelEnd", &Sdk::EngineAnalytics::LevelComplete, &Sdk::EngineAnalytics::LevelComplete,
              levelIndex, std::move(name), std::move(parameters));
}
// The name is not checked here, so a call with neither index nor name reaches the string overload
// with an empty name.
void EngineAnalyticsService::SendLevelFail(std::optional<int> levelIndex, std::string name,
                                           Parameters parameters) {
    SendLevel("SendLevelFail", &Sdk::EngineAnalytics::LevelFail, &Sdk::EngineAnalytics::LevelFail, levelIndex,
              std::move(name), std::move(parameters));
}
void EngineAnalyticsService::SendLevelQuit(std::optional<int> levelIndex, std::string name,
                                           Parameters parameters) {
    SendLevel("SendLevelQuit", &Sdk::EngineAnalytics::LevelQuit, &Sdk::EngineAnalytics::LevelQuit, levelIndex,
              std::move(name), std::move(parameters));
}
void EngineAnalyticsService::SendLevelSkip(std::optional<int> levelIndex, std::string name,
                                           Parameters parameters) {
    SendLevel("SendLevelSkip", &Sdk::EngineAnalytics::LevelSkip, &Sdk::EngineAnalytics::LevelSkip, levelIndex,
              std::move(name), std::move(parameters));
}
// No step on this path checks the range of the index, so a negative one reaches the engine as it
// is.
void EngineAnalyticsService::SendLevelUp(std::optional<int> levelIndex, std::string name,
                                         Parameters parameters) {
    SendLevel("SendLevelUp", &Sdk::EngineAnalytics::LevelUp, &Sdk::EngineAnalytics::LevelUp, levelIndex,
              std::move(name), std::move(parameters));
}

// The name is moved into the inner lambda because the event may run after this call has returned.
// The engine's method for it is ScreenVisit.
void EngineAnalyticsService::SendScreenView(std::string name, Parameters parameters) {
    Send(
        "SendScreenView",
        [name = std::move(name)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.ScreenVisit(name, p);
        },
        std::move(parameters));
}
void EngineAnalyticsService::SendCutSceneStart(std::string name, Parameters parameters) {
    Send(
        "SendCutSceneStart",
        [name = std::move(name)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.CutsceneStart(name, p);
        },
        std::move(parameters));
}
// Start and skip are separate events and nothing here ties a skip to an earlier start, so keeping
// the order is up to the caller.
void EngineAnalyticsService::SendCutSceneSkip(std::string name, Parameters parameters) {
    Send(
        "SendCutSceneSkip",
        [name = std::move(name)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.CutsceneSkip(name, p);
        },
        std::move(parameters));
}
// The adapter keeps no record of earlier interactions, so a second call sends a second event.
// Calling it just for the first interaction is the caller's part.
void EngineAnalyticsService::SendFirstInteraction(std::string actionId, Parameters parameters) {
    Send(
        "SendFirstInteraction",
        [actionId = std::move(actionId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.FirstInteraction(actionId, p);
        },
        std::move(parameters));
}
// Goes out as TutorialStart. The step, end and skip senders take their own tutorialId and the
// adapter does not compare them, so the ids match only if the caller passes the same one
// throughout.
void EngineAnalyticsService::SendTutorialBegin(std::string tutorialId, Parameters parameters) {
    Send(
        "SendTutorialBegin",
        [tutorialId = std::move(tutorialId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.TutorialStart(tutorialId, p);
        },
        std::move(parameters));
}
// The step index goes through unchanged, so whether steps count from 0 or 1 is the caller's
// choice. Repeated or out-of-order steps are sent like others.
void EngineAnalyticsService::SendTutorialStep(int stepIndex, std::string tutorialId, Parameters parameters) {
    Send(
        "SendTutorialStep",
        [stepIndex, tutorialId = std::move(tutorialId)](Sdk::EngineAnalytics& engine,
                                                        const Sdk::EventParameters* p) {
            engine.TutorialStep(stepIndex, tutorialId, p);
        },
        std::move(parameters));
}
// Goes out as TutorialComplete; an abandoned tutorial belongs to SendTutorialSkip instead.
void EngineAnalyticsService::SendTutorialEnd(std::string tutorialId, Parameters parameters) {
    Send(
        "SendTutorialEnd",
        [tutorialId = std::move(tutorialId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.TutorialComplete(tutorialId, p);
        },
        std::move(parameters));
}
void EngineAnalyticsService::SendTutorialSkip(std::string tutorialId, Parameters parameters) {
    Send(
        "SendTutorialSkip",
        [tutorialId = std::move(tutorialId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.TutorialSkip(tutorialId, p);
        },
        std::move(parameters));
}
// The lambda captures nothing, as this event has no data of its own beyond the map.
void EngineAnalyticsService::SendNotificationEnable(Parameters parameters) {
    Send(
        "SendNotificationEnable",
        [](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) { engine.PushNotificationEnable(p); },
        std::move(parameters));
}
void EngineAnalyticsService::SendNotificationClick(std::string messageId, Parameters parameters) {
    Send(
        "SendNotificationClick",
        [messageId = std::move(messageId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.PushNotificationClick(messageId, p);
        },
        std::move(parameters));
}
void EngineAnalyticsService::SendChatMsgSent(Parameters parameters) {
    Send(
        "SendChatMsgSent",
        [](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) { engine.ChatMessageSent(p); },
        std::move(parameters));
}
// Repeated unlocks of one achievement are not filtered: each call gives one event.
void EngineAnalyticsService::SendAchievementUnlocked(std::string achievementId, Parameters parameters) {
    Send(
        "SendAchievementUnlocked",
        [achievementId = std::move(achievementId)](Sdk::EngineAnalytics& engine,
                                                   const Sdk::EventParameters* p) {
            engine.AchievementUnlocked(achievementId, p);
        },
        std::move(parameters));
}
void EngineAnalyticsService::SendAchievementStep(int stepIndex, std::string achievementId,
                                                 Parameters parameters) {
    Send(
        "SendAchievementStep",
        [stepIndex, achievementId = std::move(achievementId)](Sdk::EngineAnalytics& engine,
                                                              const Sdk::EventParameters* p) {
            engine.AchievementStep(stepIndex, achievementId, p);
        },
        std::move(parameters));
}
void EngineAnalyticsService::SendUserSignUp(std::string authNetwork, Parameters parameters) {
    Send(
        "SendUserSignUp",
        [authNetwork = std::move(authNetwork)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.UserSignup(authNetwork, p);
        },
        std::move(parameters));
}
// The four texts share one type, so a swapped pair would still compile. Signature and engine call
// use the same order: share type, network, sender, recipient.
void EngineAnalyticsService::SendSocialShare(std::string shareType, std::string socialNetwork,
                                             std::string senderId, std::string recipientId,
                                             Parameters parameters) {
    Send(
        "SendSocialShare",
        [shareType = std::move(shareType), socialNetwork = std::move(socialNetwork),
         senderId = std::move(senderId),
         recipientId = std::move(recipientId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.SocialShare(shareType, socialNetwork, senderId, recipientId, p);
        },
        std::move(parameters));
}
// Differs from SendSocialShare in the engine event alone. Sender and recipient are handed on as
// given and are not exchanged for the accepting side.
void EngineAnalyticsService::SendSocialAccept(std::string shareType, std::string socialNetwork,
                                              std::string senderId, std::string recipientId,
                                              Parameters parameters) {
    Send(
        "SendSocialAccept",
        [shareType = std::move(shareType), socialNetwork = std::move(socialNetwork),
         senderId = std::move(senderId),
         recipientId = std::move(recipientId)](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.SocialShareAccept(shareType, socialNetwork, senderId, recipientId, p);
        },
        std::move(parameters));
}

// The ad events share one signature, so a single member pointer is enough to tell them apart. An
// engine method with another argument list does not fit AdEvent and needs its own Send call.
void EngineAnalyticsService::SendAd(const char* sender, AdEvent event, bool rewarded, std::string network,
                                    std::string placementId, Parameters parameters) {
    Send(
        sender,
        [event, rewarded, network = std::move(network), placementId = std::move(placementId)](
            Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            (engine.*event)(rewarded, network, placementId, p);
        },
        std::move(parameters));
}
void EngineAnalyticsService::SendAdOffer(bool rewarded, std::string network, std::string placementId,
                                         Parameters parameters) {
    SendAd("SendAdOffer", &Sdk::EngineAnalytics::AdOffer, rewarded, std::move(network),
           std::move(placementId), std::move(parameters));
}
void EngineAnalyticsService::SendAdStart(bool rewarded, std::string network, std::string placementId,
                                         Parameters parameters) {
    SendAd("SendAdStart", &Sdk::EngineAnalytics::AdStart, rewarded, std::move(network),
           std::move(placementId), std::move(parameters));
}
void EngineAnalyticsService::SendAdComplete(bool rewarded, std::string network, std::string placementId,
                                            Parameters parameters) {
    SendAd("SendAdComplete", &Sdk::EngineAnalytics::AdComplete, rewarded, std::move(network),
           std::move(placementId), std::move(parameters));
}
// Skip and complete are independent events; nothing here keeps one from following the other for
// the same ad.
void EngineAnalyticsService::SendAdSkip(bool rewarded, std::string network, std::string placementId,
                                        Parameters parameters) {
    SendAd("SendAdSkip", &Sdk::EngineAnalytics::AdSkip, rewarded, std::move(network), std::move(placementId),
           std::move(parameters));
}
void EngineAnalyticsService::SendPostAdAction(bool rewarded, std::string network, std::string placementId,
                                              Parameters parameters) {
    SendAd("SendPostAdAction", &Sdk::EngineAnalytics::PostAdAction, rewarded, std::move(network),
           std::move(placementId), std::move(parameters));
}

void EngineAnalyticsService::SendStoreOpen(Sdk::StoreType storeType, Parameters parameters) {
    Send(
        "SendStoreOpen",
        [storeType](Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.StoreOpened(storeType, p);
        },
        std::move(parameters));
}
// Item id and item name are both strings, so their order has to be kept by hand when this call is
// changed.
void EngineAnalyticsService::SendStoreItemClick(Sdk::StoreType storeType, std::string itemId,
                                                std::string itemName, Parameters parameters) {
    Send(
        "SendStoreItemClick",
        [storeType, itemId = std::move(itemId), itemName = std::move(itemName)](
            Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.StoreItemClick(storeType, itemId, itemName, p);
        },
        std::move(parameters));
}
// The amount is a float, which holds whole numbers exactly up to 16777216; 16777217 would arrive
// as 16777216. Five of the arguments are strings, so a mix-up in their order would not be caught
// by the compiler: the context stands before the amount, the other four after it.
void EngineAnalyticsService::SendItemAcquired(Sdk::AcquisitionType currencyType,
                                              std::string transactionContext, float amount,
                                              std::string itemId, std::string itemType, std::string level,
                                              std::string transactionId, Parameters parameters) {
    Send(
        "SendItemAcquired",
        [currencyType, transactionContext = std::move(transactionContext), amount, itemId = std::move(itemId),
         itemType = std::move(itemType), level = std::move(level), transactionId = std::move(transactionId)](
            Sdk::EngineAnalytics& engine, const Sdk::EventParameters* p) {
            engine.ItemAcquired(currencyType, transactionContext, amount, itemId, itemType, level,
                                transactionId, p);
        },
        std::move(parameters));
}

}  // namespace CorvaneGames::BriskoModule::Services::EngineAnalytics
