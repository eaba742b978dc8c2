#include "framework/observables/Subject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/InitializationResult.h"

namespace CorvaneGames::Pellmark::Utilities {
namespace {

template <class T>
struct Recorder {
    std::vector<std::pair<bool, T>> calls;
    void OnChanged(bool init, T value) { calls.emplace_back(init, value); }
    typename Subject<T>::SubscriptionCallback Callback() { return {this, &Recorder::OnChanged}; }
};

TEST(SubjectTest, SubscriberHearsCurrentValueOnceWithInitTrue) {
    Subject<int> subject(5);
    Recorder<int> recorder;
    subject.Subscribe(recorder.Callback());
    EXPECT_EQ(recorder.calls, (std::vector<std::pair<bool, int>>{{true, 5}}));
}

TEST(SubjectTest, EqualValueCallsNobodyAndBackAndForthCallsEachTime) {
    Subject<bool> subject(false);
    Recorder<bool> recorder;
    subject.Subscribe(recorder.Callback());
    subject = false;
    subject = true;
    subject = false;
    EXPECT_EQ(recorder.calls, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

TEST(SubjectTest, NanSetToNanCallsNobody) {
    Subject<float> subject(std::numeric_limits<float>::quiet_NaN());
    Recorder<float> recorder;
    subject.Subscribe(recorder.Callback());
    subject = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(recorder.calls.size(), 1u);
    subject = 1.5f;
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_FALSE(recorder.calls[1].first);
    EXPECT_EQ(recorder.calls[1].second, 1.5f);
}

struct Thing {
    int id = 0;
};

struct Comparable {
    int id = 0;
    bool operator==(const Comparable& other) const { return id == other.id; }
};

TEST(SubjectTest, ObjectSubjectComparesByIdentityOrOwnEquality) {
    Thing thing;
    Subject<Thing*> things(nullptr);
    Recorder<Thing*> recorder;
    things.Subscribe(recorder.Callback());
    things = nullptr;
    EXPECT_EQ(recorder.calls.size(), 1u);
    things = &thing;
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1].second, &thing);

    auto first = std::make_shared<Comparable>(Comparable{1});
    Subject<std::shared_ptr<Comparable>> shared(first);
    Recorder<std::shared_ptr<Comparable>> sharedRecorder;
    shared.Subscribe(sharedRecorder.Callback());
    shared = std::make_shared<Comparable>(Comparable{1});  // equal by its own test
    EXPECT_EQ(sharedRecorder.calls.size(), 1u);
    EXPECT_EQ(shared.Value(), first);
    shared = std::make_shared<Comparable>(Comparable{2});
    EXPECT_EQ(sharedRecorder.calls.size(), 2u);
}

TEST(SubjectTest, EnumerationSubjectStartsAndChanges) {
    Subject<InitializationResult> state(InitializationResult::FailedToInitialize);
    Recorder<InitializationResult> recorder;
    state.Subscribe(recorder.Callback());
    state = InitializationResult::FailedToInitialize;
    state = InitializationResult::Initialized;
    EXPECT_EQ(recorder.calls.size(), 2u);
    InitializationResult current = state;
    EXPECT_EQ(current, InitializationResult::Initialized);
}

TEST(SubjectTest, SubscribersReadTheNewValueWhileCalled) {
    Subject<int> subject(0);
    int seen = -1;
    subject.Subscribe([&](bool init, int) {
        if (!init) seen = subject.Value();
    });
    subject = 7;
    EXPECT_EQ(seen, 7);
}

TEST(SubjectTest, ChangeDuringFirstCallDoesNotReachTheNewSubscriber) {
    Subject<int> subject(0);
    std::vector<std::pair<bool, int>> calls;
    subject.Subscribe([&](bool init, int value) {
        calls.emplace_back(init, value);
        if (init) subject = 1;
    });
    EXPECT_EQ(calls, (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(subject.Value(), 1);
}

TEST(SubjectTest, AbsentCallbackIsIgnored) {
    Subject<int> subject(0);
    subject.Subscribe({});
    EXPECT_EQ(subject.SubscriberCount(), 0u);
}

TEST(SubjectTest, UnsubscribingInsideACallbackLetsTheOthersFinish) {
    Subject<int> subject(0);
    Recorder<int> first;
    Recorder<int> second;
    subject.Subscribe([&](bool init, int) {
        if (!init) subject.Unsubscribe(first.Callback());
    });
    subject.Subscribe(first.Callback());
    subject.Subscribe(second.Callback());
    subject = 1;
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 2u);
    subject = 2;
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 3u);
}

TEST(SubjectTest, ThrowingSubscriberKeepsTheValueStored) {
    Subject<int> subject(0);
    Recorder<int> later;
    subject.Subscribe([](bool init, int) {
        if (!init) throw std::runtime_error("subscriber failed");
    });
    subject.Subscribe(later.Callback());
    EXPECT_THROW(subject = 3, std::runtime_error);
    EXPECT_EQ(subject.Value(), 3);
    EXPECT_EQ(later.calls.size(), 1u);
}

TEST(SubjectTest, DoubleSubscriptionCallsTwiceAndUnsubscribeRemovesOne) {
    Subject<int> subject(0);
    Recorder<int> recorder;
    subject.Subscribe(recorder.Callback());
    subject.Subscribe(recorder.Callback());
    subject = 1;
    EXPECT_EQ(recorder.calls.size(), 4u);
    subject.Unsubscribe(recorder.Callback());
    subject = 2;
    EXPECT_EQ(recorder.calls.size(), 5u);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Utilities
