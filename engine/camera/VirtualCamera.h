#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees

    static void DescribeFields(FieldTableBuilder<LensSettings>& t);
};

// A view the camera brain can show. It is a candidate while its object is active and the component enabled;
// the brain shows the candidate with the highest priority (the latest activated wins a tie).
//
// Its picture: with a follow target, the position is the target's point plus `followOffset` turned with the
// target's heading (its forward direction on the ground plane); without one, the camera object's own
// position. With a look-at target the camera faces the target's point; without one it keeps its object's
// rotation. A target that carries a TargetGroup stands for the group's centre. The computed pose is written
// to the camera's object, so the object always shows where the view is.
class VirtualCamera : public Behaviour {
    ENGINE_COMPONENT(VirtualCamera)

    int priority = 10;
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    LensSettings lens;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};

    static void DescribeFields(FieldTableBuilder<VirtualCamera>& t);

    // A candidate for the brains: active in the hierarchy and enabled.
    bool IsLive() const { return IsActiveAndEnabled(); }
    // Grows with every activation; 0 before the first one.
    uint64_t ActivationStamp() const { return activationStamp_; }

    // Computes the picture from the targets now (the brain calls it for the cameras it shows).
    void UpdateCameraState();
    // The picture of the last UpdateCameraState.
    const CameraState& State() const { return state_; }

    // The point a target stands for: a TargetGroup's centre, else the transform's position.
    static glm::vec3 TargetPoint(const Transform& target);

protected:
    // Where the camera sits for a follow target.
    virtual glm::vec3 FollowPosition(const Transform& target) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t activationStamp_ = 0;
    CameraState state_;
};

}  // namespace Engine
