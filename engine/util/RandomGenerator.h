#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Deterministic pseudo-random numbers (xorshift128): the same seed gives the same sequence on every
// platform and build. Not for cryptography (see engine/crypto for secure random bytes).
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }

    // Restarts the sequence for `seed`.
    void InitState(uint32_t seed);

    // The next raw 32-bit value.
    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform integer in [min, maxExclusive); min itself when maxExclusive <= min. Unbiased.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform point inside (or on) the unit sphere / circle.
    glm::vec3 InsideUnitSphere();
    glm::vec2 InsideUnitCircle();
    // Uniform point on the unit sphere's surface (length 1).
    glm::vec3 OnUnitSphere();

    struct State {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        bool operator==(const State&) const = default;
    };
    State GetState() const { return state_; }
    void SetState(const State& state) { state_ = state; }

private:
    State state_;
};

}  // namespace Engine
