#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "engine/util/Color.h"

namespace Engine {

// Interpolation of the tweenable value kinds. `position` may leave [0, 1] (Back and Elastic curves
// overshoot); the end points are exact.
inline float TweenLerp(float from, float to, float position) {
    if (position == 1.0f) {
        return to;
    }
    return from + (to - from) * position;
}

// Integers round to the nearest whole value (halves away from zero).
inline int TweenLerp(int from, int to, float position) {
    if (position == 1.0f) {
        return to;
    }
    const double value = from + (static_cast<double>(to) - from) * position;
    return static_cast<int>(std::lround(value));
}

template <int N>
glm::vec<N, float, glm::defaultp> TweenLerp(const glm::vec<N, float, glm::defaultp>& from,
                                            const glm::vec<N, float, glm::defaultp>& to, float position) {
    if (position == 1.0f) {
        return to;
    }
    return from + (to - from) * position;
}

inline Color TweenLerp(const Color& from, const Color& to, float position) {
    if (position == 1.0f) {
        return to;
    }
    return Color::LerpUnclamped(from, to, position);
}

// Rotations take the shorter way round.
inline glm::quat TweenLerp(const glm::quat& from, const glm::quat& to, float position) {
    if (position == 1.0f) {
        return to;
    }
    if (position == 0.0f) {
        return from;
    }
    glm::quat target = to;
    if (glm::dot(from, to) < 0.0f) {
        target = -to;
    }
    return glm::normalize(glm::slerp(from, target, position));
}

// A tween of one property reached through a getter and a setter (float, int, vec2/3/4, colour, quat).
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float durationSec)
        : Tween(durationSec), setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)) {}

    // The value read when the tween started (meaningful once IsPlaying() has been true).
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override { start_ = getter_ ? getter_() : T{}; }
    void Apply(float position) override {
        if (setter_) {
            setter_(TweenLerp(start_, end_, position));
        }
    }

private:
    // The setter and the two values are what every update uses; the getter only the start.
    Setter setter_;
    T start_{};
    T end_;
    Getter getter_;
};

}  // namespace Engine
