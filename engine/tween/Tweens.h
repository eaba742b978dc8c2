#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Color.h"

namespace Engine {

class Object;
class Transform;

namespace UI {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace UI

// The tween engine's front door over the current runtime's TweenManager (updated in the frame's Tweens
// phase). Each call starts a tween and returns its handle for chaining:
//
//   Tweens::ScaleTo(content, 1.0f, 0.12f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(done);
//
// The shortcuts bind the tween to the object they animate (the transform, the graphic, the group), so
// Kill(&transform) and IsTweening(&transform) find it and it dies with that object. Tweens over a getter and
// a setter have no target until SetTarget. The default ease is OutQuad.
class Tweens {
public:
    static TweenManager& Manager();

    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float durationSec);
    static TweenHandle To(std::function<int()> getter, std::function<void(int)> setter, int end,
                          float durationSec);
    static TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                          glm::vec2 end, float durationSec);
    static TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                          glm::vec3 end, float durationSec);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float durationSec);

    static TweenHandle ScaleTo(Transform& transform, glm::vec3 end, float durationSec);
    // Uniform scale.
    static TweenHandle ScaleTo(Transform& transform, float end, float durationSec);
    static TweenHandle MoveTo(Transform& transform, glm::vec3 endWorld, float durationSec);
    static TweenHandle LocalMoveTo(Transform& transform, glm::vec3 endLocal, float durationSec);
    // To Euler degrees (world / local), the shorter way round.
    static TweenHandle RotateTo(Transform& transform, glm::vec3 endEulerDegrees, float durationSec);
    static TweenHandle LocalRotateTo(Transform& transform, glm::vec3 endEulerDegrees, float durationSec);

    static TweenHandle ColorTo(UI::Graphic& graphic, Color end, float durationSec);
    // The graphic's alpha only.
    static TweenHandle FadeTo(UI::Graphic& graphic, float endAlpha, float durationSec);
    static TweenHandle FadeTo(UI::CanvasGroup& group, float endAlpha, float durationSec);
    static TweenHandle FillAmountTo(UI::Image& image, float end, float durationSec);

    static int Kill(const void* target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static bool IsTweening(const Object* target);
};

}  // namespace Engine
