#include "engine/util/RandomGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

namespace {

using Engine::RandomGenerator;

std::vector<uint32_t> Draw(RandomGenerator& g, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(g.NextUInt());
    }
    return values;
}

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator a(1234);
    RandomGenerator b(1234);
    RandomGenerator c(1235);
    const auto first = Draw(a, 16);
    EXPECT_EQ(first, Draw(b, 16));
    EXPECT_NE(first, Draw(c, 16));
    a.InitState(1234);
    EXPECT_EQ(first, Draw(a, 16));
}

TEST(RandomGenerator, SeedZeroIsUsable) {
    RandomGenerator g(0);
    const auto values = Draw(g, 8);
    EXPECT_NE(values[0], values[1]);
    EXPECT_NE(values[0], 0u);
}

TEST(RandomGenerator, StateRoundTrips) {
    RandomGenerator g(7);
    Draw(g, 3);
    const auto state = g.GetState();
    const auto next = Draw(g, 4);
    g.SetState(state);
    EXPECT_EQ(Draw(g, 4), next);
}

TEST(RandomGenerator, IntRangeStaysInsideAndCoversEveryValue) {
    RandomGenerator g(99);
    std::array<int, 5> seen{};
    for (int i = 0; i < 500; ++i) {
        const int v = g.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[static_cast<size_t>(v + 2)];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 0);
    }
}

TEST(RandomGenerator, IntRangeEdges) {
    RandomGenerator g(5);
    EXPECT_EQ(g.Range(4, 4), 4);
    EXPECT_EQ(g.Range(4, 1), 4);
    EXPECT_EQ(g.Range(7, 8), 7);
    for (int i = 0; i < 50; ++i) {
        const int v = g.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(RandomGenerator, FloatRangeIsInclusive) {
    RandomGenerator g(3);
    for (int i = 0; i < 500; ++i) {
        const float v = g.Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        const float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(g.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomGenerator, GeometricSamples) {
    RandomGenerator g(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(glm::length(g.InsideUnitSphere()), 1.0f + 1e-6f);
        EXPECT_LE(glm::length(g.InsideUnitCircle()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(g.OnUnitSphere()), 1.0f, 1e-5f);
    }
}

}  // namespace
