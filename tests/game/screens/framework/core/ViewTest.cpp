/*
 * Pins down which requests a View accepts in its four states and when its stored callbacks and
 * hooks run. ManualView records the requests that get through and keeps the completion it was
 * handed; a transition stays in progress until Finish calls that completion. Reach takes a closed
 * view to the wanted state, after which the state queries and the record show the outcome of a
 * request.
 */
#include "game/screens/framework/core/View.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

// The view's state machine and one-shot callbacks, over a view whose transitions end when the test says.
namespace Velden::Core {
namespace {

// The using declarations make the public overloads of Open and Close visible again, since the
// overrides below would otherwise hide them by name.
class ManualView final : public View {
    ENGINE_COMPONENT(ManualView)

    using View::Close;
    using View::Open;

    std::vector<std::string> calls;
    Action pending;
    int openedHooks = 0;
    int closedHooks = 0;

    // Empties pending before running it, so a callback that starts the next transition can store a
    // new completion without losing it. Needs a transition in progress.
    void Finish() { std::exchange(pending, nullptr)(); }

protected:
    void Open(Action onComplete) override {
        calls.push_back("open");
        pending = std::move(onComplete);
    }
    void Close(Action onComplete) override {
        calls.push_back("close");
        pending = std::move(onComplete);
    }
    void ToggleImmediate(bool state) override { calls.push_back(state ? "show" : "hide"); }
    void Opened() override {
        ++openedHooks;
        View::Opened();
    }
    void Closed() override {
        ++closedHooks;
        View::Closed();
    }
};

enum class State { Closed, Opening, Open, Closing };

class ViewTest : public ::testing::Test {
protected:
    // Expects a closed view. Closing, for example, takes Open, Finish and Close, and leaves a
    // completion pending. The calls recorded on the way are cleared.
    void Reach(State state) {
        if (state == State::Opening || state == State::Open || state == State::Closing) {
            view->Open();
        }
        if (state == State::Open || state == State::Closing) {
            view->Finish();
        }
        if (state == State::Closing) {
            view->Close();
        }
        view->calls.clear();
    }
    Engine::Runtime runtime;
    ManualView* view = Engine::GameObject::Create("View")->AddComponent<ManualView>();
};

TEST_F(ViewTest, StartsClosedWithNothingPending) {
    EXPECT_TRUE(view->CanOpen());
    EXPECT_FALSE(view->CanClose());
    EXPECT_FALSE(view->IsActive());
}

TEST_F(ViewTest, RequestsThatDoNotFitTheStateChangeNothing) {
    struct Case {
        State from;
        const char* request;
        std::vector<std::string> calls;  // what reached the concrete view
        // Together these identify the state: true, false, false is closed; false, true, true is
        // open; false, false, true is a transition in either direction.
        bool canOpen, canClose, isActive;
    };
    const Case cases[] = {
        {State::Closed, "open", {"open"}, false, false, true},
        {State::Closed, "close", {}, true, false, false},
        {State::Opening, "open", {}, false, false, true},
        {State::Opening, "close", {}, false, false, true},
        {State::Opening, "toggle on", {}, false, false, true},
        {State::Opening, "toggle off", {}, false, false, true},
        {State::Open, "open", {}, false, true, true},
        {State::Open, "close", {"close"}, false, false, true},
        {State::Closing, "open", {}, false, false, true},
        {State::Closing, "close", {}, false, false, true},
        {State::Closing, "toggle on", {}, false, false, true},
        {State::Closed, "toggle on", {"show"}, false, true, true},
        {State::Open, "toggle off", {"hide"}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " from state " + std::to_string(static_cast<int>(c.from)));
        // A new view for each case, because Reach starts from closed and earlier cases end in
        // other states.
        view = Engine::GameObject::Create("View")->AddComponent<ManualView>();
        Reach(c.from);
        const std::string request = c.request;
        if (request == "open") {
            view->Open();
        } else if (request == "close") {
            view->Close();
        } else {
            view->ToggleView(request == "toggle on");
        }
        EXPECT_EQ(view->calls, c.calls);
        EXPECT_EQ(view->CanOpen(), c.canOpen);
        EXPECT_EQ(view->CanClose(), c.canClose);
        EXPECT_EQ(view->IsActive(), c.isActive);
    }
}

TEST_F(ViewTest, ToggleDuringACloseTransitionIsIgnoredAndTheViewEndsClosed) {
    Reach(State::Closing);
    view->ToggleView(true);
    view->Finish();
    EXPECT_TRUE(view->CanOpen());
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(ViewTest, APendingCallbackRunsOncePerCompletedTransition) {
    int opened = 0;
    int closed = 0;
    view->OnOpened([&] { ++opened; });
    view->OnClosed(nullptr);  // an empty callback stores nothing to run
    view->Open();
    EXPECT_EQ(opened, 0);
    view->Finish();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view->openedHooks, 1);

    view->OnClosed([&] { ++closed; });
    view->Close();
    view->Finish();
    view->Open();
    view->Finish();
    view->Close();
    view->Finish();
    // Two openings and two closings have run by now, yet each callback ran once, while the closing
    // hook counted both.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(view->closedHooks, 2);
}

TEST_F(ViewTest, OnOpenedOnAnOpenViewRunsAtOnceAndAgainAfterTheNextOpening) {
    Reach(State::Open);
    int runs = 0;
    // On an open view the callback runs at once and is still stored, so the next opening runs it a
    // second time.
    view->OnOpened([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    view->Close();
    view->Finish();
    view->Open();
    view->Finish();
    EXPECT_EQ(runs, 2);
}

TEST_F(ViewTest, OnClosedOnAClosedViewRunsAtOnce) {
    int runs = 0;
    view->OnClosed([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    Reach(State::Closing);
    view->Finish();
    EXPECT_EQ(runs, 2);
}

TEST_F(ViewTest, ToggleViewRunsNoCallbackAndNoHook) {
    int opened = 0;
    view->OnOpened([&] { ++opened; });
    view->ToggleView(true);
    EXPECT_TRUE(view->CanClose());
    EXPECT_EQ(opened, 0);
    // Toggling switches the state directly; code that relies on Opened or on a stored callback
    // does not hear of it.
    EXPECT_EQ(view->openedHooks, 0);
}

TEST_F(ViewTest, ACallbackMayStoreTheNextOne) {
    std::vector<int> runs;
    // The first opening gives 1, then 2 from the nested registration on the already open view; the
    // second opening gives the stored 2. The slot must be emptied before the callback runs, or the
    // nested one would be lost.
    view->OnOpened([&] {
        runs.push_back(1);
        view->OnOpened([&] { runs.push_back(2); });  // open already: runs at once, and stays for next time
    });
    view->Open();
    view->Finish();
    view->Close();
    view->Finish();
    view->Open();
    view->Finish();
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace Velden::Core
