#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// What a virtual camera (or a blend of two) asks of the render camera.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees

    // Position and field of view linearly, rotation by spherical interpolation; `weight` 0 gives `from`.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float weight);
};

}  // namespace Engine
