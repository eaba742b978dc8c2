/*
 * Answers time queries from the current runtime, looked up anew on each call, and checks values
 * before the setters store them. Without a current runtime the lookup throws. The state holds
 * doubles and the float getters narrow them, so code that needs precision over long runs reads the
 * AsDouble forms. Real time since start-up comes from the clock, not from the stored state.
 */
#include "engine/core/Time.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
TimeState& State() {
    return Runtime::Current().TimeData();
}
constexpr double kMaxTimeScale = 100.0;

// The double nearest to the float's shortest decimal form: 0.02f is stored as 0.02, so a value set
// through the float API behaves exactly like the same default.
double Widen(float value) {
    // A plain conversion of 0.02f would give 0.01999999955; written as "0.02" and read back, it
    // becomes the double 0.02. The buffer holds the shortest form of any float.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}

float Time::TimeSinceStart() {
    return static_cast<float>(TimeAsDouble());
}

double Time::TimeAsDouble() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}

float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}

double Time::UnscaledTimeAsDouble() {
    return State().unscaledTime;
}

float Time::RealtimeSinceStartup() {
    return static_cast<float>(RealtimeSinceStartupAsDouble());
}

double Time::RealtimeSinceStartupAsDouble() {
    return Runtime::Current().RealtimeSinceStartup();
}

float Time::TimeScale() {
    return static_cast<float>(State().timeScale);
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || scale > kMaxTimeScale) {
        Log::Error("Time.timeScale is out of range. Needs to be between 0 and 100 (got " + std::to_string(scale) +
                   ").");
        return;
    }
    State().timeScale = Widen(scale);
}

float Time::FixedDeltaTime() {
    return static_cast<float>(State().fixedDeltaTime);
}

void Time::SetFixedDeltaTime(float sec) {
    if (std::isnan(sec)) {
        Log::Error("Time.fixedDeltaTime cannot be NaN.");
        return;
    }
    State().fixedDeltaTime = Widen(sec);
}

float Time::FixedTime() {
    return static_cast<float>(State().fixedTime);
}

float Time::FixedUnscaledDeltaTime() {
    const TimeState& t = State();
    // Real time covered by one fixed step: 0.02 s at scale 0.5 takes 0.04 s. Scale 0 would divide
    // by zero and gives 0.
    return t.timeScale > 0.0 ? static_cast<float>(t.fixedDeltaTime / t.timeScale) : 0.0f;
}

float Time::MaximumDeltaTime() {
    return static_cast<float>(State().maximumDeltaTime);
}

void Time::SetMaximumDeltaTime(float sec) {
    // The negated comparison refuses NaN as well.
    if (!(sec > 0.0f)) {
        Log::Error("Time.maximumDeltaTime must be greater than 0.");
        return;
    }
    State().maximumDeltaTime = Widen(sec);
}

int Time::FrameCount() {
    return static_cast<int>(State().frameCount);
}

bool Time::InFixedTimeStep() {
    return State().inFixedStep;
}

}  // namespace Engine
