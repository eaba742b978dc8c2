/*
 * Eases the crosshair radius toward its goal each frame and registers the component with its field
 * table.
 */
#include "engine/effects/AimReticle.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/util/MathUtil.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<AimReticle>(), true);
}  // namespace

void AimReticle::DescribeFields(FieldTableBuilder<AimReticle>& t) {
    t.Field("restingRadius", &AimReticle::restingRadius);
    t.Field("targetRadius", &AimReticle::targetRadius);
    t.Field("maxRadius", &AimReticle::maxRadius);
    t.Field("smoothTimeSec", &AimReticle::smoothTimeSec);
    t.Field("currentRadius", &AimReticle::currentRadius);
}

void AimReticle::Update() {
    const float limit = std::max(0.0f, maxRadius);
    // Clamping alone would let NaN through, so a non-finite radius restarts from the goal. With
    // maxRadius 60, a radius widened to 75 starts this step at 60.
    const float radius = std::isfinite(currentRadius) ? std::clamp(currentRadius, 0.0f, limit) : GoalRadius();
    // The velocity carries over between frames, and the floor on the smoothing time keeps it above
    // zero.
    currentRadius =
        MathUtil::SmoothDamp(radius, std::clamp(GoalRadius(), 0.0f, limit), radiusVelocity_,
                             std::max(1e-4f, smoothTimeSec), MathUtil::kInfinity, Time::UnscaledDeltaTime());
}

}  // namespace Engine
