#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/util/RandomGenerator.h"

namespace Engine {

// Engine-wide random numbers, as game code reads them: a static facade over the current runtime's
// generator, seeded from RuntimeOptions.seed when the runtime first uses it, so a run is repeatable for
// a seed. Without a runtime a process-wide generator (seed 0) serves. Main thread only.
class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();
    static glm::vec2 InsideUnitCircle();

    static RandomGenerator::State GetState();
    static void SetState(const RandomGenerator::State& state);

    // The generator in use (the current runtime's, else the process-wide one).
    static RandomGenerator& Generator();
};

}  // namespace Engine
