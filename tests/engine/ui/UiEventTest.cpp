/*
 * Checks an event that calls its listeners in the order they were added and lets them be removed
 * by token or by identity. The listeners write to one shared log, so its contents show who ran, in
 * which order and with which value. The later tests cover listeners that change or delete the
 * event while it is being invoked, and copying an event.
 */
#include "engine/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::UI {
namespace {

// A plain function has no object to carry a log pointer, so it reaches the running test's log
// through this global.
std::vector<std::string>* gLog = nullptr;
void FreeListener(int value) {
    gLog->push_back("free " + std::to_string(value));
}

// Two methods with the same signature show that a member listener is identified by object and
// method together.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + " " + std::to_string(value)); }
    void Other(int value) { log->push_back(name + " other " + std::to_string(value)); }
};

class UiEventTest : public ::testing::Test {
protected:
    // Each test gets a new fixture with its own log, so the pointer must be set again every time.
    void SetUp() override { gLog = &log; }
    UiEvent<int> event;
    // Must stay above a and b, which take its address in their initialisers.
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
};

TEST_F(UiEventTest, ListenersRunInOrderAndLeaveByTokenOrIdentity) {
    const int token = event.AddListener([this](int v) { log.push_back("lambda " + std::to_string(v)); });
    event.AddListener(&a, &Listener::OnValue);
    event.AddListener(&a, &Listener::Other);
    event.AddListener(&b, &Listener::OnValue);
    event.AddListener(&FreeListener);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda 1", "a 1", "a other 1", "b 1", "free 1"}));

    log.clear();
    EXPECT_TRUE(event.RemoveListener(token));
    // A token works once; a second removal finds nothing and reports false.
    EXPECT_FALSE(event.RemoveListener(token));
    EXPECT_TRUE(event.RemoveListener(&a, &Listener::OnValue));  // same object, other method stays
    EXPECT_FALSE(event.RemoveListener(&a, &Listener::OnValue));
    EXPECT_TRUE(event.RemoveListener(&FreeListener));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a other 2", "b 2"}));
    EXPECT_EQ(event.ListenerCount(), 2);

    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(UiEventTest, ChangesDuringInvokeApplyAsDocumented) {
    int addedToken = 0;
    // Both tokens are captured by reference because they get their values only after the first
    // lambda has been created.
    int bToken = 0;
    event.AddListener([&](int v) {
        log.push_back("first " + std::to_string(v));
        event.RemoveListener(bToken);  // not run yet: skipped
        // Adds the extra listener only once; without this check the second Invoke would add
        // another.
        if (addedToken == 0) {
            addedToken = event.AddListener([&](int w) { log.push_back("added " + std::to_string(w)); });
        }
    });
    bToken = event.AddListener(&b, &Listener::OnValue);
    event.Invoke(1);
    // The added listener does not run in the call that added it, only from the next Invoke on.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
}

TEST_F(UiEventTest, ListenerMayDestroyTheEvent) {
    auto* owned = new UiEvent<int>();
    // The event is deleted inside its own Invoke, so the test must not touch owned afterwards.
    owned->AddListener([&](int) { delete owned; });
    owned->AddListener([&](int v) { log.push_back("second " + std::to_string(v)); });
    owned->Invoke(4);  // the list outlives the event for the rest of the call
    EXPECT_EQ(log, (std::vector<std::string>{"second 4"}));
}

TEST_F(UiEventTest, CopiesStartWithoutListeners) {
    event.AddListener(&a, &Listener::OnValue);
    // Had the listener been copied, "a 5" would appear in the log.
    UiEvent<int> copy = event;
    copy.Invoke(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(copy.ListenerCount(), 0);
}

}  // namespace
}  // namespace Engine::UI
