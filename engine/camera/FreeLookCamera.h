#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

// One orbit of a free-look camera: its height above the follow target and its radius around it.
struct FreeLookOrbit {
    float height = 0.0f;
    float radius = 0.0f;

    static void DescribeFields(FieldTableBuilder<FreeLookOrbit>& t);
};

// A virtual camera that orbits its follow target. `xAxisValue` is the angle round the target in degrees
// (0: behind it on the world's -z side, positive turning right); `yAxisValue` (0..1) picks the height between
// the bottom orbit (0), the middle orbit (0.5) and the top orbit (1), blending height and radius between
// them. The look-at target and the lens act as for every virtual camera.
class FreeLookCamera final : public VirtualCamera {
    ENGINE_COMPONENT(FreeLookCamera)

    float xAxisValue = 0.0f;
    float yAxisValue = 0.5f;
    FreeLookOrbit topRig{4.5f, 1.75f};
    FreeLookOrbit middleRig{2.5f, 3.0f};
    FreeLookOrbit bottomRig{0.4f, 1.3f};

    static void DescribeFields(FieldTableBuilder<FreeLookCamera>& t);

    // The orbit at `yAxisValue` (clamped to 0..1).
    FreeLookOrbit OrbitAt(float yValue) const;

protected:
    glm::vec3 FollowPosition(const Transform& target) const override;
};

}  // namespace Engine
