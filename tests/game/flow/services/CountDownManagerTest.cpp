/*
 * Checks the text of a countdown that runs to 23:59:59 and then starts over for the next day. One
 * test passes a time and a stored date straight to the static TextFor; the other lets a live
 * component write its label while frames pass on the virtual clock.
 */
#include "game/flow/services/CountDownManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/StoredDate.h"

namespace GameFlowTesting {
namespace {

using Managers::CountDownManager;
using Utilities::StoredDate;

class CountDownManagerTest : public GameFlowTestFixture {
protected:
    // 2024-03-10 at the given local time (the clock's offset is 0).
    static Engine::DateTime At(int hours, int minutes, int seconds, int millis = 0, int dayOffset = 0) {
        return Engine::DateTime(std::chrono::seconds(1710028800)) + std::chrono::hours(24 * dayOffset) +
               std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds) +
               std::chrono::milliseconds(millis);
    }
};

TEST_F(CountDownManagerTest, CountsDownToTheEndOfTheStoredDay) {
    struct Case {
        const char* name;
        Engine::DateTime stored;
        bool storeIt;
        Engine::DateTime now;
        const char* text;
    };
    // The target is 23:59:59 and not midnight, so 10:00:00 leaves 13:59:59. Half a second past the
    // target it moves on by a day: 24 hours less 0.5 s is shown as 23:59:59, with the fraction cut
    // off. A date one or three days old, or none at all, leads to the end of the current day.
    const Case cases[] = {
        {"today at ten", At(10, 0, 0), true, At(10, 0, 0), "13:59:59"},
        {"just after the end", At(10, 0, 0), true, At(23, 59, 59, 500), "23:59:59"},
        {"yesterday's date", At(8, 0, 0, 0, -1), true, At(12, 30, 0), "11:29:59"},
        {"nothing stored", At(0, 0, 0), false, At(20, 0, 1), "03:59:58"},
        {"three days old", At(9, 0, 0, 0, -3), true, At(22, 0, 0), "01:59:59"},
    };
    for (const Case& c : cases) {
        const std::string stored = c.storeIt ? StoredDate::FromLocal(c.stored) : "";
        EXPECT_EQ(CountDownManager::TextFor(c.now, stored), c.text) << c.name;
    }
}

TEST_F(CountDownManagerTest, UpdatesItsLabelEveryFrameAndIsTheLastCreated) {
    // The clock and the stored date are both set before any frame runs, because the expected label
    // texts are counted from 10:00:00 on that day.
    Runtime().FindVirtualClock()->SetUtc(At(10, 0, 0));
    Models::PlayerData::SetLastPlayDate(StoredDate::FromLocal(At(10, 0, 0)));
    Engine::GameObject* object = Engine::GameObject::Create("Countdown");
    auto* label = object->AddComponent<Engine::UI::Text>();
    auto* manager = object->AddComponent<CountDownManager>();
    manager->countDownText = label;
    EXPECT_EQ(CountDownManager::instance(), manager);
    StepFrames(1);  // a frame after 10:00:00: 13:59:58.99 left, whole seconds shown
    EXPECT_EQ(label->text(), "13:59:58");
    StepSeconds(2.0);
    EXPECT_EQ(label->text(), "13:59:56");
}

}  // namespace
}  // namespace GameFlowTesting
