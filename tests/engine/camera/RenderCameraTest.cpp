/*
 * Checks the projection between world, screen and viewport coordinates of a RenderCamera, the rays
 * cast from screen points, and the static list of enabled cameras from which Main is picked.
 * Screen points carry pixels in x and y, counted from the bottom left, and the depth ahead of the
 * camera in z, which is what lets ScreenToWorldPoint undo WorldToScreenPoint. Expected values come
 * from simple geometry or from projecting there and back.
 */
#include "engine/camera/RenderCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Compares component by component, so a failure shows which axis is off; the tolerance applies to
// each axis and not to the distance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RenderCameraTest : public ::testing::Test {
protected:
    RenderCamera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<RenderCamera>();
    }

    Runtime runtime_;
};

TEST_F(RenderCameraTest, DefaultsMatchAPhoneInPortrait) {
    RenderCamera* camera = MakeCamera("Camera");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    // Width over height, so a portrait screen gives a value below 1, here 0.5625.
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // The centre of the view, 10 units ahead.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
}

// The z of "screen" is a depth in world units, not pixels.
struct KnownPoint {
    glm::vec3 world;
    glm::vec3 screen;
};

// A camera at (1, 2, 3) looking along +z with a 90 degree field of view on a square screen: the picture's
// edges lie on the diagonals of each axis, so the expected pixels follow by hand.
TEST_F(RenderCameraTest, ProjectsKnownPoints) {
    RenderCamera::SetScreenSize(1000, 1000);
    RenderCamera* camera = MakeCamera("Camera");
    // Half of 90 degrees has a tangent of 1, so at depth d the picture reaches d units from the
    // centre. The point (-4, -3, 13) lies 5 left, 5 down and 10 ahead: half of the way, or 500 -
    // 250 = 250 pixels on both axes.
    camera->fieldOfView = 90.0f;
    camera->transform().SetPosition({1, 2, 3});
    const std::vector<KnownPoint> cases = {
        {{1, 2, 13}, {500, 500, 10}},       // straight ahead
        {{11, 2, 13}, {1000, 500, 10}},     // right edge
        {{1, 12, 13}, {500, 1000, 10}},     // top edge
        {{-4, -3, 13}, {250, 250, 10}},     // half way to the bottom-left corner
        {{1, 2, 3.5f}, {500, 500, 0.5f}},   // close in front
        {{6, 2, 8}, {1000, 500, 5}},        // right edge nearer
    };
    for (const auto& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        // Viewport coordinates are the pixels divided by the screen size, so they run from 0 to 1
        // across the picture; depth is unchanged.
        ExpectNear(camera->WorldToViewportPoint(c.world), {c.screen.x / 1000, c.screen.y / 1000, c.screen.z});
    }
    // Behind the camera: negative depth, mirrored through the centre.
    const glm::vec3 behind = camera->WorldToScreenPoint({11, 2, -7});
    EXPECT_NEAR(behind.z, -10.0f, 1e-3f);
    EXPECT_LT(behind.x, 500.0f);
}

TEST_F(RenderCameraTest, TurnedCameraLooksAlongItsForward) {
    RenderCamera* camera = MakeCamera("Camera");
    Transform& t = camera->transform();
    t.SetPosition({5, 1, -2});
    t.SetEulerAngles({20, 90, 0});
    // A point on the forward axis must fall on the screen centre however the camera is turned. The
    // steps along right and up then catch a mirrored axis.
    const glm::vec3 ahead = t.position() + t.forward() * 8.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {540, 960, 8});
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.right()).x, 540.0f);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.up()).y, 960.0f);
}

TEST_F(RenderCameraTest, ScreenAndWorldRoundTrip) {
    RenderCamera* camera = MakeCamera("Camera");
    camera->fieldOfView = 47.0f;
    camera->transform().SetPosition({-3, 4, 12});
    camera->transform().SetEulerAngles({-15, 200, 10});
    // Covers two opposite corners, the centre and depths from 1 to 900. The looser tolerance below
    // leaves room for float rounding at the far end.
    const std::vector<glm::vec3> screens = {{0, 0, 1}, {1080, 1920, 50}, {100, 1700, 3.3f}, {540, 960, 900}};
    for (const auto& screen : screens) {
        const glm::vec3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-2f);
    }
}

TEST_F(RenderCameraTest, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
    RenderCamera* camera = MakeCamera("Camera");
    camera->transform().SetPosition({0, 1, 0});
    camera->transform().SetEulerAngles({10, 30, 0});
    const RenderCamera::Ray centre = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.direction, camera->transform().forward(), 1e-4f);
    // The ray starts at the near plane and not at the camera's position; for the centre pixel that
    // is nearClipPlane units along forward.
    ExpectNear(centre.origin, camera->transform().position() + camera->transform().forward() * camera->nearClipPlane,
               1e-4f);

    const glm::vec3 corner{30, 1800, 0};
    const RenderCamera::Ray ray = camera->ScreenPointToRay(corner);
    // A world point 20 deep under the same pixel must lie on the ray, so the direction from the
    // origin to it has to equal the ray's direction. Away from the centre this also catches an
    // origin that was not shifted sideways.
    const glm::vec3 far = camera->ScreenToWorldPoint({corner.x, corner.y, 20});
    const glm::vec3 toFar = glm::normalize(far - ray.origin);
    ExpectNear(toFar, ray.direction, 1e-4f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

TEST_F(RenderCameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(RenderCamera::Main(), nullptr);
    // Enabled before the tagged ones, so it heads AllCameras, but Main has to pass over it for
    // lacking the tag.
    RenderCamera* other = MakeCamera("Other");
    RenderCamera* first = MakeCamera("First", "MainCamera");
    RenderCamera* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(RenderCamera::Main(), first);
    EXPECT_EQ(RenderCamera::AllCameras(), (std::vector<RenderCamera*>{other, first, second}));

    first->SetEnabled(false);
    EXPECT_EQ(RenderCamera::Main(), second);
    first->SetEnabled(true);  // enabled again: now after the second
    EXPECT_EQ(RenderCamera::Main(), second);
    // An inactive object takes its camera out of the list, as disabling the component does.
    second->gameObject().SetActive(false);
    EXPECT_EQ(RenderCamera::Main(), first);
    Destroy(&first->gameObject());
    // Destroy is deferred, so the camera leaves the list once a frame has run.
    runtime_.Step();
    EXPECT_EQ(RenderCamera::Main(), nullptr);
    EXPECT_EQ(RenderCamera::AllCameras(), (std::vector<RenderCamera*>{other}));
}

TEST_F(RenderCameraTest, OutOfRangeSettingsStillProjectFinitely) {
    RenderCamera* camera = MakeCamera("Camera");
    // A near plane at zero, a far plane behind the camera and an angle beyond 180 degrees describe
    // no valid view. These are plain public fields, so the camera has to cope with such values
    // when it projects, and the results must contain no infinity or NaN.
    camera->nearClipPlane = 0.0f;
    camera->farClipPlane = -5.0f;
    camera->fieldOfView = 400.0f;
    const glm::vec3 screen = camera->WorldToScreenPoint({0.3f, -0.2f, 4});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    const RenderCamera::Ray ray = camera->ScreenPointToRay({10, 10, 0});
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.origin.z));
}

}  // namespace
}  // namespace Engine
