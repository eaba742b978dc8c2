/*
 * Wraps a getter, a setter, an end value and a duration in a ValueTween and adds it to the current
 * runtime's TweenManager. Float, int, vector and colour tweens go through Start, while the two
 * rotation shortcuts build their quaternion tween themselves. The shortcuts then bind the returned
 * handle to the animated object, and that binding is the key Kill and IsTweening look up later. No
 * state is kept here: the manager is fetched on each call, so a current runtime must exist first.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

// Callers name T explicitly, because a lambda cannot deduce std::function<T()>. The getter is only
// stored here; ValueTween calls it in Startup, so the start value is what the property holds when
// the tween starts, not when it is created.
template <class T>
TweenHandle Start(std::function<T()> getter, std::function<void(T)> setter, T end, float durationSec) {
    return Tweens::Manager().Add(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, durationSec));
}

}  // namespace

TweenManager& Tweens::Manager() {
    return Runtime::Current().GetService<TweenManager>();
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float durationSec) {
    return Start<float>(std::move(getter), std::move(setter), end, durationSec);
}

TweenHandle Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end,
                       float durationSec) {
    // Each update passes a rounded whole number to the setter: going from 0 to 5, position 0.5
    // gives 2.5, which becomes 3.
    return Start<int>(std::move(getter), std::move(setter), end, durationSec);
}

TweenHandle Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                       glm::vec2 end, float durationSec) {
    return Start<glm::vec2>(std::move(getter), std::move(setter), end, durationSec);
}

TweenHandle Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 end, float durationSec) {
    return Start<glm::vec3>(std::move(getter), std::move(setter), end, durationSec);
}

TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float durationSec) {
    return Start<Color>(std::move(getter), std::move(setter), end, durationSec);
}

// The shortcuts capture the component by pointer: the tween is bound to it and is dropped before any
// update once it is destroyed.

TweenHandle Tweens::ScaleTo(Transform& transform, glm::vec3 end, float durationSec) {
    Transform* t = &transform;
    // The cast in SetTarget fixes the key to the address of the Object part, which can differ from
    // the address of the full object. Kill and IsTweening compare that same address.
    return Start<glm::vec3>([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end,
                            durationSec)
        .SetTarget(static_cast<const Object*>(t));
}

TweenHandle Tweens::ScaleTo(Transform& transform, float end, float durationSec) {
    // One number fills all three axes, so 1.5 means (1.5, 1.5, 1.5). Each axis still starts from
    // its own current scale, so an uneven scale evens out along the way.
    return ScaleTo(transform, glm::vec3(end), durationSec);
}

TweenHandle Tweens::MoveTo(Transform& transform, glm::vec3 endWorld, float durationSec) {
    Transform* t = &transform;
    return Start<glm::vec3>([t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, endWorld,
                            durationSec)
        .SetTarget(static_cast<const Object*>(t));
}

TweenHandle Tweens::LocalMoveTo(Transform& transform, glm::vec3 endLocal, float durationSec) {
    Transform* t = &transform;
    return Start<glm::vec3>([t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); },
                            endLocal, durationSec)
        .SetTarget(static_cast<const Object*>(t));
}

TweenHandle Tweens::RotateTo(Transform& transform, glm::vec3 endEulerDegrees, float durationSec) {
    Transform* t = &transform;
    // Converting the angles to one quaternion drops whole turns: 370 degrees about an axis ends as
    // 10. From 0 to 270 the tween turns 90 degrees backwards, because TweenLerp negates the target
    // when the dot product is negative.
    auto tween = std::make_shared<ValueTween<glm::quat>>(
        [t] { return t->rotation(); }, [t](glm::quat q) { t->SetRotation(q); },
        Transform::EulerToQuat(endEulerDegrees), durationSec);
    return Manager().Add(tween).SetTarget(static_cast<const Object*>(t));
}

TweenHandle Tweens::LocalRotateTo(Transform& transform, glm::vec3 endEulerDegrees, float durationSec) {
    Transform* t = &transform;
    auto tween = std::make_shared<ValueTween<glm::quat>>(
        [t] { return t->localRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); },
        Transform::EulerToQuat(endEulerDegrees), durationSec);
    return Manager().Add(tween).SetTarget(static_cast<const Object*>(t));
}

TweenHandle Tweens::ColorTo(UI::Graphic& graphic, Color end, float durationSec) {
    UI::Graphic* g = &graphic;
    return Start<Color>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, durationSec)
        .SetTarget(static_cast<const Object*>(g));
}

TweenHandle Tweens::FadeTo(UI::Graphic& graphic, float endAlpha, float durationSec) {
    UI::Graphic* g = &graphic;
    // The setter reads the colour again on each update and replaces only alpha, so a change to
    // red, green or blue during the fade survives. A ColorTo on the same graphic writes alpha too,
    // and whichever applies last wins.
    return Start<float>([g] { return g->color().a; },
                        [g](float a) {
                            Color c = g->color();
                            c.a = a;
                            g->SetColor(c);
                        },
                        endAlpha, durationSec)
        .SetTarget(static_cast<const Object*>(g));
}

TweenHandle Tweens::FadeTo(UI::CanvasGroup& group, float endAlpha, float durationSec) {
    UI::CanvasGroup* g = &group;
    // SetAlpha clamps, so an overshooting ease that reaches 1.1 is stored as 1.
    return Start<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, durationSec)
        .SetTarget(static_cast<const Object*>(g));
}

TweenHandle Tweens::FillAmountTo(UI::Image& image, float end, float durationSec) {
    UI::Image* i = &image;
    return Start<float>([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end,
                        durationSec)
        .SetTarget(static_cast<const Object*>(i));
}

int Tweens::Kill(const void* target, bool complete) {
    return Manager().Kill(target, complete);
}

// A Transform* argument picks this overload, as C++ prefers a base pointer to void*, provided the
// caller sees the full class and not just a forward declaration.
int Tweens::Kill(const Object* target, bool complete) {
    return Manager().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}

bool Tweens::IsTweening(const void* target) {
    return Manager().IsTweening(target);
}

bool Tweens::IsTweening(const Object* target) {
    return Manager().IsTweening(target);
}

}  // namespace Engine
