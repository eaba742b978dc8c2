#include "engine/util/RandomGenerator.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {

void RandomGenerator::InitState(uint32_t seed) {
    // Spread the seed over the four words (never all zero, which xorshift could not leave).
    state_.x = seed;
    state_.y = state_.x * 1812433253u + 1u;
    state_.z = state_.y * 1812433253u + 1u;
    state_.w = state_.z * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt() {
    const uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

float RandomGenerator::Value() {
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    constexpr uint64_t kValues = uint64_t{1} << 32;
    // Reject the top values that would make some results more likely than others.
    const uint64_t bound = kValues - (kValues % span);
    uint64_t r = NextUInt();
    while (r >= bound) {
        r = NextUInt();
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 RandomGenerator::OnUnitSphere() {
    // Uniform height and longitude give a uniform surface point.
    const float z = Range(-1.0f, 1.0f);
    const float longitude = Range(0.0f, 6.28318530717958647692f);
    const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return glm::normalize(glm::vec3(r * std::cos(longitude), r * std::sin(longitude), z));
}

}  // namespace Engine
