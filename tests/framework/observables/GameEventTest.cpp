#include "framework/observables/GameEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace CorvaneGames::Pellmark::Utilities {
namespace {

struct Recorder {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnRaised() { log->push_back(name); }
};

TEST(GameEventTest, RaiseWithoutSubscribersDoesNothing) {
    GameEvent event;
    event.Raise();
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(GameEventTest, TwiceSubscribedIsCalledTwiceThenOnceAfterOneUnsubscribe) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    GameEvent event;
    event.Subscribe({&a, &Recorder::OnRaised});
    event.Subscribe({&a, &Recorder::OnRaised});
    event.Raise();
    EXPECT_EQ(log.size(), 2u);
    event.Unsubscribe({&a, &Recorder::OnRaised});
    log.clear();
    event.Raise();
    EXPECT_EQ(log.size(), 1u);
}

TEST(GameEventTest, CallsInSubscriptionOrderAndUnknownUnsubscribeIsHarmless) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
    GameEvent event;
    event.Subscribe({&a, &Recorder::OnRaised});
    event.Subscribe({&b, &Recorder::OnRaised});
    event.Unsubscribe([] {});
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

struct SelfRemover {
    GameEvent* event = nullptr;
    int calls = 0;
    void OnRaised() {
        ++calls;
        event->Unsubscribe({this, &SelfRemover::OnRaised});
    }
};

TEST(GameEventTest, ChangesDuringRaiseDoNotAlterTheRaiseInProgress) {
    GameEvent event;
    SelfRemover first{&event};
    std::vector<std::string> log;
    Recorder second{&log, "second"};
    event.Subscribe({&first, &SelfRemover::OnRaised});
    event.Subscribe({&second, &Recorder::OnRaised});
    event.Raise();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(log.size(), 1u);  // the remaining callback still ran
    event.Raise();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(log.size(), 2u);
}

TEST(GameEventTest, ThrowingSubscriberStopsTheRestAndReachesTheRaiser) {
    std::vector<std::string> log;
    Recorder after{&log, "after"};
    GameEvent event;
    event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe({&after, &Recorder::OnRaised});
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Utilities
