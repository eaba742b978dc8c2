/*
 * Plays a popup's opening or closing as one scale tween whose two endings, completion and kill,
 * meet in a single finish step.
 */
#include "game/screens/framework/animations/ScaleAnimation.h"

#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velden::Animations {

void ScaleAnimation::DescribeFields(Engine::FieldTableBuilder<ScaleAnimation>& t) {
    t.Field("open", &ScaleAnimation::open);
    t.Field("useTimeScale", &ScaleAnimation::useTimeScale);
    t.Field("duration", &ScaleAnimation::duration);
    t.Field("easeMode", &ScaleAnimation::easeMode);
}

void ScaleAnimation::Play(Engine::Transform& contentRoot, std::function<void()> onComplete) {
    // Copied to a local so the callbacks do not capture this object, which may change or be freed
    // while the tween runs.
    const bool opening = open;
    const float endScale = opening ? 1.0f : 0.0f;
    Engine::Handle<Engine::Transform> target(&contentRoot);

    // Completion runs once, whether the tween finished or was cut short by a kill.
    auto finished = std::make_shared<bool>(false);
    // The tween holds copies of this lambda, so the flag is shared by pointer. If the content is
    // destroyed first, onComplete is not called; when closing, the content is deactivated before
    // onComplete runs.
    auto finish = [finished, target, opening, onComplete = std::move(onComplete)] {
        if (*finished) {
            return;
        }
        *finished = true;
        Engine::Transform* transform = target.Get();
        if (transform == nullptr) {
            return;
        }
        if (!opening) {
            transform->gameObject().SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    };
    // A kill after normal completion finds the flag set and does nothing. A kill halfway through
    // closing sets scale 0, then finishes as usual.
    auto killedEarly = [finished, target, endScale, finish] {
        if (*finished) {
            return;
        }
        if (Engine::Transform* transform = target.Get()) {
            transform->SetLocalScale(glm::vec3(endScale));
        }
        finish();
    };

    if (opening) {
        contentRoot.gameObject().SetActive(true);
        contentRoot.SetLocalScale(glm::vec3(0.0f));
    } else {
        contentRoot.SetLocalScale(glm::vec3(1.0f));
    }
    // SetUpdate takes true for unscaled time, so the field is negated.
    Engine::Tweens::ScaleTo(contentRoot, endScale, duration)
        .SetEase(easeMode)
        .SetUpdate(!useTimeScale)
        .OnComplete(finish)
        .OnKill(killedEarly);
}

}  // namespace Velden::Animations
