#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace Bench {

// A component with a cheap Update, and a host of routines that wait a frame or a short time in a loop.
class Spinner : public Engine::Behaviour {
    ENGINE_COMPONENT(Spinner)
public:
    float angle = 0.0f;
    int ticks = 0;

    Engine::Routine EveryFrame() {
        for (;;) {
            co_await Engine::NextFrame{};
            ++ticks;
        }
    }
    Engine::Routine EveryFewFrames() {
        for (;;) {
            co_await Engine::WaitForSeconds{0.05};
            ++ticks;
        }
    }

    // Public so that the hand-written loops of the floor benchmarks can make the very same call.
    void Update() override { angle += 1.0f; }
};

// The frame loop's standard load: `count` updating components, each hosting one live routine (half waiting
// a frame, half waiting 0.05 s of game time), in the current runtime.
inline void AddFrameLoad(int count) {
    for (int i = 0; i < count; ++i) {
        auto* spinner = Engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
        spinner->StartCoroutine(i % 2 == 0 ? spinner->EveryFrame() : spinner->EveryFewFrames());
    }
}

}  // namespace Bench
