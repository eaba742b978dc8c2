/*
 * Lets the base camera work out the followed position, then overwrites its y with m_YPosition,
 * which the field table lists next to the fields inherited from the base camera.
 */
#include "game/combat/player/CustomLockCameraY.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<CustomLockCameraY>(), true);
}

void CustomLockCameraY::DescribeFields(Engine::FieldTableBuilder<CustomLockCameraY>& t) {
    VirtualCamera::DescribeFields(t.Base<VirtualCamera>());
    t.Field("m_YPosition", &CustomLockCameraY::m_YPosition);
}

glm::vec3 CustomLockCameraY::FollowPosition(const Engine::Transform& target) const {
    glm::vec3 position = VirtualCamera::FollowPosition(target);
    position.y = m_YPosition;
    return position;
}
