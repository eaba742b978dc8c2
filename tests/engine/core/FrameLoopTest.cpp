/*
 * Pins down what one frame does and how time is counted. Hooks, behaviours and routines write to
 * one log, whose order shows the order of the phases, while the time tests feed chosen frame
 * lengths and compare clocks and fixed step counts. Time is virtual: Step takes the seconds to
 * advance, so results do not depend on the speed of the machine. The remaining tests cover misuse,
 * such as a throwing hook, a nested step or a bad time scale.
 */
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::HookLog;
using ::testing::ElementsAre;

namespace {

// Records its steps and runs one routine of each frame-relevant kind.
class PhaseProbe : public Behaviour {
    // The macro leaves public access behind it, which the constructor and the routines below rely
    // on.
    ENGINE_COMPONENT(PhaseProbe)

    explicit PhaseProbe(HookLog* log) : log_(log) {}

    Routine FixedWaiter() {
        // Resumes after the FixedUpdate calls of a step but before the PhysicsStep hooks.
        co_await WaitForFixedUpdate{};
        log_->Add("routine.FixedUpdate");
    }
    Routine FrameWaiter() {
        // Resumes after the Update calls and before the Animators hooks.
        co_await NextFrame{};
        log_->Add("routine.NextFrame");
    }
    // Starts at a value that no step length can have, so a FixedUpdate that never ran fails the
    // check.
    float fixedDelta = -1.0f;

protected:
    void FixedUpdate() override {
        fixedDelta = Time::DeltaTime();
        log_->Add("FixedUpdate");
    }
    void Update() override { log_->Add("Update"); }
    void LateUpdate() override { log_->Add("LateUpdate"); }

private:
    HookLog* log_;
};

TEST(FrameLoopTest, OneFrameRunsThePhasesInOrder) {
    // Outlives the runtime declared next, whose hooks and probe keep references to it.
    HookLog log;
    Runtime runtime;
    FrameLoop& loop = runtime.Loop();
    loop.AddHook(FramePhase::FrameBegin, [&] { log.Add("FrameBegin"); });
    loop.AddHook(FramePhase::PhysicsStep, [&] { log.Add("PhysicsStep"); });
    loop.AddHook(FramePhase::Animators, [&] { log.Add("Animators"); });
    loop.AddHook(FramePhase::Tweens, [&] { log.Add("Tweens"); });
    loop.AddHook(FramePhase::EndOfFrame, [&] { log.Add("EndOfFrame"); });
    auto* probe = GameObject::Create("Probe")->AddComponent<PhaseProbe>(&log);
    // Gets the first frame out of the way, so that the measured one holds no start-up work.
    runtime.Step(0.02);  // Start
    probe->StartCoroutine(probe->FixedWaiter());
    probe->StartCoroutine(probe->FrameWaiter());
    log.Clear();

    runtime.Step(0.02);  // exactly one fixed step
    EXPECT_THAT(log.entries, ElementsAre("FrameBegin", "FixedUpdate", "routine.FixedUpdate", "PhysicsStep", "Update",
                                         "routine.NextFrame", "Animators", "Tweens", "LateUpdate", "EndOfFrame"));
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
}

TEST(FrameLoopTest, TimeValuesOfAFrame) {
    Runtime runtime;
    Time::SetTimeScale(0.5f);
    // At half speed 0.1 s of real time gives 0.05 s of game time; the unscaled clocks keep the
    // full 0.1 s.
    runtime.Step(0.1);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 0.1f);

    // A long frame is clamped to maximumDeltaTime; real time still moves by the whole frame.
    runtime.Step(2.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    // 0.1 + 2.0: the clamp applies to the delta, not to this clock.
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.1f);
}

TEST(FrameLoopTest, Defaults) {
    Runtime runtime;
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::MaximumDeltaTime(), 0.3333f, 1e-4);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_DOUBLE_EQ(runtime.FrameSec(), 1.0 / 120.0);
}

// One row of the step count table: so many frames of frameSec seconds must give expectedSteps
// fixed steps in total. The count is roughly frames * frameSec * timeScale / fixedDeltaTime
// rounded down, unless the clamp or the cap on steps per frame cuts in. A fixed delta of zero or
// less turns the steps off.
struct FixedStepCase {
    const char* name;
    double frameSec;
    float timeScale;
    float fixedDeltaTime;
    int frames;
    int64_t expectedSteps;
};

class FixedStepCountTest : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepCountTest, StepsPerFrames) {
    const FixedStepCase& c = GetParam();
    Runtime runtime;
    Time::SetTimeScale(c.timeScale);
    Time::SetFixedDeltaTime(c.fixedDeltaTime);
    for (int i = 0; i < c.frames; ++i) {
        runtime.Step(c.frameSec);
    }
    EXPECT_EQ(runtime.TimeData().fixedStepCount, c.expectedSteps);
}

// Slow motion shows the rounding: one second at 0.05 is 0.05 s of game time, 2.5 steps, so 2 run.
// Twelve frames are 0.1 s, exactly 5 steps, where a rounding error in the sum could lose the last
// one. The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    FrameLoop, FixedStepCountTest,
    ::testing::Values(
        FixedStepCase{"At120Hz", 1.0 / 120.0, 1.0f, 0.02f, 120, 50},
        FixedStepCase{"TwelveFramesMakeFiveSteps", 1.0 / 120.0, 1.0f, 0.02f, 12, 5},
        FixedStepCase{"HalfSpeed", 1.0 / 120.0, 0.5f, 0.02f, 120, 25},
        FixedStepCase{"SlowMotion", 1.0 / 120.0, 0.05f, 0.02f, 120, 2},
        FixedStepCase{"TimeScaleZero", 1.0 / 120.0, 0.0f, 0.02f, 240, 0},
        FixedStepCase{"FixedDeltaZero", 1.0 / 120.0, 1.0f, 0.0f, 240, 0},
        FixedStepCase{"FixedDeltaNegative", 1.0 / 120.0, 1.0f, -0.02f, 240, 0},
        // 100x speed wants 41 steps a frame; the cap (0.3333 / 0.02 = 16) drops the rest.
        FixedStepCase{"CappedPerFrame", 1.0 / 120.0, 100.0f, 0.02f, 3, 48},
        // A 1 s hitch is clamped to 0.3333 s: 16 steps, the 0.0133 s remainder carries over.
        FixedStepCase{"LongFrameClamped", 1.0, 1.0f, 0.02f, 1, 16}),
    [](const ::testing::TestParamInfo<FixedStepCase>& info) { return std::string(info.param.name); });

TEST(FrameLoopTest, FixedStepsResumeWhenTheGuardLifts) {
    Runtime runtime;
    Time::SetTimeScale(0.0f);
    runtime.StepFrames(600);  // five seconds at a standstill must not pile up steps
    // Had the pause been counted, its 5 s would add 250 steps to the 5 that these 12 frames earn.
    Time::SetTimeScale(1.0f);
    runtime.StepFrames(12);
    EXPECT_EQ(runtime.TimeData().fixedStepCount, 5);
}

TEST(FrameLoopTest, HooksRunByOrderThenInsertion) {
    HookLog log;
    Runtime runtime;
    FrameLoop& loop = runtime.Loop();
    loop.AddHook(FramePhase::EndOfFrame, [&] { log.Add("b0"); });
    // Hooks without an order argument sit at 0, between -10 and 10, and ties keep the order in
    // which they were added.
    loop.AddHook(FramePhase::EndOfFrame, [&] { log.Add("late"); }, 10);
    loop.AddHook(FramePhase::EndOfFrame, [&] { log.Add("early"); }, -10);
    loop.AddHook(FramePhase::EndOfFrame, [&] { log.Add("c0"); });
    runtime.Step();
    EXPECT_THAT(log.entries, ElementsAre("early", "b0", "c0", "late"));
}

TEST(FrameLoopTest, HookAddedOrRemovedDuringItsPhase) {
    HookLog log;
    Runtime runtime;
    FrameLoop& loop = runtime.Loop();
    // Both ids are captured by reference, because AddHook returns them only after the first lambda
    // has been built. They are filled in by the time the hook runs.
    int second = 0;
    int self = 0;
    self = loop.AddHook(FramePhase::Tweens, [&] {
        log.Add("first");
        loop.RemoveHook(self);   // removing itself while running
        loop.RemoveHook(second); // a later hook of this pass does not run
        loop.AddHook(FramePhase::Tweens, [&] { log.Add("added"); });
    });
    second = loop.AddHook(FramePhase::Tweens, [&] { log.Add("second"); });
    runtime.Step();
    // The hook added during the pass is missing here: it joins from the next frame on.
    EXPECT_THAT(log.entries, ElementsAre("first"));
    runtime.Step();
    EXPECT_THAT(log.entries, ElementsAre("first", "added"));
}

TEST(FrameLoopTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    Runtime runtime;
    bool later = false;
    runtime.Loop().AddHook(FramePhase::FrameBegin, [] { throw std::runtime_error("bad poll"); });
    runtime.Loop().AddHook(FramePhase::EndOfFrame, [&] { later = true; });
    runtime.Step();
    EXPECT_TRUE(later);
    // The message carries the name of the phase and the text of the exception.
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Exception in the FrameBegin hook: bad poll"));
}

TEST(FrameLoopTest, TargetFrameRateSetsTheVirtualFrame) {
    Runtime runtime;
    Application::SetTargetFrameRate(60);
    runtime.StepFrames(60);
    // 60 frames of 1/60 s make one second. Setting -1 returns to the default of 1/120 s, so 120
    // more frames make the second one.
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), 1.0, 1e-9);
    Application::SetTargetFrameRate(-1);
    runtime.StepFrames(120);
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), 2.0, 1e-9);
}

TEST(FrameLoopTest, StepSecondsRunsWholeFrames) {
    Runtime runtime;
    runtime.StepSeconds(1.0);
    // Exactly 120: rounding in the sum must neither lose a frame nor add one.
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST(FrameLoopTest, StepInsideAFrameIsRefused) {
    LogCapture capture;
    Runtime runtime;
    // Were the nested call allowed, it would run this hook again and never come back.
    runtime.Loop().AddHook(FramePhase::FrameBegin, [&] { runtime.Step(); });
    runtime.Step();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(capture.ContainsFragment("Step called from inside a frame"));
}

class BadTimeScaleTest : public ::testing::TestWithParam<float> {};

TEST_P(BadTimeScaleTest, IsRefusedAndLogged) {
    LogCapture capture;
    Runtime runtime;
    // A valid value other than the default, so the check can tell "kept the old scale" from "fell
    // back to 1".
    Time::SetTimeScale(0.25f);
    Time::SetTimeScale(GetParam());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
}

// The values lie just outside the accepted range, as 100 is used by the step table above. NaN
// needs its own row because it compares false with every bound, so a plain "below or above" test
// would let it through.
INSTANTIATE_TEST_SUITE_P(FrameLoop, BadTimeScaleTest, ::testing::Values(-1.0f, 101.0f, std::nanf("")));

}  // namespace
