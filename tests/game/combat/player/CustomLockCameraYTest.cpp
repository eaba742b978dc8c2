/*
 * Checks that the locked camera follows its target with the offset in x and z while its height
 * comes from m_YPosition.
 */
#include "game/combat/player/CustomLockCameraY.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/game/flow/GameFlowTestFixture.h"

namespace {

class CustomLockCameraYTest : public GameFlowTesting::GameFlowTestFixture {};

TEST_F(CustomLockCameraYTest, TheFollowedPositionKeepsItsHeight) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->transform().SetPosition(glm::vec3(3.0f, 25.0f, 4.0f));
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<CustomLockCameraY>();
    camera->follow = &target->transform();
    camera->followOffset = glm::vec3(0.0f, 2.0f, -5.0f);
    camera->m_YPosition = 7.5f;
    camera->UpdateCameraState();
    // Target plus offset would give a height of 25 + 2 = 27, but the lock wins; z shows the offset
    // still applies, 4 - 5 = -1.
    EXPECT_FLOAT_EQ(camera->State().position.y, 7.5f);
    EXPECT_FLOAT_EQ(camera->State().position.x, 3.0f);
    EXPECT_FLOAT_EQ(camera->State().position.z, -1.0f);
}

}  // namespace
