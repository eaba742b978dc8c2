/*
 * Verifies the order in which a view model announces, binds, moves its view and calls back. The
 * fixture's listeners, the test view models and the Note callbacks append to one shared journal,
 * so a test compares a single list of strings to check the sequence across them. The journal is
 * cleared after preparatory steps, which leaves only the entries of the requests under test.
 * Animated popups need the runtime stepped between request and result, while immediate requests
 * and the simple bar finish inside the call.
 */
#include "game/screens/framework/core/ViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/screens/framework/TestScreens.h"

// A test popup driven through its view model while the game is paused (time scale 0): transitions, binding,
// ignored requests and the class-wide events.
namespace Velden::Core {
namespace {

using Testing::Journal;

class ViewModelTest : public ::testing::Test {
protected:
    // Subscribing comes before Initialize, and the second clear removes whatever initialisation
    // wrote, so tests start with an empty journal.
    void SetUp() override {
        Engine::Time::SetTimeScale(0.0f);
        Journal().clear();
        ViewModel<>::Activated().Subscribe(ViewModel<>::Listener(this, &ViewModelTest::OnActivated));
        ViewModel<>::Deactivated().Subscribe(ViewModel<>::Listener(this, &ViewModelTest::OnDeactivated));
        viewModel->Initialize();
        Journal().clear();
    }
    void TearDown() override {
        // Listeners built from the same object and method count as equal, so fresh ones serve to
        // remove those added in SetUp. They point at this fixture and must not outlive it.
        ViewModel<>::Activated().Unsubscribe(ViewModel<>::Listener(this, &ViewModelTest::OnActivated));
        ViewModel<>::Deactivated().Unsubscribe(ViewModel<>::Listener(this, &ViewModelTest::OnDeactivated));
    }
    // The suffix shows up only when the view is already active, so an announcement that comes too
    // late changes the string and fails the comparison.
    void OnActivated(ViewModel<>* which) {
        // Activated comes while the screen's view is still closed.
        Journal().push_back(Name(which) + " activated" + (ViewOf(which)->IsActive() ? " (view active)" : ""));
    }
    void OnDeactivated(ViewModel<>* which) { Journal().push_back(Name(which) + " deactivated"); }
    static std::string Name(ViewModel<>* which) {
        if (auto* journaled = dynamic_cast<Testing::PopupViewModel*>(which))
            return journaled->name;
        if (auto* bar = dynamic_cast<Testing::BarViewModel*>(which))
            return bar->name;
        return "?";
    }
    // The argument must be a popup or a bar view model, since the result of the second cast is
    // used directly.
    static View* ViewOf(ViewModel<>* which) {
        if (auto* journaled = dynamic_cast<Testing::PopupViewModel*>(which))
            return journaled->View();
        return dynamic_cast<Testing::BarViewModel*>(which)->View();
    }
    // The text is captured by value because the callback may run after the argument is gone.
    std::function<void()> Note(std::string text) {
        return [text] { Journal().push_back(text); };
    }
    // Steps 0.2 s, enough for the 0.12 s scale animation to end in either direction.
    void Transition() { runtime.StepSeconds(0.2); }

    Engine::Runtime runtime;
    Testing::PopupParts popup = Testing::MakePopup("Popup");
    Testing::PopupViewModel* viewModel =
        Testing::AddViewModel<Testing::PopupViewModel>(*popup.root, popup.view, "popup");
};

TEST_F(ViewModelTest, InitializeMakesAFreshModelAndHidesTheView) {
    const auto* first = viewModel->Model();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(popup.content->ActiveSelf());
    EXPECT_FALSE(popup.background->ActiveSelf());
    EXPECT_TRUE(popup.view->CanOpen());
    viewModel->Initialize();
    EXPECT_NE(viewModel->Model(), first);
}

// Binding happens inside Open, ahead of the first animated frame, while unbinding waits for the
// closing animation. The screen therefore stays bound for as long as its content is visible.
TEST_F(ViewModelTest, OpenAndCloseRunInOrderOnRealTime) {
    viewModel->Open(Note("callback A"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"popup activated", "popup bind"}));
    EXPECT_TRUE(viewModel->Bound());
    EXPECT_TRUE(popup.content->ActiveSelf());
    EXPECT_EQ(popup.content->transform().localScale().x, 0.0f);  // bound while the content still grows

    Transition();
    EXPECT_EQ(Journal().back(), "callback A");
    EXPECT_TRUE(popup.view->CanClose());

    Journal().clear();
    viewModel->Close(Note("callback B"));
    EXPECT_TRUE(viewModel->Bound());  // still bound while it animates
    EXPECT_TRUE(Journal().empty());
    Transition();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"popup unbind", "popup deactivated", "callback B"}));
    EXPECT_FALSE(viewModel->Bound());
    EXPECT_FALSE(popup.content->ActiveSelf());
}

TEST_F(ViewModelTest, RequestsThatDoNotFitAreIgnoredAndTheirCallbacksDropped) {
    enum class From { Closed, Opening, Open };
    struct Case {
        const char* name;
        From from;
        const char* request;
        bool endsOpen;
    };
    // Each request arrives in a state that does not accept it. Closing during an opening does not
    // cancel it: the popup still ends open, and the close callback is lost.
    const Case cases[] = {
        {"close a closed popup", From::Closed, "close", false},
        {"close immediately a closed popup", From::Closed, "close immediate", false},
        {"close while opening", From::Opening, "close", true},
        {"close immediately while opening", From::Opening, "close immediate", true},
        {"open while opening", From::Opening, "open", true},
        {"open an open popup", From::Open, "open", true},
        {"open immediately an open popup", From::Open, "open immediate", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::PopupParts parts = Testing::MakePopup("Case");
        auto* subject = Testing::AddViewModel<Testing::PopupViewModel>(*parts.root, parts.view, "case");
        subject->Initialize();
        if (c.from != From::Closed) {
            subject->Open();
        }
        if (c.from == From::Open) {
            Transition();
        }
        Journal().clear();
        // 0 for a closed start and 1 otherwise; an ignored request must leave it as it is.
        const int binds = subject->binds;

        const std::string request = c.request;
        if (request == "open") {
            subject->Open(Note("dropped"));
        } else if (request == "close") {
            subject->Close(Note("dropped"));
        } else if (request == "close immediate") {
            subject->CloseImmediate();
        } else {
            subject->OpenImmediate();
        }
        Transition();
        // The streamed front() is evaluated only when the check fails, so it is not called on an
        // empty journal.
        EXPECT_TRUE(Journal().empty()) << Journal().front();
        EXPECT_EQ(subject->binds, binds);
        EXPECT_EQ(subject->unbinds, 0);
        EXPECT_EQ(subject->Bound(), c.endsOpen);
        EXPECT_EQ(parts.view->CanClose(), c.endsOpen);
        EXPECT_EQ(parts.content->ActiveSelf(), c.endsOpen);
    }
}

TEST_F(ViewModelTest, TheScreenIsBoundExactlyWhileItsViewIsActive) {
    EXPECT_FALSE(viewModel->Bound());
    viewModel->Open();
    EXPECT_TRUE(viewModel->Bound());
    // Close is called after 21 frames, 0.175 s in, when the 0.12 s opening is over and the request
    // is accepted. The remaining 19 frames, about 0.158 s, are enough for the closing.
    for (int frame = 0; frame < 40; ++frame) {
        runtime.Step();
        EXPECT_EQ(viewModel->Bound(), popup.view->IsActive()) << "frame " << frame;
        if (frame == 20) {
            viewModel->Close();
        }
    }
    EXPECT_FALSE(viewModel->Bound());
    EXPECT_EQ(viewModel->binds, 1);
}

TEST_F(ViewModelTest, CloseImmediateUnbindsHidesAndAnnouncesWithoutAnimation) {
    viewModel->Open();
    Transition();
    Journal().clear();
    viewModel->CloseImmediate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"popup unbind", "popup deactivated"}));
    EXPECT_FALSE(popup.content->ActiveSelf());
    EXPECT_FALSE(popup.background->ActiveSelf());
    EXPECT_TRUE(popup.view->CanOpen());
    EXPECT_FALSE(Engine::Tweens::IsTweening(&popup.content->transform()));
}

TEST_F(ViewModelTest, OpenImmediateBindsAnnouncesAndShowsAtOnce) {
    viewModel->OpenImmediate();
    // Here binding comes before the announcement, the reverse of the animated Open.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"popup bind", "popup activated"}));
    EXPECT_TRUE(popup.view->CanClose());
    EXPECT_TRUE(popup.content->ActiveSelf());
}

TEST_F(ViewModelTest, ListenersHearEveryScreen) {
    Testing::PopupParts second = Testing::MakePopup("Second");
    auto* other = Testing::AddViewModel<Testing::PopupViewModel>(*second.root, second.view, "second");
    other->Initialize();
    Journal().clear();
    viewModel->Open();
    other->Open();
    Transition();
    // The first popup starts its animated close earlier, but the second one closes on the spot, so
    // its unbind and deactivation are journaled first.
    viewModel->Close();
    other->CloseImmediate();
    Transition();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"popup activated", "popup bind", "second activated",
                                                   "second bind", "second unbind", "second deactivated",
                                                   "popup unbind", "popup deactivated"}));
}

TEST_F(ViewModelTest, ASimpleScreenOpensBeforeItBindsAndClosesInsideClose) {
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    auto* view = bar->AddComponent<Testing::TestBarView>();
    view->SetContentRoot(Engine::GameObject::Create("Content", &bar->transform()));
    auto* barModel = Testing::AddViewModel<Testing::BarViewModel>(*bar, view, "bar");
    barModel->Initialize();
    Journal().clear();
    // No frame is stepped: this view finishes inside the request. Its callback therefore runs
    // while Open is still under way, before Bind, whereas a popup's callback comes after binding.
    barModel->Open(Note("callback A"));
    barModel->Close(Note("callback B"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"bar activated", "callback A", "bar bind", "bar unbind",
                                                   "bar deactivated", "callback B"}));
}

TEST_F(ViewModelTest, AViewModelWithoutAViewLogsAndNeverOpens) {
    auto* lonely = Testing::AddViewModel<Testing::PopupViewModel>(
        *Engine::GameObject::Create("Lonely"), static_cast<Testing::TestPopupView*>(nullptr), "lonely");
    Engine::LogCapture log;
    lonely->Initialize();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "PopupViewModel on 'Lonely' has no view; the screen cannot open"));
    // A missing view does not prevent the model from being made; only opening and closing are shut
    // off.
    EXPECT_NE(lonely->Model(), nullptr);
    Journal().clear();
    lonely->Open(Note("dropped"));
    lonely->OpenImmediate();
    lonely->Close(Note("dropped"));
    lonely->CloseImmediate();
    EXPECT_TRUE(Journal().empty());
}

TEST(ViewModelEventsTest, ANewSessionStartsWithoutListeners) {
    // The listener lives outside the block, so a count of zero afterwards comes from the change of
    // runtime and not from the listener going away.
    auto listener = ViewModel<>::Listener([](ViewModel<>*) {});
    {
        Engine::Runtime first;
        ViewModel<>::Activated().Subscribe(listener);
        ViewModel<>::Deactivated().Subscribe(listener);
        EXPECT_EQ(ViewModel<>::Activated().SubscriberCount(), 1u);
    }
    Engine::Runtime second;
    EXPECT_EQ(ViewModel<>::Activated().SubscriberCount(), 0u);
    EXPECT_EQ(ViewModel<>::Deactivated().SubscriberCount(), 0u);
}

}  // namespace
}  // namespace Velden::Core
