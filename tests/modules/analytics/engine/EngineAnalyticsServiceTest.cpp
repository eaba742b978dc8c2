/*
 * Exercises the adapter that forwards analytics calls to the engine's own analytics. The fixture
 * registers it through its load-time entry, and Started also brings up the registry and clears the
 * log. Most tests then compare two outputs of a send: the call text recorded by the engine and the
 * line written to the log. The last test sends before the start and follows the calls through the
 * hold, the engine and the session journal.
 */
#include "modules/analytics/engine/EngineAnalyticsService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/journal/Journal.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using Services::EngineAnalytics::EngineAnalyticsService;
using Services::EngineAnalytics::IEngineAnalyticsService;

class EngineAnalyticsServiceTest : public AnalyticsTestFixture {
protected:
    // The adapter registered through its load-time entry, reached as callers reach it.
    IEngineAnalyticsService& Register() {
        // The entry has to be listed first, since the run before the first scene carries out what
        // is listed by then.
        EngineAnalyticsService::RegisterLoadTimeEntries();
        Pellmark::LoadTimeEntries::RunBeforeFirstScene();
        IEngineAnalyticsService* service = Brisko::Service<IEngineAnalyticsService>();
        // Both sides are compared as the interface type, so they point to the same base part of
        // the object.
        EXPECT_EQ(service, static_cast<IEngineAnalyticsService*>(&EngineAnalyticsService::Instance()));
        return *service;
    }
    // The adapter is registered before the two starts, so that the registry knows it when it
    // starts its services. The log is cleared last, which lets tests compare whole lists of lines
    // without the start-up messages.
    IEngineAnalyticsService& Started() {
        IEngineAnalyticsService& service = Register();
        StartQuellin();
        StartBrisko();
        Log().Clear();
        return service;
    }
    // A call text is the event name, its own fields in braces and, when parameters were given, a
    // second pair of braces, as in CustomEvent {"eventName":"lvl3"} {"try":2}.
    static std::vector<std::string> EngineCalls() { return Sdk::EngineAnalytics::Instance().CallTexts(); }
    static std::string Line(const std::string& message) { return Plain("ENGINEANALYTICSSERVICE", message); }
};

TEST_F(EngineAnalyticsServiceTest, StartsAtOnceWhenTheRegistryStartsIt) {
    Start();
    IEngineAnalyticsService& service = Register();
    EXPECT_FALSE(service.Ready());
    StartQuellin();
    // No frame is stepped, so the result is heard during the start itself.
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::Initialized});
    EXPECT_TRUE(service.Ready());
    EXPECT_TRUE(Log().Contains(Formatted("BRISKO",
                                         "Service 1 / 1: \"EngineAnalyticsService\" initialization result: "
                                         "Initialized")));
}

// The sender text is used twice, to name the row on failure and to build the expected log line, so
// it has to match the logged name exactly.
struct SenderCase {
    const char* sender;
    // Wraps one call on the interface, so that methods with different arguments can share a row
    // type. The loop supplies the parameters.
    std::function<void(IEngineAnalyticsService&, AnalyticsParameters)> send;
    const char* engineCall;  // without the parameters
};

TEST_F(EngineAnalyticsServiceTest, EachSenderReachesItsEngineEventWithTheParametersAndLogsItsLine) {
    Start();
    IEngineAnalyticsService& service = Started();
    using S = IEngineAnalyticsService;
    using P = AnalyticsParameters;
    // Where a level sender gets both an index and a name, the index is sent and the name left out:
    // SendGameOver(2, "x") gives just levelIndex 2. With std::nullopt the name is used, as in
    // SendLevelEnd with "cave". Some event names differ from their sender, such as ScreenVisit for
    // SendScreenView and LevelComplete for SendLevelEnd.
    const SenderCase cases[] = {
        {"SendGameStart", [](S& s, P p) { s.SendGameStart(p); }, "GameStart {}"},
        {"SendGameOver", [](S& s, P p) { s.SendGameOver(2, "x", p); }, R"(GameOver {"levelIndex":2})"},
        {"SendLevelStart", [](S& s, P p) { s.SendLevelStart(3, "x", p); }, R"(LevelStart {"levelIndex":3})"},
        {"SendLevelEnd", [](S& s, P p) { s.SendLevelEnd(std::nullopt, "cave", p); },
         R"(LevelComplete {"levelName":"cave"})"},
        {"SendLevelFail", [](S& s, P p) { s.SendLevelFail(4, "", p); }, R"(LevelFail {"levelIndex":4})"},
        {"SendLevelQuit", [](S& s, P p) { s.SendLevelQuit(std::nullopt, "q", p); },
         R"(LevelQuit {"levelName":"q"})"},
        {"SendLevelSkip", [](S& s, P p) { s.SendLevelSkip(5, "", p); }, R"(LevelSkip {"levelIndex":5})"},
        {"SendLevelUp", [](S& s, P p) { s.SendLevelUp(6, "", p); }, R"(LevelUp {"levelIndex":6})"},
        {"SendScreenView", [](S& s, P p) { s.SendScreenView("Shop", p); },
         R"(ScreenVisit {"screenName":"Shop"})"},
        {"SendCutSceneStart", [](S& s, P p) { s.SendCutSceneStart("intro", p); },
         R"(CutsceneStart {"cutsceneName":"intro"})"},
        {"SendCutSceneSkip", [](S& s, P p) { s.SendCutSceneSkip("intro", p); },
         R"(CutsceneSkip {"cutsceneName":"intro"})"},
        {"SendFirstInteraction", [](S& s, P p) { s.SendFirstInteraction("tap", p); },
         R"(FirstInteraction {"actionId":"tap"})"},
        {"SendTutorialBegin", [](S& s, P p) { s.SendTutorialBegin("t", p); },
         R"(TutorialStart {"tutorialId":"t"})"},
        {"SendTutorialStep", [](S& s, P p) { s.SendTutorialStep(2, "t", p); },
         R"(TutorialStep {"stepIndex":2,"tutorialId":"t"})"},
        {"SendTutorialEnd", [](S& s, P p) { s.SendTutorialEnd("t", p); },
         R"(TutorialComplete {"tutorialId":"t"})"},
        {"SendTutorialSkip", [](S& s, P p) { s.SendTutorialSkip("t", p); },
         R"(TutorialSkip {"tutorialId":"t"})"},
        {"SendNotificationEnable", [](S& s, P p) { s.SendNotificationEnable(p); },
         "PushNotificationEnable {}"},
        {"SendNotificationClick", [](S& s, P p) { s.SendNotificationClick("m", p); },
         R"(PushNotificationClick {"messageId":"m"})"},
        {"SendChatMsgSent", [](S& s, P p) { s.SendChatMsgSent(p); }, "ChatMessageSent {}"},
        {"SendAchievementUnlocked", [](S& s, P p) { s.SendAchievementUnlocked("a", p); },
         R"(AchievementUnlocked {"achievementId":"a"})"},
        {"SendAchievementStep", [](S& s, P p) { s.SendAchievementStep(1, "a", p); },
         R"(AchievementStep {"stepIndex":1,"achievementId":"a"})"},
        {"SendUserSignUp", [](S& s, P p) { s.SendUserSignUp("google", p); },
         R"(UserSignup {"authorizationNetwork":"google"})"},
        {"SendSocialShare", [](S& s, P p) { s.SendSocialShare("invite", "fb", "s", "r", p); },
         R"(SocialShare {"shareType":"invite","socialNetwork":"fb","senderId":"s","recipientId":"r"})"},
        {"SendSocialAccept", [](S& s, P p) { s.SendSocialAccept("invite", "fb", "s", "r", p); },
         R"(SocialShareAccept {"shareType":"invite","socialNetwork":"fb","senderId":"s","recipientId":"r"})"},
        {"SendAdOffer", [](S& s, P p) { s.SendAdOffer(true, "max", "pl", p); },
         R"(AdOffer {"rewarded":true,"network":"max","placementId":"pl"})"},
        {"SendAdStart", [](S& s, P p) { s.SendAdStart(false, "max", "pl", p); },
         R"(AdStart {"rewarded":false,"network":"max","placementId":"pl"})"},
        {"SendAdComplete", [](S& s, P p) { s.SendAdComplete(true, "max", "pl", p); },
         R"(AdComplete {"rewarded":true,"network":"max","placementId":"pl"})"},
        {"SendAdSkip", [](S& s, P p) { s.SendAdSkip(true, "max", "pl", p); },
         R"(AdSkip {"rewarded":true,"network":"max","placementId":"pl"})"},
        {"SendPostAdAction", [](S& s, P p) { s.SendPostAdAction(true, "max", "pl", p); },
         R"(PostAdAction {"rewarded":true,"network":"max","placementId":"pl"})"},
        {"SendStoreOpen", [](S& s, P p) { s.SendStoreOpen(Sdk::StoreType::Premium, p); },
         R"(StoreOpened {"storeType":"Premium"})"},
        {"SendStoreItemClick", [](S& s, P p) { s.SendStoreItemClick(Sdk::StoreType::Soft, "bow", "Bow", p); },
         R"(StoreItemClick {"storeType":"Soft","itemId":"bow","itemName":"Bow"})"},
        {"SendItemAcquired",
         [](S& s, P p) {
             // 2.5 has an exact binary form, so the float prints without rounding digits. The
             // level is text here and stays quoted, unlike the numeric levelIndex of the level
             // events.
             s.SendItemAcquired(Sdk::AcquisitionType::Premium, "shop", 2.5f, "bow", "weapon", "3", "t1", p);
         },
         R"(ItemAcquired {"currencyType":"Premium","transactionContext":"shop","amount":2.5,"itemId":"bow",)"
         R"("itemType":"weapon","level":"3","transactionId":"t1"})"},
    };
    // Pins the number of rows, so adding or removing one means changing this number too.
    ASSERT_EQ(std::size(cases), 32u);
    for (const SenderCase& c : cases) {
        // Both records are emptied per row because the checks below compare whole lists, not
        // single entries.
        Sdk::EngineAnalytics::Instance().ClearCalls();
        Log().Clear();
        // For SendGameStart the engine text becomes GameStart {}
        // {"coins":12,"none":null,"tag":"gold"}. Numbers stay unquoted, and the order given here
        // is kept in both outputs.
        c.send(service, AnalyticsParameters{{"coins", 12}, {"none", nullptr}, {"tag", "gold"}});
        EXPECT_EQ(EngineCalls(), std::vector<std::string>{std::string(c.engineCall) +
                                                          R"( {"coins":12,"none":null,"tag":"gold"})"})
            << c.sender;
        // The value-less entry reaches the engine but not the listing.
        EXPECT_EQ(
            LinesOf("ENGINEANALYTICSSERVICE"),
            std::vector<std::string>{Line(std::string(c.sender) + ", \nParameters:\ncoins: 12\ntag: gold\n")})
            << c.sender;
    }
}

TEST_F(EngineAnalyticsServiceTest, LevelSendersChooseIndexOrNameAndOnlyLevelStartByNameLogsNothing) {
    Start();
    IEngineAnalyticsService& service = Started();
    // The index is chosen when present, so "x" is dropped from this call. The next two have no
    // index and send the name.
    service.SendLevelStart(3, "x");
    service.SendLevelStart(std::nullopt, "x");
    service.SendLevelEnd(std::nullopt, "x");
    // Without parameters there is no second pair of braces. Three calls reach the engine, but the
    // log below holds two lines, since the second call adds none.
    EXPECT_EQ(EngineCalls(),
              (std::vector<std::string>{R"(LevelStart {"levelIndex":3})", R"(LevelStart {"levelName":"x"})",
                                        R"(LevelComplete {"levelName":"x"})"}));
    // An absent map gives an empty listing.
    EXPECT_EQ(LinesOf("ENGINEANALYTICSSERVICE"),
              (std::vector<std::string>{Line("SendLevelStart, \n"), Line("SendLevelEnd, \n")}));
}

TEST_F(EngineAnalyticsServiceTest, CustomEventsUseTheTableTokenAndRefuseAnEmptyName) {
    // The row has two different tokens, and lvl3 must be the one sent, not a1.
    Start(
        R"("Enabled": true, "LogFlags": "All", "events": {"level3_start": {"token": "lvl3", "_adjustToken": "a1"}})");
    IEngineAnalyticsService& service = Started();
    service.SendCustom("level3_start", AnalyticsParameters{{"try", 2}});
    service.SendCustom("level4_start");
    // The empty name is stopped before both the engine call and the usual SendCustom line, which
    // leaves just the error.
    service.SendCustom("");

    EXPECT_EQ(EngineCalls(), (std::vector<std::string>{R"(CustomEvent {"eventName":"lvl3"} {"try":2})",
                                                       R"(CustomEvent {"eventName":"level4_start"})"}));
    EXPECT_EQ(LinesOf("ENGINEANALYTICSSERVICE"), (std::vector<std::string>{
                                                     Line("SendCustom\nParameters:\ntry: 2\n"),
                                                     Line("SendCustom\n"),
                                                     Line("eventName is invalid!"),
                                                 }));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("eventName is invalid!")));
}

TEST_F(EngineAnalyticsServiceTest, SendsMadeBeforeTheRegistryStartsReachTheEngineOnceInOrderAfterIt) {
    Start();
    // Register is used instead of Started, because the registry must not have started when the
    // sends are made.
    IEngineAnalyticsService& service = Register();
    service.SendLevelStart(1, "");
    // The custom event sits between two level events, so the final check fails if the two kinds of
    // send are held and released separately.
    service.SendCustom("level1_start");
    service.SendLevelEnd(1, "");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                               Line("SendLevelStart will be invoked after successful initialization")));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                               Line("SendCustom will be invoked after successful initialization")));
    EXPECT_TRUE(EngineCalls().empty());

    StartQuellin();
    StartBrisko();
    const std::vector<std::string> expected{R"(LevelStart {"levelIndex":1})",
                                            R"(CustomEvent {"eventName":"level1_start"})",
                                            R"(LevelComplete {"levelIndex":1})"};
    EXPECT_EQ(EngineCalls(), expected);
    EXPECT_EQ(Log().Count(Line("SendLevelStart invoked after successful initialization")), 1u);
    // Later frames must not release the held sends a second time, so the whole list is compared
    // again.
    Runtime().StepFrames(3);
    EXPECT_EQ(EngineCalls(), expected);  // exactly once

    // The session's journal shows them too.
    std::vector<std::string> journal;
    // Entries are picked by their source and compared by call name, without fields. The order has
    // to match the engine's own list.
    for (const Sdk::JournalEntry& entry : Sdk::Journal::Instance().EntriesFrom("EngineAnalytics"))
        journal.push_back(entry.call);
    EXPECT_EQ(journal, (std::vector<std::string>{"LevelStart", "CustomEvent", "LevelComplete"}));
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
