/*
 * Checks that Install connects the level events and level timings to whichever analytics adapters
 * are registered with Brisko. One test sends with none registered and reads the log; the other
 * registers two recording adapters, sends, and inspects what they received.
 */
#include "modules/gameutilities/GameUtilitiesServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/gameutilities/LevelTimeStatManager.h"
#include "framework/gameutilities/LevelUtility.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FrameworkTestFixture.h"
#include "modules/ads/RecordingAnalyticsServices.h"
#include "modules/analytics/Brisko.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

class GameUtilitiesServicesTest : public Testing::FrameworkTestFixture {
protected:
    // Registered adapters outlive the runtime that holds them.
    DravikModule::Testing::RecordingAdjust adjust_;
    DravikModule::Testing::RecordingFirebase firebase_;
};

TEST_F(GameUtilitiesServicesTest, WithoutRegisteredAdaptersTheEventsAreLoggedAndDropped) {
    StartRuntime();
    GameUtilitiesServices::Install();
    const LevelAnalyticsSenders& senders = LevelUtility::AnalyticsSenders();
    // Install fills all eight senders even with no adapter registered. The missing adapter only
    // shows when an event is sent, as a log line and not as an empty function.
    EXPECT_TRUE(senders.adjustLevelEvent && senders.firebaseLevelStart && senders.firebaseLevelEnd &&
                senders.firebaseLevelUp && senders.engineLevelStart && senders.engineLevelComplete &&
                senders.engineLevelFail && senders.engineLevelUp);
    LevelUtility::SendLevelStartEvents(2);
    EXPECT_TRUE(Log().ContainsFragment("No Adjust analytics adapter is registered; the event is dropped"));
    EXPECT_TRUE(Log().ContainsFragment("No Firebase analytics adapter is registered; the event is dropped"));
    EXPECT_TRUE(Log().ContainsFragment("No engine analytics adapter is registered; the event is dropped"));
}

TEST_F(GameUtilitiesServicesTest, LevelEventsAndTimingsReachTheRegisteredAdapters) {
    StartRuntime();
    const auto online = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Engine::Application::SetInternetReachability(online);
    // The manager's value is set directly along with the engine's, so the test doesn't have to
    // wait for the manager to notice the change.
    InternetConnectionManager::SetNetworkReachability(online);
    BriskoModule::Brisko::RegisterService(adjust_);
    BriskoModule::Brisko::RegisterService(firebase_);
    GameUtilitiesServices::Install();

    LevelUtility::SendLevelCompleteEvents(4);
    ASSERT_EQ(adjust_.sends.size(), 1u);
    EXPECT_EQ(adjust_.sends[0].call, "SendCustom");
    // The level number is part of the event name, so level 4 gives "level4_complete" and no
    // parameters are passed.
    EXPECT_EQ(adjust_.sends[0].name, "level4_complete");
    EXPECT_FALSE(adjust_.sends[0].parameters.has_value());

    LevelTimeStatManager::Inject();
    LevelTimeStatManager& tracker = *LevelTimeStatManager::Instance();
    tracker.StartLevel(4);
    StepSeconds(1.5);
    tracker.FinishLevel(4);
    // The single entry is the timing, so the level complete event sent earlier reached only the
    // Adjust recorder.
    ASSERT_EQ(firebase_.sends.size(), 1u);
    EXPECT_EQ(firebase_.sends[0].name, "level_timing");
    const std::vector<std::string> parameters =
        DravikModule::Testing::ParameterTexts(firebase_.sends[0].parameters);
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0], "level=4");
    // A prefix test: anything from 1.0 to just under 2 seconds passes, so the 1.5 s stepped above
    // may come out slightly off because of whole frames.
    EXPECT_EQ(parameters[1].rfind("seconds=1.", 0), 0u) << parameters[1];
    // Finishing a level also removes its record from the tracker.
    EXPECT_EQ(tracker.Find(4), nullptr);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities
