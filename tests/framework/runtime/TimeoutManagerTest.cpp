/*
 * Runs the shared timeout manager on a stepped engine clock and checks when its listeners are
 * called. A test registers Listener callbacks on a named context, steps to just short of the
 * deadline and then just past it, and reads the call counts. The listeners of a test write their
 * call times into one fixture vector, so calls can be compared by time as well as counted.
 */
#include "framework/runtime/TimeoutManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace CorvaneGames::Pellmark {
namespace {

// Must keep its address while registered, because the callback holds a pointer to this object and
// not a copy of it.
struct Listener {
    // OnTimeout() writes through this without a check, so build listeners with MakeListener().
    std::vector<double>* firedAt = nullptr;
    int calls = 0;
    void OnTimeout() {
        ++calls;
        firedAt->push_back(Engine::Time::RealtimeSinceStartup());
    }
    // Each call builds a new callback for the same object and method. Removal and the duplicate
    // check match by that pair, so no test has to keep the callback it registered.
    TimeoutManager::TimeoutCallback Callback() { return {this, &Listener::OnTimeout}; }
};

class TimeoutManagerTest : public ::testing::Test {
protected:
    TimeoutManager& Manager() { return *TimeoutManager::Instance(); }
    Listener MakeListener() { return Listener{&firedAt_}; }

    Engine::Runtime runtime_;
    std::vector<double> firedAt_;
};

// The 10 s window opens at the first listener, and the second joins at 3.0 s without extending it.
// Nothing has fired at 9.9 s; both have at 10.1 s.
TEST_F(TimeoutManagerTest, SharedContextStartsWithItsFirstListener) {
    Listener first = MakeListener();
    Listener second = MakeListener();
    const std::string name(TimeoutManager::InitializationContext);
    Manager().StartListeningForTimeout(name, first.Callback());
    runtime_.StepSeconds(3.0);
    Manager().StartListeningForTimeout(name, second.Callback());
    runtime_.StepSeconds(6.9);
    EXPECT_EQ(first.calls + second.calls, 0);
    runtime_.StepSeconds(0.2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_EQ(firedAt_.size(), 2u);
    // Exact equality demands one shared clock reading; separate deadlines would lie 3 s apart.
    EXPECT_EQ(firedAt_[0], firedAt_[1]);  // called together
    // Runs well past 13 s, where a window of the second listener's own would have ended.
    runtime_.StepSeconds(20.0);
    EXPECT_EQ(first.calls + second.calls, 2);
}

TEST_F(TimeoutManagerTest, RunsOnRealTimeWhileGameTimeStands) {
    Engine::Time::SetTimeScale(0.0f);
    Listener listener = MakeListener();
    Manager().CreateContext("Consent", 2.0f);
    Manager().StartListeningForTimeout("Consent", listener.Callback());
    runtime_.StepSeconds(2.1);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(TimeoutManagerTest, ListenerAfterFiringIsCalledAtOnceAndStaysRegistered) {
    Listener early = MakeListener();
    Listener late = MakeListener();
    Manager().StartListeningForTimeout("Ctx", early.Callback());
    runtime_.StepSeconds(10.1);
    Manager().StartListeningForTimeout("Ctx", late.Callback());
    EXPECT_EQ(late.calls, 1);
    // The duplicate is rejected without the immediate call a fired context gives to a new
    // listener, so the count stays at 1.
    EXPECT_THROW(Manager().StartListeningForTimeout("Ctx", late.Callback()), std::invalid_argument);
    EXPECT_EQ(late.calls, 1);
    Manager().StopListeningForTimeout("Ctx", late.Callback());
    Manager().StartListeningForTimeout("Ctx", late.Callback());
    EXPECT_EQ(late.calls, 2);
}

TEST_F(TimeoutManagerTest, WithdrawnListenerIsNeverCalled) {
    Listener listener = MakeListener();
    Listener other = MakeListener();
    Manager().StartListeningForTimeout("Ctx", listener.Callback());
    Manager().StartListeningForTimeout("Ctx", other.Callback());
    runtime_.StepSeconds(5.0);
    Manager().StopListeningForTimeout("Ctx", listener.Callback());
    runtime_.StepSeconds(6.0);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(other.calls, 1);
    Manager().StopListeningForTimeout("Ctx", listener.Callback());  // unknown now: ignored
}

// The second CreateContext() comes at 3.0 s and its 5 s count from there: silent at 7.9 s, fired
// at 8.1 s. Had the fired state survived, the listener would have been called on registration.
TEST_F(TimeoutManagerTest, RecreatingAFiredContextStartsANewWindow) {
    Listener listener = MakeListener();
    Manager().CreateContext("Ctx", 2.0f);
    runtime_.StepSeconds(3.0);
    ASSERT_TRUE(Manager().FindContext("Ctx")->TimedOut());
    Manager().CreateContext("Ctx", 5.0f);
    EXPECT_FALSE(Manager().FindContext("Ctx")->TimedOut());
    Manager().StartListeningForTimeout("Ctx", listener.Callback());
    runtime_.StepSeconds(4.9);
    EXPECT_EQ(listener.calls, 0);
    runtime_.StepSeconds(0.2);
    EXPECT_EQ(listener.calls, 1);
}

// Recreating a context that has not fired leaves its first timer running. The timers end at 4 s
// and 5 s, and the checks stand at 4.1 s and 5.1 s.
TEST_F(TimeoutManagerTest, TwoTimersFireTwiceButAListenerHearsOnce) {
    Listener listener = MakeListener();
    int raises = 0;
    Manager().CreateContext("Ctx", 4.0f);
    Manager().StartListeningForTimeout("Ctx", listener.Callback());
    runtime_.StepSeconds(1.0);
    Manager().CreateContext("Ctx", 4.0f);
    Manager().FindContext("Ctx")->Timeout().Subscribe([&] { ++raises; });
    runtime_.StepSeconds(3.1);  // the first timer ends
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(raises, 1);
    runtime_.StepSeconds(1.0);  // the second timer ends
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(raises, 2);
}

TEST_F(TimeoutManagerTest, MissingContextIsCreatedWithTheDefaultTimeout) {
    Listener listener = MakeListener();
    Manager().StartListeningForTimeout("Fresh", listener.Callback());
    ASSERT_NE(Manager().FindContext("Fresh"), nullptr);
    runtime_.StepSeconds(TimeoutManager::DefaultTimeout - 0.1);
    EXPECT_EQ(listener.calls, 0);
    runtime_.StepSeconds(0.2);
    EXPECT_EQ(listener.calls, 1);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
