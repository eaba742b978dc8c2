/*
 * Places a virtual camera on an orbit around its follow target: the y axis value picks height and
 * radius from three rigs, and the x axis value turns that offset around the target.
 */
#include "engine/camera/FreeLookCamera.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/util/MathUtil.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<FreeLookCamera>(), true);
}  // namespace

void FreeLookOrbit::DescribeFields(FieldTableBuilder<FreeLookOrbit>& t) {
    t.Field("height", &FreeLookOrbit::height);
    t.Field("radius", &FreeLookOrbit::radius);
}

void FreeLookCamera::DescribeFields(FieldTableBuilder<FreeLookCamera>& t) {
    // The base class's fields go into the same table; without this call they would be missing from
    // it.
    VirtualCamera::DescribeFields(t.Base<VirtualCamera>());
    t.Field("xAxisValue", &FreeLookCamera::xAxisValue);
    t.Field("yAxisValue", &FreeLookCamera::yAxisValue);
    t.Field("topRig", &FreeLookCamera::topRig);
    t.Field("middleRig", &FreeLookCamera::middleRig);
    t.Field("bottomRig", &FreeLookCamera::bottomRig);
}

FreeLookOrbit FreeLookCamera::OrbitAt(float yValue) const {
    const float y = std::clamp(yValue, 0.0f, 1.0f);
    // Each half of the range blends its own pair of rigs. With the default rigs, 0.25 lies halfway
    // from bottom to middle: height 1.45, radius 2.15. At exactly 0.5 the upper pair gives the
    // middle rig.
    const FreeLookOrbit& low = y < 0.5f ? bottomRig : middleRig;
    const FreeLookOrbit& high = y < 0.5f ? middleRig : topRig;
    const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    return {MathUtil::LerpUnclamped(low.height, high.height, t),
            MathUtil::LerpUnclamped(low.radius, high.radius, t)};
}

glm::vec3 FreeLookCamera::FollowPosition(const Transform& target) const {
    const FreeLookOrbit orbit = OrbitAt(yAxisValue);
    const glm::vec3 offset =
        MathUtil::AngleAxis(xAxisValue, MathUtil::kUp) * glm::vec3(0.0f, orbit.height, -orbit.radius);
    return TargetPoint(target) + offset;
}

}  // namespace Engine
