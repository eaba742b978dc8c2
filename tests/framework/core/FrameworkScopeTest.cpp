#include "framework/core/FrameworkScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/singletons/Singleton.h"

namespace CorvaneGames::Pellmark {
namespace {

std::atomic<int> constructed{0};
std::vector<int>* destructionOrder = nullptr;

class CountedStore : public Singleton<CountedStore> {
public:
    CountedStore() { ++constructed; }
};

template <int N>
struct Ordered {
    ~Ordered() {
        if (destructionOrder != nullptr) destructionOrder->push_back(N);
    }
};

TEST(FrameworkScopeTest, ConcurrentFirstUsesMakeOneInstance) {
    Engine::Runtime runtime;
    constructed = 0;
    std::vector<CountedStore*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &CountedStore::Instance(); });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(constructed.load(), 1);
    for (CountedStore* store : seen) EXPECT_EQ(store, seen[0]);
}

TEST(FrameworkScopeTest, SessionEndsWithItsRuntimeNewestFirst) {
    std::vector<int> order;
    destructionOrder = &order;
    {
        Engine::Runtime runtime;
        FrameworkScope::Get<Ordered<1>>();
        FrameworkScope::Get<Ordered<2>>();
        EXPECT_NE(FrameworkScope::Find<Ordered<1>>(), nullptr);
    }
    destructionOrder = nullptr;
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    Engine::Runtime next;
    EXPECT_EQ(FrameworkScope::Find<Ordered<1>>(), nullptr);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
