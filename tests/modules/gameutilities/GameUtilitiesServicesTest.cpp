#include "modules/gameutilities/GameUtilitiesServices.h"

#include <gtest/gtest.h>

#include "framework/gameutilities/LevelTimeStatManager.h"
#include "framework/gameutilities/LevelUtility.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

class GameUtilitiesServicesTest : public Testing::FrameworkTestFixture {};

TEST_F(GameUtilitiesServicesTest, WithoutRegisteredAdaptersTheEventsAreLoggedAndDropped) {
    StartRuntime();
    GameUtilitiesServices::Install();
    const LevelAnalyticsSenders& senders = LevelUtility::AnalyticsSenders();
    EXPECT_TRUE(senders.adjustLevelEvent && senders.firebaseLevelStart && senders.firebaseLevelEnd &&
                senders.firebaseLevelUp && senders.engineLevelStart && senders.engineLevelComplete &&
                senders.engineLevelFail && senders.engineLevelUp);
    LevelUtility::SendLevelStartEvents(2);
    EXPECT_TRUE(Log().ContainsFragment("No Adjust analytics adapter is registered; the event is dropped"));
    EXPECT_TRUE(Log().ContainsFragment("No Firebase analytics adapter is registered; the event is dropped"));
    EXPECT_TRUE(Log().ContainsFragment("No engine analytics adapter is registered; the event is dropped"));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities
