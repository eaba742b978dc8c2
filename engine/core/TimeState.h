#pragma once

#include <cstdint>

namespace Engine {

// The runtime's time values; the frame loop writes them, Time reads them.
struct TimeState {
    double time = 0.0;            // scaled game time at the start of this frame's steps
    double deltaTime = 0.0;       // scaled frame delta
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;       // game time of the last fixed step
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double realtimeSinceStartup = 0.0;
    double fixedAccumulator = 0.0;  // game time not yet covered by fixed steps
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;     // DeltaTime/TimeSinceStart read the fixed values meanwhile
};

}  // namespace Engine
