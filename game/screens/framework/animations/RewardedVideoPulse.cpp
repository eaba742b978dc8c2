/*
 * Runs an endless colour and scale pulse on a video button. Show chooses between Start and Stop,
 * and both ask IsPulsing whether there is an old pulse to clear through Reset. No state is kept
 * here: the tweens on the scaled transform are the only record.
 */
#include "game/screens/framework/animations/RewardedVideoPulse.h"

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Velden::Animations {
namespace {

void Reset(Engine::UI::Graphic& graphic, Engine::Transform& scaled, const Engine::Color& color) {
    graphic.SetColor(color);
    scaled.SetLocalScale(glm::vec3(1.0f));
    Engine::Tweens::Kill(&graphic);
    Engine::Tweens::Kill(&scaled);
}

}  // namespace

bool RewardedVideoPulse::IsPulsing(const Engine::Transform& scaled) {
    return Engine::Tweens::IsTweening(&scaled);
}

void RewardedVideoPulse::Start(Engine::UI::Graphic& graphic, Engine::Transform& scaled,
                               const PulseStyle& style) {
    // Both tweens loop forever, so starting again without this reset would leave the old pair
    // running beside the new one.
    if (IsPulsing(scaled)) {
        Reset(graphic, scaled, style.pulseColor);
    }
    graphic.SetColor(kStartColor);
    scaled.SetLocalScale(glm::vec3(1.0f));
    // Yoyo loops run there and back: at the default half cycle of 0.5 s a full pulse takes 1 s.
    // The count of -1 means no end, so a kill has to stop it.
    Engine::Tweens::ColorTo(graphic, style.pulseColor, style.halfCycleSec)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine)
        .SetUpdate(true);
    Engine::Tweens::ScaleTo(scaled, style.pulseScale, style.halfCycleSec)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine)
        .SetUpdate(true);
}

void RewardedVideoPulse::Stop(Engine::UI::Graphic& graphic, Engine::Transform& scaled,
                              const PulseStyle& style) {
    // Without a running pulse the graphic keeps its current colour.
    if (IsPulsing(scaled)) {
        Reset(graphic, scaled, style.stoppedColor);
    }
}

void RewardedVideoPulse::Show(bool canWatch, Engine::UI::Selectable& button, Engine::UI::Graphic& graphic,
                              Engine::Transform& scaled, const PulseStyle& style) {
    if (canWatch) {
        Start(graphic, scaled, style);
    } else {
        Stop(graphic, scaled, style);
    }
    button.SetInteractable(canWatch);
}

}  // namespace Velden::Animations
