#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/VirtualCamera.h"

// A virtual camera whose followed position keeps a fixed height: after the follow stage the camera's y is
// m_YPosition, wherever the target's height takes the rest of the pose.
class CustomLockCameraY : public Engine::VirtualCamera {
    ENGINE_COMPONENT(CustomLockCameraY)

public:
    float m_YPosition = 10.0f;

    static void DescribeFields(Engine::FieldTableBuilder<CustomLockCameraY>& t);

protected:
    glm::vec3 FollowPosition(const Engine::Transform& target) const override;
};
