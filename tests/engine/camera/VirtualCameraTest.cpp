/*
 * Drives cameras by hand, one UpdateCameraState call at a time, and compares the resulting state
 * with poses worked out from the targets. The cases go from a plain offset camera through one
 * without targets to an orbiting camera and a target group. No frame is stepped: positions are set
 * first, then the camera is updated, then the state is read.
 */
#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/util/MathUtil.h"

namespace Engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class VirtualCameraTest : public ::testing::Test {
protected:
    Runtime runtime;
    Transform& target = GameObject::Create("Target")->transform();
};

TEST_F(VirtualCameraTest, FollowsWithTheOffsetTurnedByTheTargetsHeadingAndLooksAtItsTarget) {
    VirtualCamera* camera = GameObject::Create("Cam")->AddComponent<VirtualCamera>();
    camera->followOffset = {0, 2, -5};
    camera->follow = &target;
    camera->lookAt = &target;
    target.SetPosition({1, 0, 1});
    // A yaw of 90 turns the offset (0, 2, -5) into (-5, 2, 0), which added to (1, 0, 1) gives (-4,
    // 2, 1). Were the pitch of 30 applied too, the height would no longer be 2.
    target.SetRotation(MathUtil::Euler(30, 90, 0));  // facing +x, pitched: only the heading counts
    camera->UpdateCameraState();
    ExpectNear(camera->State().position, {-4, 2, 1});
    // From (-4, 2, 1) to the target at (1, 0, 1) is (5, -2, 0).
    ExpectNear(camera->State().rotation * MathUtil::kForward, glm::normalize(glm::vec3(5, -2, 0)));
    // The update also moves the camera's own transform, not just the state.
    ExpectNear(camera->transform().position(), {-4, 2, 1});
    EXPECT_EQ(camera->State().fieldOfView, 60.0f);
}

TEST_F(VirtualCameraTest, WithoutTargetsItShowsItsOwnPose) {
    VirtualCamera* camera = GameObject::Create("Cam")->AddComponent<VirtualCamera>();
    camera->transform().SetPosition({3, 4, 5});
    camera->transform().SetRotation(MathUtil::Euler(0, 45, 0));
    camera->lens.fieldOfView = 35.0f;
    camera->UpdateCameraState();
    ExpectNear(camera->State().position, {3, 4, 5});
    EXPECT_NEAR(MathUtil::Angle(camera->State().rotation, MathUtil::Euler(0, 45, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(camera->State().fieldOfView, 35.0f);
}

struct OrbitCase {
    float xAxis;
    float yAxis;
    glm::vec3 offset;
};

TEST_F(VirtualCameraTest, FreeLookOrbitsByItsAxisValues) {
    FreeLookCamera* camera = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
    camera->follow = &target;
    target.SetPosition({0, 1, 0});
    // Offsets are relative to the target at height 1. The fourth row blends its neighbours evenly:
    // height (0.4 + 2.5) / 2 = 1.45, depth (-1.3 - 3) / 2 = -2.15.
    const std::vector<OrbitCase> cases = {
        {0, 1, {0, 4.5f, -1.75f}},       // top orbit, behind
        {0, 0.5f, {0, 2.5f, -3}},        // middle
        {0, 0, {0, 0.4f, -1.3f}},        // bottom
        {0, 0.25f, {0, 1.45f, -2.15f}},  // half way between bottom and middle
        {90, 0.5f, {-3, 2.5f, 0}},       // a quarter turn round
        {0, 7, {0, 4.5f, -1.75f}},       // held at the top
    };
    for (const OrbitCase& c : cases) {
        // Names the failing row, since the checks share one line.
        SCOPED_TRACE(std::to_string(c.xAxis) + ", " + std::to_string(c.yAxis));
        camera->xAxisValue = c.xAxis;
        camera->yAxisValue = c.yAxis;
        camera->UpdateCameraState();
        ExpectNear(camera->State().position, glm::vec3(0, 1, 0) + c.offset);
    }
}

TEST_F(VirtualCameraTest, ATargetGroupStandsForItsCentre) {
    TargetGroup* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    Transform& other = GameObject::Create("Other")->transform();
    target.SetPosition({0, 0, 10});
    other.SetPosition({4, 0, 10});
    group->AddMember(&target, 1, 0);
    group->AddMember(&other, 1, 0);
    VirtualCamera* camera = GameObject::Create("Cam")->AddComponent<VirtualCamera>();
    // Aiming at the group's transform must use the members' centre, (0 + 4) / 2 = 2 in x, and not
    // the place where the group object itself stands. Nothing is followed, so the camera looks
    // from the origin.
    camera->lookAt = &group->transform();
    camera->UpdateCameraState();
    ExpectNear(camera->State().rotation * MathUtil::kForward, glm::normalize(glm::vec3(2, 0, 10)));
}

}  // namespace
}  // namespace Engine
