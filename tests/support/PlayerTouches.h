#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"

namespace TestSupport {

// A player's finger on the virtual clock: touch down, drag until an aim transform points at a world point,
// release; and taps on interface buttons through the event system. Every step advances the runtime by
// frames, never by sleeping.
class PlayerTouches {
public:
    explicit PlayerTouches(Engine::Runtime& runtime) : runtime_(runtime) {}

    // The finger lands (the screen's centre unless given) and stays for one frame.
    void TouchDown() { TouchDown(Centre()); }
    void TouchDown(glm::vec2 at) {
        pointer_ = at;
        Engine::Input::PressPointer(pointer_);
        runtime_.Step();
    }

    // Drags the held finger a few pixels per frame, the way a player corrects the aim, until the forward
    // axis of `aim` points at `worldPoint` within `toleranceDeg` (yaw and pitch). False when `maxSec` of
    // game time pass first.
    bool DragToAim(const Engine::Transform& aim, glm::vec3 worldPoint, float toleranceDeg = 0.3f,
                   double maxSec = 6.0) {
        const int frames = static_cast<int>(maxSec / runtime_.FrameSec());
        for (int i = 0; i < frames; ++i) {
            const glm::vec2 error = AimError(aim, worldPoint);
            if (std::fabs(error.x) <= toleranceDeg && std::fabs(error.y) <= toleranceDeg)
                return true;
            // About 1.5 degrees per pixel on the shipped aim; half of that keeps the smoothing from overshooting.
            const glm::vec2 step{std::clamp(error.x * kPixelsPerDegree, -kMaxStepPx, kMaxStepPx),
                                 std::clamp(error.y * kPixelsPerDegree, -kMaxStepPx, kMaxStepPx)};
            pointer_ += step;
            Engine::Input::MovePointer(pointer_);
            runtime_.Step();
        }
        const glm::vec2 error = AimError(aim, worldPoint);
        return std::fabs(error.x) <= toleranceDeg && std::fabs(error.y) <= toleranceDeg;
    }

    // Holds still for `sec` of game time.
    void Hold(double sec) { runtime_.StepSeconds(sec); }

    // The finger lifts; one frame runs.
    void Release() {
        Engine::Input::ReleasePointer();
        runtime_.Step();
    }

    // A tap on an interface button, as the event system delivers a touch; one frame runs after it.
    bool Tap(Engine::GameObject& button) {
        const bool clicked = Engine::UI::EventSystem::Current().Click(button) == Engine::UI::ClickResult::Clicked;
        runtime_.Step();
        return clicked;
    }

    // Yaw (x) and pitch (y) in degrees from the forward axis of `aim` to the direction of `worldPoint`.
    static glm::vec2 AimError(const Engine::Transform& aim, glm::vec3 worldPoint) {
        const glm::vec3 forward = aim.forward();
        const glm::vec3 wanted = glm::normalize(worldPoint - aim.position());
        float yaw = Degrees(std::atan2(wanted.x, wanted.z) - std::atan2(forward.x, forward.z));
        while (yaw > 180.0f)
            yaw -= 360.0f;
        while (yaw < -180.0f)
            yaw += 360.0f;
        const float pitch = Degrees(std::asin(std::clamp(wanted.y, -1.0f, 1.0f)) -
                                    std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
        return {yaw, pitch};
    }

    static glm::vec2 Centre() {
        return {static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f};
    }

private:
    static constexpr float kPixelsPerDegree = 0.35f;
    static constexpr float kMaxStepPx = 6.0f;

    static float Degrees(float radians) { return radians * 57.29578f; }

    Engine::Runtime& runtime_;
    glm::vec2 pointer_{0.0f};
};

}  // namespace TestSupport
