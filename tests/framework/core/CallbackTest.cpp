#include "framework/core/Callback.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/core/AtomicList.h"

namespace CorvaneGames::Pellmark {
namespace {

struct Listener {
    int calls = 0;
    void OnRaised() { ++calls; }
    void OnOther() { ++calls; }
    void OnConst() const {}
};

int freeCalls = 0;
void FreeHandler() { ++freeCalls; }
void OtherFreeHandler() {}

TEST(CallbackTest, SameMethodOnSameObjectIsEqual) {
    Listener a;
    Listener b;
    EXPECT_EQ(Callback<>(&a, &Listener::OnRaised), Callback<>(&a, &Listener::OnRaised));
    EXPECT_NE(Callback<>(&a, &Listener::OnRaised), Callback<>(&b, &Listener::OnRaised));
    EXPECT_NE(Callback<>(&a, &Listener::OnRaised), Callback<>(&a, &Listener::OnOther));
    EXPECT_EQ(Callback<>(&a, &Listener::OnConst), Callback<>(&a, &Listener::OnConst));
}

struct BaseHandler {
    virtual ~BaseHandler() = default;
    virtual void Handle() {}
};
struct DerivedHandler : BaseHandler {
    void Handle() override {}
};

TEST(CallbackTest, VirtualMethodThroughBaseOrDerivedIsTheSameMethod) {
    DerivedHandler handler;
    BaseHandler* base = &handler;
    EXPECT_EQ(Callback<>(base, &BaseHandler::Handle), Callback<>(&handler, &DerivedHandler::Handle));
}

TEST(CallbackTest, FreeFunctionsAndTokensCompareByIdentity) {
    EXPECT_EQ(Callback<>(&FreeHandler), Callback<>(&FreeHandler));
    EXPECT_NE(Callback<>(&FreeHandler), Callback<>(&OtherFreeHandler));
    int token = 0;
    int other = 0;
    EXPECT_EQ(Callback<>(&token, [] {}), Callback<>(&token, [] {}));
    EXPECT_NE(Callback<>(&token, [] {}), Callback<>(&other, [] {}));
}

TEST(CallbackTest, LambdaEqualsOnlyItsCopies) {
    Callback<> lambda([] {});
    Callback<> copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, Callback<>([] {}));
}

TEST(CallbackTest, EmptyCallbackIsAbsentAndCallsNothing) {
    Callback<int> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(Callback<>(static_cast<void (*)()>(nullptr)));
    EXPECT_FALSE(Callback<>(static_cast<Listener*>(nullptr), &Listener::OnRaised));
    empty(3);  // harmless
}

TEST(CallbackTest, CallsTheBoundTarget) {
    Listener a;
    Callback<> member(&a, &Listener::OnRaised);
    member();
    EXPECT_EQ(a.calls, 1);
    freeCalls = 0;
    Callback<> function(&FreeHandler);
    function();
    EXPECT_EQ(freeCalls, 1);
}

TEST(AtomicListTest, RemoveTakesTheMostRecentEqualEntry) {
    AtomicList<int> list;
    for (int v : {1, 2, 1, 3}) list.Add(v);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(*list.Get(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_EQ(list.Count(), 3u);
}

TEST(AtomicListTest, SnapshotIsUnchangedByLaterEdits) {
    AtomicList<int> list;
    list.Add(1);
    auto snapshot = list.Get();
    list.Add(2);
    list.Remove(1);
    EXPECT_EQ(*snapshot, (std::vector<int>{1}));
    EXPECT_EQ(*list.Get(), (std::vector<int>{2}));
}

TEST(AtomicListTest, ConcurrentAddsAreAllKept) {
    AtomicList<int> list;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&list, t] {
            for (int i = 0; i < kPerThread; ++i) list.Add(t * kPerThread + i);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(list.Count(), static_cast<size_t>(kThreads * kPerThread));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
