#pragma once

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// What the crosshair is over (values as the aim code numbers them).
enum class ReticleFocus {
    Enemy = 0,
    Explosion = 1,
    Trap = 2,
    Neutral = 3,
    Ally = 4,
};

template <>
struct EnumTraits<ReticleFocus> {
    static constexpr EnumEntry<ReticleFocus> kEntries[] = {
        {ReticleFocus::Enemy, "Enemy"}, {ReticleFocus::Explosion, "Explosion"},
        {ReticleFocus::Trap, "Trap"},   {ReticleFocus::Neutral, "Neutral"},
        {ReticleFocus::Ally, "Ally"},
    };
};

// The aim crosshair as recorded state. Aiming code widens it by adding to `currentRadius`; every frame the
// radius is held in [0, maxRadius] and eased back by critically damped smoothing (over `smoothTimeSec`, on
// real frame time so slow motion and pause do not freeze it) to its goal: `targetRadius` while a target is
// under the crosshair, else `restingRadius`.
class AimReticle final : public Behaviour {
    ENGINE_COMPONENT(AimReticle)

    float restingRadius = 20.0f;
    float targetRadius = 12.0f;
    float maxRadius = 60.0f;
    float smoothTimeSec = 0.15f;
    float currentRadius = 20.0f;

    static void DescribeFields(FieldTableBuilder<AimReticle>& t);

    // The crosshair control: whether a target is under the crosshair.
    void SetTarget(bool onTarget) { onTarget_ = onTarget; }
    bool HasTarget() const { return onTarget_; }
    ReticleFocus FocusState() const { return focus_; }
    void SetFocusState(ReticleFocus focus) { focus_ = focus; }

    float GoalRadius() const { return onTarget_ ? targetRadius : restingRadius; }

protected:
    void Update() override;

private:
    bool onTarget_ = false;
    ReticleFocus focus_ = ReticleFocus::Neutral;
    float radiusVelocity_ = 0.0f;
};

}  // namespace Engine
