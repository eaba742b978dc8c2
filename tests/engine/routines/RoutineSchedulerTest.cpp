/*
 * Exercises the routine scheduler by stepping a Runtime and comparing what routines logged, and in
 * which frame, with an expected list. A Host component supplies small routines for waits, nesting,
 * stopping and throwing, and FrameGuard reveals when a coroutine frame is destroyed. Starting a
 * routine runs its body at once up to the first suspension, so entries made before any step carry
 * frame 0. Later entries come from the frame in which the runtime resumed the routine. The same
 * scheduler is also checked through the host's life: deactivation, disabling, destruction and
 * runtime teardown.
 */
#include "engine/routines/RoutineScheduler.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Sets a flag when destroyed: shows that a routine's frame (and its locals) went away.
struct FrameGuard {
    explicit FrameGuard(bool* destroyed) : destroyed_(destroyed) {}
    // Copying is deleted because a copy's destructor would set the flag while the frame's own
    // guard is still alive.
    FrameGuard(const FrameGuard&) = delete;
    ~FrameGuard() { *destroyed_ = true; }
    bool* destroyed_;
};

// Hosts the routines under test; they log "label@frame" at each resumption.
class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
public:
    std::vector<std::string> log;

    // The frame count is still 0 before the first step, so "begin@0" means the entry was written
    // inside StartCoroutine.
    void Mark(const std::string& label) { log.push_back(label + "@" + std::to_string(Time::FrameCount())); }

    Routine Seconds(double sec) {
        Mark("begin");
        co_await WaitForSeconds{sec};
        Mark("end");
    }
    Routine Realtime(double sec) {
        Mark("begin");
        co_await WaitForSecondsRealtime{sec};
        Mark("end");
    }
    Routine Frames(int frames) {
        Mark("begin");
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
        }
        Mark("end");
    }
    // The flag is shared with the test, which changes it between steps; the predicate's copy of
    // the pointer keeps it alive for as long as the wait may ask.
    Routine Until(std::shared_ptr<bool> flag) {
        Mark("begin");
        auto isSet = [flag] { return *flag; };
        co_await WaitUntil{isSet};
        Mark("end");
    }
    // 100 seconds is far more than the tests here step through, so the guard goes away by a stop,
    // a deactivation or a teardown, not by the wait ending.
    Routine Guarded(bool* destroyed) {
        FrameGuard guard(destroyed);
        co_await WaitForSeconds{100.0};
        Mark("never");
    }
    Routine Child(std::string name) {
        Mark(name + ".begin");
        co_await NextFrame{};
        Mark(name + ".end");
    }
    // Awaits two children in turn. The second child starts in the same frame in which the first
    // one ends, with no extra frame between them.
    Routine Parent() {
        Mark("parent.begin");
        co_await Child("a");
        co_await Child("b");
        Mark("parent.end");
    }
    // Here the guard sits in the awaited routine's frame, not in the caller's, so it shows whether
    // stopping the caller reaches the nested frame too. Two waits keep it suspended after one
    // step.
    Routine GuardedChild(bool* destroyed) {
        FrameGuard guard(destroyed);
        co_await NextFrame{};
        co_await NextFrame{};
        Mark("child.end");
    }
    Routine ParentOfGuarded(bool* destroyed) {
        co_await GuardedChild(destroyed);
        Mark("parent.end");
    }
    // With 0 the exception is thrown while StartCoroutine is still running the body; with 1 it is
    // thrown a frame later, when the scheduler resumes the routine.
    Routine Thrower(int stepsBefore) {
        for (int i = 0; i < stepsBefore; ++i) {
            co_await NextFrame{};
        }
        throw std::runtime_error("broken routine");
    }
    Routine ParentOfThrower() {
        co_await Thrower(1);
        Mark("parent.after");
    }
    Routine StopsItself(RoutineHandle* self) {
        // This wait has to come first: the test assigns *self from the result of StartCoroutine,
        // so the handle isn't filled in until the body has suspended once.
        co_await NextFrame{};
        StopCoroutine(*self);
        Mark("after stop");  // runs to the next suspension
        co_await NextFrame{};
        Mark("never");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        Mark("fixed");
    }
    // The name is taken by value, so the coroutine frame holds its own copy and doesn't depend on
    // the caller's temporary string.
    Routine Forever(std::string name) {
        for (;;) {
            co_await NextFrame{};
            Mark(name);
        }
    }
};

// Gives each test a fresh runtime with one active object carrying a Host. The runtime is a member,
// so it exists before SetUp creates the object, and the two raw pointers refer to engine objects
// that the fixture itself doesn't delete.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        object_ = GameObject::Create("RoutineHostObject");
        host_ = object_->AddComponent<Host>();
    }
    Runtime runtime_;
    GameObject* object_ = nullptr;
    Host* host_ = nullptr;
};

// One row of the wait table. The amount means seconds for kinds 0 and 1 and is cut to an int frame
// count for kind 2.
struct WaitCase {
    const char* name;
    float timeScale;
    int waitKind;  // 0 scaled seconds, 1 real seconds, 2 frames
    double amount;
    int framesToRun;
    const char* expectedEnd;  // "" when still waiting
};

class RoutineWaitTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

// At 1/120 s a frame, 0.1 s takes 12 frames, and 24 at half speed because each frame then adds
// 1/240 s of scaled time. 0.1f as a double lies slightly above 0.1, yet it must still end at frame
// 12 and not slip to 13. A zero scaled wait costs one frame, while a zero real-time wait ends
// inside StartCoroutine, which is why that row steps no frames.
TEST_P(RoutineWaitTest, ResumesAtTheExpectedFrame) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Routine routine = c.waitKind == 0   ? host_->Seconds(c.amount)
                      : c.waitKind == 1 ? host_->Realtime(c.amount)
                                        : host_->Frames(static_cast<int>(c.amount));
    RoutineHandle handle = host_->StartCoroutine(std::move(routine));
    runtime_.StepFrames(c.framesToRun);
    // An empty expectation means the wait must still be pending after the given frames, so the
    // handle has to report a running routine.
    if (std::string(c.expectedEnd).empty()) {
        EXPECT_THAT(host_->log, ElementsAre("begin@0"));
        EXPECT_TRUE(handle.IsRunning());
    } else {
        EXPECT_THAT(host_->log, ElementsAre("begin@0", c.expectedEnd));
        EXPECT_FALSE(handle.IsRunning());
    }
}

// Frames are 1/120 s; a routine started before the first frame.
INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineWaitTest,
    ::testing::Values(WaitCase{"ScaledTenthSecond", 1.0f, 0, 0.1, 20, "end@12"},
                      WaitCase{"ScaledFloatTenth", 1.0f, 0, 0.1f, 20, "end@12"},
                      WaitCase{"ScaledHalfSpeed", 0.5f, 0, 0.1, 30, "end@24"},
                      WaitCase{"ScaledStandsStillAtTimeScaleZero", 0.0f, 0, 0.1, 600, ""},
                      WaitCase{"ScaledZeroWaitsAFrame", 1.0f, 0, 0.0, 3, "end@1"},
                      WaitCase{"RealtimeIgnoresTimeScaleZero", 0.0f, 1, 0.1, 20, "end@12"},
                      WaitCase{"RealtimeZeroDoesNotSuspend", 1.0f, 1, 0.0, 0, "end@0"},
                      WaitCase{"NextFrame", 1.0f, 2, 1, 5, "end@1"},
                      WaitCase{"ThreeFrames", 0.0f, 2, 3, 5, "end@3"}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// The 100 frames at time scale 0 add nothing to the scaled clock, so the full 12 frames are still
// due afterwards: 100 + 12 gives "end@112".
TEST_F(RoutineSchedulerTest, ScaledWaitResumesWhenTheTimeScaleComesBack) {
    Time::SetTimeScale(0.0f);
    host_->StartCoroutine(host_->Seconds(0.1));
    runtime_.StepFrames(100);
    Time::SetTimeScale(1.0f);
    runtime_.StepFrames(12);
    EXPECT_THAT(host_->log, ElementsAre("begin@0", "end@112"));
}

TEST_F(RoutineSchedulerTest, WaitUntilAsksAtOnceThenEveryFrame) {
    auto flag = std::make_shared<bool>(true);
    host_->StartCoroutine(host_->Until(flag));
    EXPECT_THAT(host_->log, ElementsAre("begin@0", "end@0")) << "true at once: no suspension";

    // No frame has been stepped yet, so the second run also begins at frame 0.
    host_->log.clear();
    *flag = false;
    host_->StartCoroutine(host_->Until(flag));
    // The predicate answers false in frames 1 to 3; the flag is then set between steps, so frame 4
    // is the first to see it.
    runtime_.StepFrames(3);
    *flag = true;
    runtime_.Step();
    EXPECT_THAT(host_->log, ElementsAre("begin@0", "end@4"));
}

TEST_F(RoutineSchedulerTest, NestedRoutinesRunInsideTheCaller) {
    RoutineHandle handle = host_->StartCoroutine(host_->Parent());
    EXPECT_THAT(host_->log, ElementsAre("parent.begin@0", "a.begin@0"));
    // Trace: "a" resumes in frame 1 and ends, "b" begins in that same frame, and its end in frame
    // 2 lets the parent finish there as well. The third step must add nothing.
    runtime_.StepFrames(3);
    EXPECT_THAT(host_->log, ElementsAre("parent.begin@0", "a.begin@0", "a.end@1", "b.begin@1", "b.end@2",
                                        "parent.end@2"));
    EXPECT_FALSE(handle.IsRunning());
}

// The routine on the other object is started between the two on this host, so order has to hold
// across hosts. Its entries go to the other log, but it still counts towards the three running
// routines.
TEST_F(RoutineSchedulerTest, RoutinesResumeInStartOrder) {
    host_->StartCoroutine(host_->Forever("first"));
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    other->StartCoroutine(other->Forever("x"));  // logs to its own host
    host_->StartCoroutine(host_->Forever("second"));
    runtime_.StepFrames(2);
    EXPECT_THAT(host_->log, ElementsAre("first@1", "second@1", "first@2", "second@2"));
    EXPECT_EQ(runtime_.Routines().RunningCount(), 3u);
}

// The expected frames here and in the next test, 3 and then 5, fit a fixed interval above 2/120 s
// and no longer than 2.5/120 s: one interval has passed by frame 3 and two by frame 5.
TEST_F(RoutineSchedulerTest, WaitForFixedUpdateResumesAfterTheNextFixedUpdate) {
    host_->StartCoroutine(host_->Fixed());
    runtime_.StepFrames(2);  // 2/120 s: no fixed step yet
    EXPECT_TRUE(host_->log.empty());
    runtime_.Step();
    EXPECT_THAT(host_->log, ElementsAre("fixed@3"));
}

// The fixed pass skips its walk when nothing waits for it: stopped or resumed waiters must not leave
// a later waiter unseen.
TEST_F(RoutineSchedulerTest, WaitForFixedUpdateAfterOtherWaitersStoppedOrResumed) {
    // Stopped before any step ran, this waiter must neither log nor hide the one started right
    // after it; a single "fixed@3" shows both.
    RoutineHandle stopped = host_->StartCoroutine(host_->Fixed());
    host_->StopCoroutine(stopped);
    host_->StartCoroutine(host_->Fixed());
    runtime_.StepFrames(3);  // the first fixed step
    EXPECT_THAT(host_->log, ElementsAre("fixed@3"));
    // Starts after the earlier waiter has been resumed, so the scheduler must notice a new waiter
    // once the previous ones are used up. Frames 4 to 6 follow, and the fixed step falls in frame
    // 5.
    host_->StartCoroutine(host_->Fixed());
    runtime_.StepFrames(3);  // the second
    EXPECT_THAT(host_->log, ElementsAre("fixed@3", "fixed@5"));
}

// Time scale 0 stops scaled time, so no fixed step comes due in 50 frames and the waiter stays
// suspended.
TEST_F(RoutineSchedulerTest, WaitForFixedUpdateWaitsWhileNoStepsRun) {
    Time::SetTimeScale(0.0f);
    host_->StartCoroutine(host_->Fixed());
    runtime_.StepFrames(50);
    EXPECT_TRUE(host_->log.empty());
}

TEST_F(RoutineSchedulerTest, StopDestroysTheFrame) {
    bool destroyed = false;
    RoutineHandle handle = host_->StartCoroutine(host_->Guarded(&destroyed));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(host_->RunningRoutineCount(), 1);
    // The frame is destroyed inside this call: the flag is read right after it, with no step in
    // between.
    host_->StopCoroutine(handle);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(host_->RunningRoutineCount(), 0);
    host_->StopCoroutine(handle);  // twice is harmless
}

TEST_F(RoutineSchedulerTest, StoppingTheCallerDestroysTheAwaitedRoutine) {
    bool destroyed = false;
    RoutineHandle handle = host_->StartCoroutine(host_->ParentOfGuarded(&destroyed));
    // One step moves the nested routine on to its second wait, so it is suspended halfway through
    // when the caller is stopped. The three later steps would log "child.end" and "parent.end" if
    // either frame had survived.
    runtime_.Step();
    host_->StopAllCoroutines();
    EXPECT_TRUE(destroyed);
    runtime_.StepFrames(3);
    EXPECT_TRUE(host_->log.empty());
}

// A coroutine that is executing can't have its frame destroyed under it, so a stop from inside
// takes effect at the next suspension. The log therefore holds "after stop@1" but not "never".
TEST_F(RoutineSchedulerTest, StopFromInsideRunsToTheNextSuspensionOnly) {
    auto self = std::make_unique<RoutineHandle>();
    *self = host_->StartCoroutine(host_->StopsItself(self.get()));
    runtime_.StepFrames(3);
    EXPECT_THAT(host_->log, ElementsAre("after stop@1"));
    EXPECT_FALSE(self->IsRunning());
}

// Deactivating the parent object also ends routines hosted on its child, although the child itself
// isn't switched off. Both frames must be gone as soon as SetActive returns, and switching the
// parent on again doesn't bring the routines back.
TEST_F(RoutineSchedulerTest, DeactivationStopsTheRoutinesOfTheSubtree) {
    GameObject* child = GameObject::Create("Child", &object_->transform());
    Host* childHost = child->AddComponent<Host>();
    bool parentFrameGone = false;
    bool childFrameGone = false;
    RoutineHandle parentRoutine = host_->StartCoroutine(host_->Guarded(&parentFrameGone));
    RoutineHandle childRoutine = childHost->StartCoroutine(childHost->Guarded(&childFrameGone));
    object_->SetActive(false);
    EXPECT_TRUE(parentFrameGone);
    EXPECT_TRUE(childFrameGone);
    EXPECT_FALSE(parentRoutine.IsRunning());
    EXPECT_FALSE(childRoutine.IsRunning());
    object_->SetActive(true);
    runtime_.StepFrames(2);
    EXPECT_FALSE(parentRoutine.IsRunning()) << "not restarted by reactivation";
}

// Unlike deactivating the object, disabling the behaviour leaves its routines alone: the two-frame
// wait still ends in frame 2.
TEST_F(RoutineSchedulerTest, DisablingTheBehaviourKeepsItsRoutines) {
    RoutineHandle handle = host_->StartCoroutine(host_->Frames(2));
    host_->SetEnabled(false);
    runtime_.StepFrames(2);
    EXPECT_THAT(host_->log, ElementsAre("begin@0", "end@2"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineSchedulerTest, DestroyingTheHostEndsItsRoutines) {
    bool destroyed = false;
    RoutineHandle handle = host_->StartCoroutine(host_->Guarded(&destroyed));
    Destroy(object_);
    EXPECT_TRUE(handle.IsRunning()) << "destruction waits for the end of the frame";
    runtime_.Step();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runtime_.Routines().RunningCount(), 0u);
}

// A refused start returns a handle that isn't running and doesn't run the body at all, so even
// "begin" is absent from the log.
TEST_F(RoutineSchedulerTest, StartOnAnInactiveObjectIsRefused) {
    LogCapture capture;
    object_->SetActive(false);
    RoutineHandle handle = host_->StartCoroutine(host_->Frames(1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(host_->log.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Coroutine couldn't be started because the game object 'RoutineHostObject' is inactive!"));
}

// Two failures give exactly two log entries: one thrown inside StartCoroutine, which must not
// escape to the caller, and one thrown in frame 1 by a nested routine, reported once and not again
// for its parent. The healthy routine shows that a failure leaves the others running.
TEST_F(RoutineSchedulerTest, ExceptionEndsTheRoutineAndIsLoggedWithTheHostName) {
    LogCapture capture;
    RoutineHandle immediate = host_->StartCoroutine(host_->Thrower(0));
    EXPECT_FALSE(immediate.IsRunning());
    RoutineHandle nested = host_->StartCoroutine(host_->ParentOfThrower());
    RoutineHandle healthy = host_->StartCoroutine(host_->Frames(3));
    runtime_.StepFrames(4);
    EXPECT_FALSE(nested.IsRunning());
    EXPECT_THAT(host_->log, ElementsAre("begin@0", "end@3")) << "the caller of a failed routine does not go on";
    EXPECT_EQ(capture.Count("Exception in a routine on 'RoutineHostObject': broken routine"), 2u);
    EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), 2u);
    (void)healthy;
}

TEST_F(RoutineSchedulerTest, ThrowingPredicateEndsTheRoutine) {
    LogCapture capture;
    auto calls = std::make_shared<int>(0);
    struct Local {
        // Written as a static function so that the counter is a parameter, which is copied into
        // the coroutine frame. The captures of a coroutine lambda would stay in the closure
        // object, which can die before the routine resumes.
        static Routine Run(std::shared_ptr<int> counter) {
            auto failsOnSecondCall = [counter] {
                if (++*counter > 1) {
                    throw std::runtime_error("bad predicate");
                }
                return false;
            };
            co_await WaitUntil{failsOnSecondCall};
        }
    };
    RoutineHandle handle = host_->StartCoroutine(Local::Run(calls));
    runtime_.StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    // The first call comes from StartCoroutine and returns false, the second comes in frame 1 and
    // throws. Frames 2 and 3 must not ask again.
    EXPECT_EQ(*calls, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Exception in a routine on 'RoutineHostObject': bad predicate"));
}

// The spawner resumes in frame 1 and starts a routine there, which logs "begin@1" at once. Its
// one-frame wait must end in frame 2, not later in the same routine phase.
TEST_F(RoutineSchedulerTest, RoutineStartedDuringTheRoutinePhaseWaitsForTheNextFrame) {
    struct Local {
        static Routine Spawner(Host* host) {
            co_await NextFrame{};
            host->StartCoroutine(host->Frames(1));
        }
    };
    host_->StartCoroutine(Local::Spawner(host_));
    runtime_.StepFrames(3);
    EXPECT_THAT(host_->log, ElementsAre("begin@1", "end@2"));
}

// A Routine doesn't run its body until it is started. The flag stays false even after the object
// goes out of scope because the guard was never constructed, so there was nothing to set it.
TEST_F(RoutineSchedulerTest, UnstartedRoutineDestroysItsFrameUnrun) {
    bool destroyed = false;
    {
        Routine routine = host_->Guarded(&destroyed);
        EXPECT_FALSE(destroyed) << "the body has not run: no guard yet";
    }
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(host_->log.empty());
}

TEST(RoutineTeardownTest, RuntimeTeardownDestroysSuspendedFrames) {
    // Declared outside the block because the guards write to it while the runtime is being torn
    // down. The test uses its own Runtime, not the fixture's, so that the teardown happens before
    // the check.
    bool destroyed = false;
    {
        Runtime runtime;
        Host* host = GameObject::Create("H")->AddComponent<Host>();
        host->StartCoroutine(host->Guarded(&destroyed));
        host->StartCoroutine(host->ParentOfGuarded(&destroyed));
    }
    EXPECT_TRUE(destroyed);
}

}  // namespace
