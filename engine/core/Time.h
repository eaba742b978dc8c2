#pragma once

#include <cstdint>

namespace Engine {

// Static facade over the current runtime's TimeState, as game code reads it.
class Time {
public:
    // Scaled frame delta; fixedDeltaTime while a fixed step runs.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled game time since start-up; the fixed step's time while a fixed step runs.
    static float TimeSinceStart();
    static double TimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    // Real (clock) seconds since the runtime was made; moves during a frame in real-time mode.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();

    static float TimeScale();
    // Accepts 0..100; other values (negative, NaN, huge) are refused with an error log.
    static void SetTimeScale(float scale);

    static float FixedDeltaTime();
    // Values <= 0 stop the fixed steps; NaN is refused with an error log.
    static void SetFixedDeltaTime(float sec);
    static float FixedTime();
    static float FixedUnscaledDeltaTime();

    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float sec);

    // Frames started so far (1 during the first frame).
    static int FrameCount();
    static bool InFixedTimeStep();
};

}  // namespace Engine
