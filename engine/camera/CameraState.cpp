/*
 * Mixes two camera states part by part, passing the weight on unclamped: at 0.25, a field of view
 * from 60 to 40 becomes 55.
 */
#include "engine/camera/CameraState.h"

#include "engine/util/MathUtil.h"

namespace Engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float weight) {
    CameraState state;
    state.position = MathUtil::LerpUnclamped(from.position, to.position, weight);
    state.rotation = MathUtil::Slerp(from.rotation, to.rotation, weight);
    state.fieldOfView = MathUtil::LerpUnclamped(from.fieldOfView, to.fieldOfView, weight);
    return state;
}

}  // namespace Engine
