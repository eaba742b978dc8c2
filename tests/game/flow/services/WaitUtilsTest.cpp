/*
 * Covers a delayed action that counts real time, both with the service present and after its
 * object is destroyed.
 */
#include "game/flow/services/WaitUtils.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class WaitUtilsTest : public GameFlowTestFixture {};

TEST_F(WaitUtilsTest, WaitsRealTimeWhileTheTimeScaleIsZero) {
    // At scale zero a wait on game time would not end, so a run of the action proves that real
    // time is counted.
    Engine::Time::SetTimeScale(0.0f);
    int runs = 0;
    WaitUtils::WaitAndDo(0.5f, [&runs] { ++runs; });
    WaitUtils::WaitAndDo(0.5f, nullptr);  // no action: nothing to run, nothing fails
    StepSeconds(0.45);
    EXPECT_EQ(runs, 0);
    // 0.45 + 0.1 = 0.55 s, just past the 0.5 s delay; the extra second below shows the action does
    // not repeat.
    StepSeconds(0.1);
    EXPECT_EQ(runs, 1);
    StepSeconds(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(WaitUtils::Instance()->RunningRoutineCount(), 0);
}

TEST_F(WaitUtilsTest, WithoutAnInstanceTheWaitRunsOnTheEngineHost) {
    Engine::Destroy(&WaitUtils::Instance()->gameObject());
    // Lets the destruction take effect, so that Instance() is null before the fallback is tried.
    StepFrames(1);
    ASSERT_EQ(WaitUtils::Instance(), nullptr);
    int runs = 0;
    WaitUtils::WaitAndDo(0.2f, [&runs] { ++runs; });
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Warning,
                       "WaitUtils: no instance; the delayed action runs on the engine's routine host"));
    StepSeconds(0.25);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace GameFlowTesting
