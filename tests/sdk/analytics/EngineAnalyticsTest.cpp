/*
 * Checks that an analytics event call leaves a record of its name, its arguments and the optional
 * parameter map. One test runs a table of calls without a map and compares the recorded text. The
 * other passes a filled map, no map and an empty map, and follows them into both the call record
 * and the journal, where the three cases must stay distinct.
 */
#include "sdk/analytics/EngineAnalytics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

namespace {

using Sdk::EngineAnalytics;
using Sdk::EventParameters;

class EngineAnalyticsTest : public ::testing::Test {
protected:
    // The name does not hide the namespace in Engine::Runtime below, because lookup of a name
    // before `::` ignores functions.
    EngineAnalytics& Engine() { return EngineAnalytics::Instance(); }

    // Each test has a runtime of its own; the exact record and journal sizes checked below need
    // both to start empty.
    Engine::Runtime runtime_;
};

// One table row: an event call and the text it must leave. The call receives the service as an
// argument, so the lambdas capture nothing.
struct EventCase {
    // std::function gives lambdas of different types one common type, so that they fit in one
    // array.
    std::function<void(EngineAnalytics&)> call;
    // The event name, a space and the arguments as compact JSON in the order they were passed.
    const char* expected;
};

TEST_F(EngineAnalyticsTest, EveryEventIsRecordedWithItsArguments) {
    // Every row passes a null map, so the text ends after one JSON object. Where an event takes
    // either a number or a name, the argument type picks the overload and with it the key:
    // GameOver(4) gives "levelIndex":4, while GameOver("cave") gives "levelName":"cave".
    const EventCase cases[] = {
        {[](EngineAnalytics& e) { e.CustomEvent("boss_down", nullptr); },
         R"(CustomEvent {"eventName":"boss_down"})"},
        {[](EngineAnalytics& e) { e.GameStart(nullptr); }, "GameStart {}"},
        {[](EngineAnalytics& e) { e.GameOver(4, nullptr); }, R"(GameOver {"levelIndex":4})"},
        {[](EngineAnalytics& e) { e.GameOver("cave", nullptr); }, R"(GameOver {"levelName":"cave"})"},
        {[](EngineAnalytics& e) { e.LevelStart(3, nullptr); }, R"(LevelStart {"levelIndex":3})"},
        {[](EngineAnalytics& e) { e.LevelComplete("x", nullptr); }, R"(LevelComplete {"levelName":"x"})"},
        {[](EngineAnalytics& e) { e.LevelFail(2, nullptr); }, R"(LevelFail {"levelIndex":2})"},
        {[](EngineAnalytics& e) { e.LevelQuit(2, nullptr); }, R"(LevelQuit {"levelIndex":2})"},
        {[](EngineAnalytics& e) { e.LevelSkip("y", nullptr); }, R"(LevelSkip {"levelName":"y"})"},
        {[](EngineAnalytics& e) { e.LevelUp(9, nullptr); }, R"(LevelUp {"levelIndex":9})"},
        {[](EngineAnalytics& e) { e.ScreenVisit("Shop", nullptr); }, R"(ScreenVisit {"screenName":"Shop"})"},
        {[](EngineAnalytics& e) { e.CutsceneStart("intro", nullptr); },
         R"(CutsceneStart {"cutsceneName":"intro"})"},
        {[](EngineAnalytics& e) { e.CutsceneSkip("intro", nullptr); },
         R"(CutsceneSkip {"cutsceneName":"intro"})"},
        {[](EngineAnalytics& e) { e.FirstInteraction("tap", nullptr); },
         R"(FirstInteraction {"actionId":"tap"})"},
        {[](EngineAnalytics& e) { e.TutorialStart("t1", nullptr); }, R"(TutorialStart {"tutorialId":"t1"})"},
        {[](EngineAnalytics& e) { e.TutorialStep(2, "t1", nullptr); },
         R"(TutorialStep {"stepIndex":2,"tutorialId":"t1"})"},
        {[](EngineAnalytics& e) { e.TutorialComplete("t1", nullptr); },
         R"(TutorialComplete {"tutorialId":"t1"})"},
        {[](EngineAnalytics& e) { e.TutorialSkip("t1", nullptr); }, R"(TutorialSkip {"tutorialId":"t1"})"},
        {[](EngineAnalytics& e) { e.PushNotificationEnable(nullptr); }, "PushNotificationEnable {}"},
        {[](EngineAnalytics& e) { e.PushNotificationClick("m", nullptr); },
         R"(PushNotificationClick {"messageId":"m"})"},
        {[](EngineAnalytics& e) { e.ChatMessageSent(nullptr); }, "ChatMessageSent {}"},
        {[](EngineAnalytics& e) { e.AchievementUnlocked("a", nullptr); },
         R"(AchievementUnlocked {"achievementId":"a"})"},
        {[](EngineAnalytics& e) { e.AchievementStep(1, "a", nullptr); },
         R"(AchievementStep {"stepIndex":1,"achievementId":"a"})"},
        {[](EngineAnalytics& e) { e.UserSignup("google", nullptr); },
         R"(UserSignup {"authorizationNetwork":"google"})"},
        {[](EngineAnalytics& e) { e.SocialShare("invite", "fb", "s", "r", nullptr); },
         R"(SocialShare {"shareType":"invite","socialNetwork":"fb","senderId":"s","recipientId":"r"})"},
        {[](EngineAnalytics& e) { e.SocialShareAccept("invite", "fb", "s", "r", nullptr); },
         R"(SocialShareAccept {"shareType":"invite","socialNetwork":"fb","senderId":"s","recipientId":"r"})"},
        {[](EngineAnalytics& e) { e.AdOffer(true, "max", "p", nullptr); },
         R"(AdOffer {"rewarded":true,"network":"max","placementId":"p"})"},
        {[](EngineAnalytics& e) { e.AdStart(false, "max", "p", nullptr); },
         R"(AdStart {"rewarded":false,"network":"max","placementId":"p"})"},
        {[](EngineAnalytics& e) { e.AdComplete(true, "max", "p", nullptr); },
         R"(AdComplete {"rewarded":true,"network":"max","placementId":"p"})"},
        {[](EngineAnalytics& e) { e.AdSkip(true, "max", "p", nullptr); },
         R"(AdSkip {"rewarded":true,"network":"max","placementId":"p"})"},
        {[](EngineAnalytics& e) { e.PostAdAction(true, "max", "p", nullptr); },
         R"(PostAdAction {"rewarded":true,"network":"max","placementId":"p"})"},
        {[](EngineAnalytics& e) { e.StoreOpened(Sdk::StoreType::Premium, nullptr); },
         R"(StoreOpened {"storeType":"Premium"})"},
        {[](EngineAnalytics& e) { e.StoreItemClick(Sdk::StoreType::Soft, "bow", "Bow", nullptr); },
         R"(StoreItemClick {"storeType":"Soft","itemId":"bow","itemName":"Bow"})"},
        {[](EngineAnalytics& e) {
             // The amount 1.5 has an exact binary form, so it prints without rounding digits. The
             // level is passed as text here and therefore stays quoted as "3". The two adjacent
             // literals of the expected text join into one string.
             e.ItemAcquired(Sdk::AcquisitionType::Soft, "shop", 1.5f, "bow", "weapon", "3", "t9", nullptr);
         },
         R"(ItemAcquired {"currencyType":"Soft","transactionContext":"shop","amount":1.5,"itemId":"bow",)"
         R"("itemType":"weapon","level":"3","transactionId":"t9"})"},
    };
    for (const EventCase& c : cases) {
        // Without clearing, the second row would be compared with two recorded texts instead of
        // one.
        Engine().ClearCalls();
        c.call(Engine());
        // Comparing with a list of one text also proves that the call was recorded exactly once. A
        // mismatch ends the test, so the rows after it do not run.
        ASSERT_EQ(Engine().CallTexts(), std::vector<std::string>{c.expected});
    }
}

TEST_F(EngineAnalyticsTest, ParameterMapIsCopiedInOrderAndJournalled) {
    // The keys are deliberately out of alphabetical order, so a container or JSON writer that
    // sorted them would fail the comparison. std::any keeps the exact type it is given, hence the
    // explicit int32_t and std::string. An empty std::any stands for a value that is written as
    // null.
    EventParameters parameters{{"zeta", int32_t{1}}, {"alpha", std::string("a")}, {"none", std::any()}};
    Engine().LevelStart(3, &parameters);
    Engine().GameStart(nullptr);
    const EventParameters empty;
    Engine().GameStart(&empty);
    parameters.clear();  // the record holds its own copy

    ASSERT_EQ(Engine().Calls().size(), 3u);
    EXPECT_EQ(Engine().Calls()[0].parameters.size(), 3u);
    // A null map adds nothing to the text, while an empty one adds a second pair of braces:
    // "GameStart {}" against "GameStart {} {}".
    EXPECT_EQ(Engine().CallTexts(), (std::vector<std::string>{
                                        R"(LevelStart {"levelIndex":3} {"zeta":1,"alpha":"a","none":null})",
                                        "GameStart {}",
                                        "GameStart {} {}",
                                    }));
    const std::vector<Sdk::JournalEntry> journal = Sdk::Journal::Instance().EntriesFrom("EngineAnalytics");
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].call, "LevelStart");
    // The journal nests the map under "parameters" beside the event's own arguments, where the
    // call text puts it in a second object.
    EXPECT_EQ(journal[0].fields.dump(),
              R"({"levelIndex":3,"parameters":{"zeta":1,"alpha":"a","none":null}})");
    // Here the missing map is written out as null, although the call text leaves it out.
    EXPECT_EQ(journal[1].fields.dump(), R"({"parameters":null})");
    EXPECT_EQ(journal[2].fields.dump(), R"({"parameters":{}})");
}

}  // namespace
