#pragma once

#include "engine/util/Color.h"

namespace Engine {
class Transform;
namespace UI {
class Graphic;
class Selectable;
}  // namespace UI
}  // namespace Engine

namespace Velden::Animations {

// How one screen's rewarded-video button pulses: its graphic's colour runs from grey 0.75 to pulseColor and
// a transform (the button or its container) scales from 1 to pulseScale, back and forth without end,
// InOutSine, on unscaled time.
struct PulseStyle {
    Engine::Color pulseColor = Engine::Color::kWhite;
    float pulseScale = 1.2f;
    // The graphic's colour when a running pulse is stopped.
    Engine::Color stoppedColor = Engine::Color::kWhite;
    float halfCycleSec = 0.5f;
};

// The pulse of a button that offers a rewarded video: it pulses while a video can be watched and is not
// interactable otherwise. A pulse is known by the tweens running on its scaled transform.
class RewardedVideoPulse {
public:
    static constexpr Engine::Color kStartColor{0.75f, 0.75f, 0.75f, 1.0f};

    static bool IsPulsing(const Engine::Transform& scaled);
    // Restarts from a clean state: a running pulse is reset (pulse colour, scale 1, its tweens killed), then
    // the graphic turns grey, the scale is set to 1 and both tweens start.
    static void Start(Engine::UI::Graphic& graphic, Engine::Transform& scaled, const PulseStyle& style = {});
    // A running pulse is stopped: the stopped colour, scale 1, both tweens killed. Nothing changes otherwise.
    static void Stop(Engine::UI::Graphic& graphic, Engine::Transform& scaled, const PulseStyle& style = {});
    // The rule of the screens: pulse and interactable exactly while a video can be watched.
    static void Show(bool canWatch, Engine::UI::Selectable& button, Engine::UI::Graphic& graphic,
                     Engine::Transform& scaled, const PulseStyle& style = {});
};

}  // namespace Velden::Animations
