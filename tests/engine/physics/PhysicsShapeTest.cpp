/*
 * Tests the geometry of single shapes directly, without a runtime or physics world. Rays and swept
 * spheres must report distance, contact point and surface normal, while overlap and containment
 * checks are probed just inside and just outside a surface. Boxes are given by half extents and
 * capsules by radius, half the length of their straight part, and axis index. A cast that starts
 * inside a shape reports no hit.
 */
#include "engine/physics/PhysicsShape.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kEps = 1e-4f;

void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// The glm constructor takes w first, so this is the rotation that changes nothing.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// One ray query with its expected result; distance and normal are compared only when hits is true.
struct RayCase {
    const char* name;
    PhysicsShape shape;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool hits;
    float distance;
    glm::vec3 normal;
};

TEST(PhysicsShapeTest, RaycastAgainstEachPrimitive) {
    // A quarter turn about y swings the long box's half extent of 3 from x onto z, so its near
    // side lies at 5 - 3 = 2.
    glm::quat yaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The front box spans z = 4 to 6, so a range of 3.9 falls just short. The capsule cap begins
    // at 5 - 1 - 0.5 = 3.5. The start at y = 1.2 is past the capsule's straight part but still
    // inside its rounded end.
    const RayCase cases[] = {
        {"box front face", PhysicsShape::Box({0, 0, 5}, kIdentity, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 100, true,
         4.0f, {0, 0, -1}},
        {"box beyond range", PhysicsShape::Box({0, 0, 5}, kIdentity, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 3.9f,
         false, 0, {}},
        {"box behind", PhysicsShape::Box({0, 0, -5}, kIdentity, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 100, false, 0,
         {}},
        {"box passed beside", PhysicsShape::Box({2.5f, 0, 5}, kIdentity, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 100,
         false, 0, {}},
        {"rotated long box side", PhysicsShape::Box({0, 0, 5}, yaw90, {3, 1, 0.5f}), {0, 0, 0}, {0, 0, 1}, 100,
         true, 2.0f, {0, 0, -1}},
        {"start inside box", PhysicsShape::Box({0, 0, 0}, kIdentity, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 100, false,
         0, {}},
        {"sphere", PhysicsShape::Sphere({0, 5, 0}, 1.0f), {0, 0, 0}, {0, 1, 0}, 100, true, 4.0f, {0, -1, 0}},
        {"start inside sphere", PhysicsShape::Sphere({0, 0, 0}, 1.0f), {0, 0.5f, 0}, {0, 1, 0}, 100, false, 0,
         {}},
        {"capsule side", PhysicsShape::Capsule({5, 0, 0}, kIdentity, 0.5f, 1.0f, 1), {0, 0.5f, 0}, {1, 0, 0},
         100, true, 4.5f, {-1, 0, 0}},
        {"capsule cap", PhysicsShape::Capsule({0, 5, 0}, kIdentity, 0.5f, 1.0f, 1), {0, 0, 0}, {0, 1, 0}, 100,
         true, 3.5f, {0, -1, 0}},
        {"capsule along x axis end", PhysicsShape::Capsule({5, 0, 0}, kIdentity, 0.5f, 1.0f, 0), {0, 0, 0},
         {1, 0, 0}, 100, true, 3.5f, {-1, 0, 0}},
        {"start inside capsule", PhysicsShape::Capsule({0, 0, 0}, kIdentity, 0.5f, 1.0f, 1), {0, 1.2f, 0},
         {1, 0, 0}, 100, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = c.shape.Raycast(c.origin, c.direction, c.maxDistance);
        // Must be an assertion that stops the test, since reading an empty optional below would be
        // undefined.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit->distance, c.distance, kEps);
            ExpectVec(hit->point, c.origin + c.direction * c.distance);
            ExpectVec(hit->normal, c.normal);
        }
    }
}

// The reported distance is how far the sphere's centre travels, while the point lies on the shape
// that was hit. In the last case the sphere runs 0.4 outside both side faces, so the box edge is
// sqrt(0.32), about 0.57, away and beyond the 0.5 radius.
TEST(PhysicsShapeTest, SphereCastTouchesFacesEdgesAndRoundShapes) {
    // Face: a sphere of radius 0.5 moving along +z meets the box face z = 4 with its centre at z = 3.5.
    auto face = PhysicsShape::Box({0, 0, 5}, kIdentity, {1, 1, 1}).SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100);
    ASSERT_TRUE(face.has_value());
    EXPECT_NEAR(face->distance, 3.5f, kEps);
    ExpectVec(face->point, {0, 0, 4});
    ExpectVec(face->normal, {0, 0, -1});

    // Edge: a sphere passing 1.3 beside the box's centre line (0.3 beyond the x face) meets the edge at
    // x = 1, z = 4 when its centre is 0.4 short of it along z (0.3^2 + 0.4^2 = 0.5^2).
    auto edge = PhysicsShape::Box({0, 0, 5}, kIdentity, {1, 1, 1}).SphereCast({1.3f, 0, 0}, 0.5f, {0, 0, 1}, 100);
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(edge->distance, 3.6f, kEps);
    ExpectVec(edge->point, {1, 0, 4});
    ExpectVec(edge->normal, {0.6f, 0, -0.8f});

    // The centres meet at 1 + 0.5 apart, so the sweep stops at 5 - 1.5 = 3.5.
    auto sphere = PhysicsShape::Sphere({0, 0, 5}, 1.0f).SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100);
    ASSERT_TRUE(sphere.has_value());
    EXPECT_NEAR(sphere->distance, 3.5f, kEps);
    ExpectVec(sphere->point, {0, 0, 4});

    // A height of 1 is within the straight part, which reaches 2, so the radii add up: 5 - 0.5 -
    // 0.25 = 4.25.
    auto capsule = PhysicsShape::Capsule({0, 0, 5}, kIdentity, 0.5f, 2.0f, 1).SphereCast({0, 1, 0}, 0.25f,
                                                                                          {0, 0, 1}, 100);
    ASSERT_TRUE(capsule.has_value());
    EXPECT_NEAR(capsule->distance, 4.25f, kEps);
    ExpectVec(capsule->point, {0, 1, 4.5f});

    // Overlapping at the start: not reported by the sweep itself.
    EXPECT_FALSE(PhysicsShape::Sphere({0, 0, 0.5f}, 1.0f).SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100));
    // Passing beside the rounded corner.
    EXPECT_FALSE(
        PhysicsShape::Box({0, 0, 5}, kIdentity, {1, 1, 1}).SphereCast({1.4f, 1.4f, 0}, 0.5f, {0, 0, 1}, 100));
}

TEST(PhysicsShapeTest, OverlapTests) {
    PhysicsShape box = PhysicsShape::Box({0, 0, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)),
                                         {1, 1, 1});
    // The rotated box's corner reaches x = sqrt(2).
    EXPECT_TRUE(box.OverlapsSphere({1.6f, 0, 0}, 0.2f));
    // The sphere reaches back to x = 1.5, just past the corner at about 1.414.
    EXPECT_FALSE(box.OverlapsSphere({1.7f, 0, 0}, 0.2f));
    EXPECT_TRUE(box.Contains({1.4f, 0, 0}));
    // This point is also about 1.414 from the centre, but in the direction of a face, which is
    // only 1 away.
    EXPECT_FALSE(box.Contains({1.0f, 1.0f, 0}));

    PhysicsShape capsule = PhysicsShape::Capsule({0, 0, 0}, kIdentity, 0.5f, 1.0f, 1);
    // The capsule's top is at 1 + 0.5 = 1.5. The sphere reaches down to 1.4 here and to 1.6 in the
    // next check.
    EXPECT_TRUE(capsule.OverlapsSphere({0, 1.9f, 0}, 0.5f));
    EXPECT_FALSE(capsule.OverlapsSphere({0, 2.1f, 0}, 0.5f));

    // The other box begins at x = 1.3, inside the corner's reach of 1.414; moved to 2.5 it begins
    // at 1.5 and misses.
    EXPECT_TRUE(box.OverlapsBox({2.3f, 0, 0}, kIdentity, {1, 1, 1}));
    EXPECT_FALSE(box.OverlapsBox({2.5f, 0, 0}, kIdentity, {1, 1, 1}));
    EXPECT_TRUE(capsule.OverlapsBox({0, 2.4f, 0}, kIdentity, {1, 1, 1}));
    EXPECT_FALSE(capsule.OverlapsBox({1.6f, 0, 0}, kIdentity, {1, 1, 1}));
    EXPECT_TRUE(PhysicsShape::Sphere({0, 0, 0}, 1.0f).OverlapsBox({1.5f, 0, 0}, kIdentity, {0.6f, 0.6f, 0.6f}));
}

TEST(PhysicsShapeTest, BoundsCoverRotatedShapes) {
    glm::vec3 min;
    glm::vec3 max;
    // Turned about z, the capsule lies along x and reaches 1 + 0.5 = 1.5 to either side of x = 1,
    // so from -0.5 to 2.5. The other two axes get just the radius.
    PhysicsShape::Capsule({1, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)), 0.5f, 1.0f, 1)
        .Bounds(min, max);
    ExpectVec(min, {-0.5f, -0.5f, -0.5f});
    ExpectVec(max, {2.5f, 0.5f, 0.5f});
}

}  // namespace
}  // namespace Engine
