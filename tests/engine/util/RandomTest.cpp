#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

using Engine::Random;

std::vector<int> Rolls(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Range(0, 1000));
    }
    return values;
}

std::unique_ptr<Engine::Runtime> MakeRuntime(uint64_t seed) {
    Engine::RuntimeOptions options;
    options.seed = seed;
    return std::make_unique<Engine::Runtime>(options);
}

TEST(Random, EachRuntimeStartsFromItsSeed) {
    std::vector<int> first;
    {
        auto runtime = MakeRuntime(42);
        first = Rolls(20);
    }
    {
        auto runtime = MakeRuntime(42);
        EXPECT_EQ(Rolls(20), first);
    }
    auto other = MakeRuntime(43);
    EXPECT_NE(Rolls(20), first);
}

TEST(Random, InitStateRestartsTheSequence) {
    auto runtime = MakeRuntime(1);
    Random::InitState(7);
    const float a = Random::Value();
    const float b = Random::Range(-5.0f, 5.0f);
    Random::InitState(7);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), b);
    EXPECT_EQ(Random::Range(3, 3), 3);
    const auto state = Random::GetState();
    const glm::vec3 p = Random::InsideUnitSphere();
    Random::SetState(state);
    EXPECT_EQ(Random::InsideUnitSphere(), p);
}

TEST(Random, WorksWithoutARuntime) {
    ASSERT_FALSE(Engine::Runtime::HasCurrent());
    Random::InitState(3);
    const int v = Random::Range(0, 10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
}

}  // namespace
