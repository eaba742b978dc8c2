/*
 * Tests the scene-wide queries: rays, sphere casts and overlap checks over the colliders of a live
 * runtime. Each test builds a small scene, queries it and compares hits, often as lists of object
 * names so that order is checked too. Ray and sphere casts return the nearest hit first, while
 * layer masks and trigger settings decide which colliders take part. Transform changes have to
 * show in the next query without a simulation step.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace Engine;
using namespace PhysicsTestKit;

namespace {

constexpr float kEps = 1e-4f;
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Keeps the order of the hits, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.collider->gameObject().Name());
    }
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) {
        names.push_back(collider->gameObject().Name());
    }
    return names;
}

class PhysicsTest : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so the scene objects always have a
    // running engine.
    Runtime runtime{Options()};
};

TEST_F(PhysicsTest, RaycastReportsTheNearestHitWithItsData) {
    // The far box is made first, so creation order cannot pass for nearest.
    MakeBox("Far", {0, 0, 10});
    auto* nearBox = MakeBox("Near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));  // the direction need not be unit length
    EXPECT_EQ(hit.collider, nearBox);
    // The near face is at 5 - 0.5 = 4.5. The distance is in world units, not multiples of the
    // direction's length of 2, and a range of 4.4 below just misses.
    EXPECT_NEAR(hit.distance, 4.5f, kEps);
    EXPECT_NEAR(hit.point.z, 4.5f, kEps);
    EXPECT_NEAR(hit.normal.z, -1.0f, kEps);
    EXPECT_EQ(hit.transform(), &nearBox->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, -kForward));
}

TEST_F(PhysicsTest, LayerMasksSelectTheLayers) {
    const int doubleShot = LayerMask::NameToLayer("DoubleShot");
    // An unknown name would give -1, which is no layer to place a box on.
    ASSERT_GT(doubleShot, 0);
    MakeBox("Default", {0, 0, 2}, glm::vec3(1.0f), 0);
    MakeBox("IgnoreRaycast", {0, 0, 4}, glm::vec3(1.0f), LayerMask::kIgnoreRaycastLayer);
    MakeBox("DoubleShot", {0, 0, 6}, glm::vec3(1.0f), doubleShot);
    struct Case {
        const char* name;
        int mask;
        std::vector<std::string> hits;
    };
    // The boxes are made in the order the ray meets them, so one expected list serves both the ray
    // and the overlap query. The hexadecimal mask has bits 2, 4, 26, 27 and 29 clear; it needs the
    // cast because its top bit does not fit a positive int.
    const Case cases[] = {
        {"default mask skips Ignore Raycast", Physics::kDefaultRaycastLayers, {"Default", "DoubleShot"}},
        {"one named layer", LayerMask::GetMask("DoubleShot"), {"DoubleShot"}},
        {"all layers", Physics::kAllLayers, {"Default", "IgnoreRaycast", "DoubleShot"}},
        {"every layer except 2, 4, 26, 27 and 29", static_cast<int>(0xd3ffffebu), {"Default", "DoubleShot"}},
        {"no layer", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, c.mask)), c.hits);
        // The sphere covers z = 1 to 7 and so touches the three boxes, leaving the mask alone to
        // decide.
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 4}, 3.0f, c.mask)), c.hits);
    }
}

TEST_F(PhysicsTest, TriggersAreSkippedUnlessTheQueryAsksForThem) {
    MakeBox("Trigger", {0, 0, 2})->SetIsTrigger(true);
    MakeBox("Solid", {0, 0, 5});
    struct Case {
        const char* name;
        bool globalSetting;
        QueryTriggerInteraction triggers;
        const char* nearest;
    };
    const Case cases[] = {
        {"default", false, QueryTriggerInteraction::UseGlobal, "Solid"},
        {"collide", false, QueryTriggerInteraction::Collide, "Trigger"},
        {"global on", true, QueryTriggerInteraction::UseGlobal, "Trigger"},
        {"ignore beats the global setting", true, QueryTriggerInteraction::Ignore, "Solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, so no case depends on what the one before left behind.
        Physics::SetQueriesHitTriggers(c.globalSetting);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit, 100.0f, Physics::kDefaultRaycastLayers, c.triggers));
        EXPECT_EQ(hit.collider->gameObject().Name(), c.nearest);
        // Starting at z = -3 keeps the sphere clear of both boxes, so this is a true sweep and not
        // a starting overlap.
        ASSERT_TRUE(Physics::SphereCast({0, 0, -3}, 0.2f, kForward, hit, 100.0f, Physics::kDefaultRaycastLayers,
                                        c.triggers));
        EXPECT_EQ(hit.collider->gameObject().Name(), c.nearest);
        // The probe lies wholly inside the trigger box, so it finds something exactly when
        // triggers count.
        EXPECT_EQ(Physics::CheckSphere({0, 0, 2}, 0.1f, Physics::kDefaultRaycastLayers, c.triggers),
                  std::string(c.nearest) == "Trigger");
    }
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderDoesNotReportIt) {
    // The box spans -2 to 2 on each axis, so the ray starts inside it and must pass out without a
    // hit.
    MakeBox("Around", {0, 0, 0}, glm::vec3(4.0f));
    MakeSphere("Ahead", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "Ahead");
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, kForward)), std::vector<std::string>{"Ahead"});
    // From outside, the same box is hit first.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, -5}, kForward)), (std::vector<std::string>{"Around", "Ahead"}));
}

TEST_F(PhysicsTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    MakeBox("C", {0, 0, 9});
    MakeSphere("A", {0, 0, 3});
    // A body made of two boxes: each box is its own collider and hit.
    GameObject* bodyObject = MakeObject("Body", {0, 0, 6});
    auto* front = MakeObject("BodyFront", {0, 0, 5.5f}, 0, &bodyObject->transform())->AddComponent<BoxCollider>();
    front->SetSize({1, 1, 0.5f});
    auto* back = MakeObject("BodyBack", {0, 0, 6.5f}, 0, &bodyObject->transform())->AddComponent<BoxCollider>();
    back->SetSize({1, 1, 0.5f});
    // The body is added after its child colliders, so they have to be attached to it afterwards.
    auto* body = bodyObject->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // Two colliders at the same distance come in creation (instance id) order.
    MakeBox("TieFirst", {-0.4f, 0, 12});
    // Each box is shifted by 0.4, less than its half width of 0.5, so the ray at x = 0 strikes
    // both at distance 11.5.
    MakeBox("TieSecond", {0.4f, 0, 12});

    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, kForward);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"A", "BodyFront", "BodyBack", "C", "TieFirst", "TieSecond"}));
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    }
    EXPECT_EQ(hits[1].rigidbody(), body);
    EXPECT_EQ(hits[2].rigidbody(), body);
    // The front part is 0.5 deep around z = 5.5, so its face is at 5.25.
    EXPECT_NEAR(hits[1].distance, 5.25f, kEps);
}

TEST_F(PhysicsTest, SphereCastReportsCollidersOverlappingAtTheStartAtDistanceZero) {
    // The box's side is at x = 0.1, inside the sphere's radius of 0.5 but beside the line a plain
    // ray would take.
    auto* overlapped = MakeBox("Overlapped", {0.6f, 0, 0});
    MakeBox("Ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, kForward, hit));
    EXPECT_EQ(hit.collider, overlapped);
    // There is no travel and no real contact for a starting overlap, so fixed values are reported:
    // distance zero, a zero point and a normal facing back along the cast.
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, glm::vec3(0.0f));
    EXPECT_EQ(hit.normal, -kForward);

    std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, kForward);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Overlapped", "Ahead"}));
    EXPECT_NEAR(hits[1].distance, 4.0f, kEps);       // the sphere's front touches z = 4.5
    EXPECT_NEAR(hits[1].point.z, 4.5f, kEps);         // the contact lies on the box
    EXPECT_NEAR(hits[1].normal.z, -1.0f, kEps);
    // A plain ray from the same origin starts inside nothing and misses the box beside it.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, kForward)), std::vector<std::string>{"Ahead"});
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreSkipped) {
    auto* box = MakeBox("Box", {0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward));

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1.0f).empty());
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward));

    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward));
    box->gameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward));

    // The object is gone when this call returns, so box must not be used after it; the collider
    // must have left the world as well.
    DestroyImmediate(&box->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward));
    EXPECT_EQ(Physics::DefaultWorld().ColliderCount(), 0u);
}

TEST_F(PhysicsTest, QueriesSeeMovedTransformsWithoutAStep) {
    auto* staticBox = MakeBox("Static", {0, 0, 5});
    Rigidbody* kinematic = MakeBody("Kinematic", {10, 0, 5}, true);
    GameObject* parent = MakeObject("Parent", {20, 0, 0});
    // Parenting keeps the sphere at its world position, so it sits at local (0, 0, 5) and follows
    // the parent to (0, 9, 5).
    MakeSphere("Child", {20, 0, 5})->transform().SetParent(&parent->transform());

    staticBox->transform().SetPosition({0, 3, 5});
    kinematic->transform().SetPosition({0, 6, 5});
    parent->transform().SetPosition({0, 9, 0});

    for (float y : {0.0f, 3.0f, 6.0f, 9.0f}) {
        SCOPED_TRACE(y);
        RaycastHit hit;
        bool found = Physics::Raycast({0, y, 0}, kForward, hit);
        // The static box first stood at y = 0, and nothing may be found there after its move.
        EXPECT_EQ(found, y != 0.0f);
    }
    EXPECT_FALSE(Physics::Raycast({10, 0, 0}, kForward));
    EXPECT_FALSE(Physics::Raycast({20, 0, 0}, kForward));
    // No step has run, so the queries themselves must have picked up the new transforms.
    EXPECT_EQ(Physics::DefaultWorld().StepCount(), 0);
}

TEST_F(PhysicsTest, OverlapQueries) {
    MakeSphere("Sphere", {0, 0, 0}, 1.0f);
    auto* capsule = MakeObject("Capsule", {5, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);  // along x: from 4 to 6 with its caps
    MakeBox("Tilted", {0, 5, 0})->transform().SetEulerAngles({0, 0, 45});

    // The probe reaches down to y = 0.9, inside the sphere's radius of 1; at 1.6 it stops at 1.1
    // and misses.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1.4f, 0}, 0.5f)), std::vector<std::string>{"Sphere"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 1.6f, 0}, 0.5f).empty());
    // The probe reaches x = 4.1, just past the capsule's end at 4.
    EXPECT_EQ(Names(Physics::OverlapSphere({3.6f, 0, 0}, 0.5f)), std::vector<std::string>{"Capsule"});
    EXPECT_EQ(Names(Physics::OverlapSphere({2.0f, 2.0f, 0}, 10.0f)),
              (std::vector<std::string>{"Sphere", "Capsule", "Tilted"}));
    // The tilted box's corner reaches 0.707 beside its centre.
    EXPECT_TRUE(Physics::CheckSphere({0.8f, 5, 0}, 0.15f));
    EXPECT_FALSE(Physics::CheckSphere({0.9f, 5, 0}, 0.15f));
    // The second argument is half extents: the query box's underside is at 6.0 - 0.3 = 5.7, a hair
    // below the tilted corner at 5.707.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 6.0f, 0}, {0.5f, 0.3f, 0.5f})), std::vector<std::string>{"Tilted"});
    EXPECT_TRUE(Physics::OverlapBox({0.9f, 5.9f, 0}, {0.1f, 0.1f, 0.1f}).empty());
}

TEST_F(PhysicsTest, MalformedQueriesFindNothing) {
    // The box spans -50 to 50, so a well-formed ray from z = -60 would hit it after 10. Each empty
    // result is thus due to the bad argument, as the final valid ray confirms.
    MakeBox("Box", {0, 0, 0}, glm::vec3(100.0f));
    // Comparisons with NaN are false, so a plain check for negative values would let it through.
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast({0, 0, -60}, glm::vec3(0.0f)));
    EXPECT_FALSE(Physics::Raycast({0, 0, -60}, kForward, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, -60}, kForward, nan));
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, -60}, -1.0f, kForward).empty());
    // The centre lies deep inside the box, so nothing but the NaN radius can keep the result
    // empty.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, nan).empty());
    EXPECT_TRUE(Physics::Raycast({0, 0, -60}, kForward));
}

}  // namespace
