/*
 * Works out a camera's pose from its follow and look-at targets, writes it to the camera's own
 * transform and keeps a copy with the lens angle as the state to be read. Enabling enters the
 * camera in the runtime's registry and computes a first state; disabling takes it out again.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/util/MathUtil.h"

namespace Engine {

namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<VirtualCamera>(), true);

constexpr float kMinLookDistance = 1e-5f;

// The yaw-only rotation of a transform: its forward direction laid flat on the ground plane.
glm::quat Heading(const Transform& target) {
    glm::vec3 forward = target.forward();
    forward.y = 0.0f;
    // A target facing straight up or down has no heading, and normalizing the near-zero vector
    // would give garbage; identity leaves the offset in world axes.
    if (glm::length(forward) < 1e-6f) {
        return MathUtil::kIdentity;
    }
    return MathUtil::LookRotation(glm::normalize(forward), MathUtil::kUp);
}

}  // namespace

void LensSettings::DescribeFields(FieldTableBuilder<LensSettings>& t) {
    t.Field("fieldOfView", &LensSettings::fieldOfView);
}

void VirtualCamera::DescribeFields(FieldTableBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority);
    t.Field("follow", &VirtualCamera::follow);
    t.Field("lookAt", &VirtualCamera::lookAt);
    t.Field("lens", &VirtualCamera::lens);
    t.Field("followOffset", &VirtualCamera::followOffset);
}

glm::vec3 VirtualCamera::TargetPoint(const Transform& target) {
    if (const TargetGroup* group = target.GetComponent<TargetGroup>(); group != nullptr) {
        return group->Center();
    }
    return target.position();
}

glm::vec3 VirtualCamera::FollowPosition(const Transform& target) const {
    // Only the yaw turns the offset, so a pitching target does not lift or sink the camera. A
    // target at (5, 0, 0) facing +x turns the offset (0, 0, -10) into (-10, 0, 0), which puts the
    // camera at (-5, 0, 0).
    return TargetPoint(target) + Heading(target) * followOffset;
}

void VirtualCamera::UpdateCameraState() {
    Transform& own = transform();
    glm::vec3 position = own.position();
    glm::quat rotation = own.rotation();
    bool moved = false;
    if (const Transform* target = follow.Get(); target != nullptr) {
        position = FollowPosition(*target);
        moved = true;
    }
    if (const Transform* target = lookAt.Get(); target != nullptr) {
        // Measured from the position just computed, so the follow step has to come first.
        const glm::vec3 toTarget = TargetPoint(*target) - position;
        // At the target's point itself there is no direction to normalize, and the object's
        // present rotation is kept.
        if (glm::length(toTarget) > kMinLookDistance) {
            rotation = MathUtil::LookRotation(glm::normalize(toTarget), MathUtil::kUp);
            moved = true;
        }
    }
    // With no pose computed the transform is left unwritten.
    if (moved) {
        own.SetPositionAndRotation(position, rotation);
    }
    state_.position = position;
    state_.rotation = rotation;
    state_.fieldOfView = lens.fieldOfView;
}

void VirtualCamera::OnEnable() {
    if (Runtime* runtime = OwnerRuntime(); runtime != nullptr) {
        activationStamp_ = runtime->GetService<VirtualCameraRegistry>().Register(*this);
    }
    // Fills the state at once, so State() does not return a default or outdated picture after
    // activation.
    UpdateCameraState();
}

void VirtualCamera::OnDisable() {
    if (Runtime* runtime = OwnerRuntime(); runtime != nullptr) {
        // FindService may give null, in which case there is nothing to leave.
        if (VirtualCameraRegistry* registry = runtime->FindService<VirtualCameraRegistry>();
            registry != nullptr) {
            registry->Unregister(*this);
        }
    }
}

}  // namespace Engine
