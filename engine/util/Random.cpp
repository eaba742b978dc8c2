/*
 * Forwards each static call to one generator, looked up anew every time: the current runtime's if
 * there is one, otherwise a process-wide one. The two keep separate states, so a seed or state set
 * before a runtime exists does not carry over into it.
 */
#include "engine/util/Random.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// The runtime's generator, made on first use from the runtime's seed.
struct RandomService {
    explicit RandomService(Runtime& runtime)
        : generator(static_cast<uint32_t>(runtime.Options().seed ^ (runtime.Options().seed >> 32))) {}
    RandomGenerator generator;
};

}  // namespace

RandomGenerator& Random::Generator() {
    if (Runtime* runtime = Runtime::CurrentOrNull(); runtime != nullptr) {
        return runtime->GetService<RandomService>().generator;
    }
    static RandomGenerator processWide;
    return processWide;
}

void Random::InitState(uint32_t seed) {
    Generator().InitState(seed);
}

float Random::Value() {
    return Generator().Value();
}

int Random::Range(int min, int maxExclusive) {
    return Generator().Range(min, maxExclusive);
}

float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}

glm::vec3 Random::InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}

glm::vec3 Random::OnUnitSphere() {
    return Generator().OnUnitSphere();
}

glm::vec2 Random::InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

RandomGenerator::State Random::GetState() {
    return Generator().GetState();
}

void Random::SetState(const RandomGenerator::State& state) {
    Generator().SetState(state);
}

}  // namespace Engine
