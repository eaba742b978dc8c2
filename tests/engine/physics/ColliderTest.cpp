/*
 * Checks how colliders find their rigidbody and how transform, scale and dimensions shape them.
 * Shapes are mostly measured from outside: a ray along +x gives the distance to the near surface,
 * which reveals size and centre together. Changes are made through setters and queried straight
 * away, and the physics world is stepped in just one test, where a body has to fall.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace Engine;
using namespace PhysicsTestKit;

namespace {

constexpr float kEps = 1e-4f;

class ColliderTest : public ::testing::Test {
protected:
    // Distance from `origin` along +x to the first collider, or -1.
    static float DistanceAlongX(glm::vec3 origin) {
        RaycastHit hit;
        // A hit distance cannot be negative, so -1 marks a miss clearly.
        return Physics::Raycast(origin, {1, 0, 0}, hit) ? hit.distance : -1.0f;
    }

    Runtime runtime{Options()};
};

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestBodyAbove) {
    GameObject* root = MakeObject("Root", {0, 0, 0});
    auto* rootBody = root->AddComponent<Rigidbody>();
    rootBody->SetIsKinematic(true);
    auto* onRoot = root->AddComponent<BoxCollider>();
    // Limb has no body of its own, so the search goes up to Root. Hand, one level further down,
    // stops at its own body.
    GameObject* limb = MakeObject("Limb", {0, 2, 0}, 0, &root->transform());
    auto* onLimb = limb->AddComponent<SphereCollider>();
    GameObject* hand = MakeObject("Hand", {0, 4, 0}, 0, &limb->transform());
    auto* handBody = hand->AddComponent<Rigidbody>();
    handBody->SetIsKinematic(true);
    auto* onHand = hand->AddComponent<SphereCollider>();
    auto* loose = MakeBox("Loose", {10, 0, 0});

    EXPECT_EQ(onRoot->attachedRigidbody(), rootBody);
    EXPECT_EQ(onLimb->attachedRigidbody(), rootBody);
    EXPECT_EQ(onHand->attachedRigidbody(), handBody);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);
    EXPECT_EQ(rootBody->Colliders(), (std::vector<Collider*>{onRoot, onLimb}));
    EXPECT_EQ(handBody->Colliders(), (std::vector<Collider*>{onHand}));

    // Without its own body the hand's collider joins the root's compound; re-parented, it is static.
    handBody->SetEnabled(false);
    EXPECT_EQ(onHand->attachedRigidbody(), rootBody);
    // Unparenting keeps the world position, which is why the overlap query below still finds the
    // hand at y = 4.
    hand->transform().SetParent(nullptr);
    EXPECT_EQ(onHand->attachedRigidbody(), nullptr);
    handBody->SetEnabled(true);
    EXPECT_EQ(onHand->attachedRigidbody(), handBody);
    // Every collider is still found where it stands.
    EXPECT_EQ(Physics::OverlapSphere({0, 4, 0}, 0.1f), std::vector<Collider*>{onHand});
    EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 0.1f), std::vector<Collider*>{onLimb});
}

TEST_F(ColliderTest, TheObjectsScaleAndTheCentreShapeTheCollider) {
    GameObject* parent = MakeObject("Parent", {0, 0, 0});
    // MakeObject places the children in world space, so the sphere stands at y = 10 although its
    // local y is 10 / 3. Unequal factors show which axis each shape takes its scale from.
    parent->transform().SetLocalScale({2, 3, 1});
    struct Case {
        const char* name;
        Collider* collider;
        float distance;  // from x = -10 along +x at the collider's height
        float y;
    };
    auto* box = MakeObject("Box", {0, 0, 0}, 0, &parent->transform())->AddComponent<BoxCollider>();
    box->SetCenter({0.5f, 0, 0});  // scaled by 2: the box spans x 0..2
    auto* sphere = MakeObject("Sphere", {0, 10, 0}, 0, &parent->transform())->AddComponent<SphereCollider>();
    auto* capsule = MakeObject("Capsule", {0, 20, 0}, 0, &parent->transform())->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);  // along x: height 2 x 2, radius 0.5 x 3
    auto* mesh = MakeObject("Mesh", {0, 30, 0}, 0, &parent->transform())->AddComponent<MeshCollider>();
    // The x size is 0.5 x 2 = 1, so the near side lies 0.5 before the centre.
    mesh->SetSize({0.5f, 1, 1});
    const Case cases[] = {
        {"box", box, 10.0f, 0.0f},
        {"sphere radius x largest scale", sphere, 10.0f - 1.5f, 10.0f},
        {"capsule", capsule, 10.0f - 2.0f, 20.0f},
        {"mesh stands in as its bounds", mesh, 10.0f - 0.5f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(DistanceAlongX({-10, c.y, 0}), c.distance, kEps);
    }
    Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.min.x, 0.0f, kEps);
    EXPECT_NEAR(bounds.max.x, 2.0f, kEps);
    EXPECT_NEAR(bounds.size().y, 3.0f, kEps);

    // A new scale rebuilds the shape.
    parent->transform().SetLocalScale({1, 1, 1});
    // The box's near face stays at x = 0, since its centre moves to 0.5 as its half width shrinks
    // to 0.5.
    EXPECT_NEAR(DistanceAlongX({-10, 0, 0}), 10.0f, kEps);
    // With the parent's scale back at 1 the sphere has dropped from y = 10 to 10 / 3, so its
    // height is read back. Its radius goes from 1.5 to 0.5, and the distance from 8.5 to 9.5.
    EXPECT_NEAR(DistanceAlongX({-10, sphere->transform().position().y, 0}), 9.5f, kEps);
}

TEST_F(ColliderTest, DimensionsAndTheTriggerFlagChangeAtRunTime) {
    auto* sphere = MakeSphere("Sphere", {0, 0, 0}, 0.5f);
    EXPECT_NEAR(DistanceAlongX({-10, 0, 0}), 9.5f, kEps);
    sphere->SetRadius(2.0f);
    EXPECT_NEAR(DistanceAlongX({-10, 0, 0}), 8.0f, kEps);
    // The near surface moves from x = -2 to x = -1, so the ray travels 9.
    sphere->SetCenter({1, 0, 0});
    EXPECT_NEAR(DistanceAlongX({-10, 0, 0}), 9.0f, kEps);

    // A body's solid collider turned trigger leaves the compound and stops stopping the body.
    MakeBox("Floor", {0, -5, 0}, {10, 1, 10});
    Rigidbody* body = MakeBody("Faller", {0, -3, 0});
    auto* bodyCollider = body->GetComponent<Collider>();
    bodyCollider->SetIsTrigger(true);
    EXPECT_TRUE(body->Colliders().empty());
    // A trigger drops out of the body's collider list but still reports the body it belongs to.
    EXPECT_EQ(bodyCollider->attachedRigidbody(), body);
    for (int i = 0; i < 50; ++i) {
        Physics::DefaultWorld().Step(0.02f);
    }
    // The floor spans y = -5.5 to -4.5, so a body below -6 has gone right through it.
    EXPECT_LT(body->position().y, -6.0f);
    bodyCollider->SetIsTrigger(false);
    EXPECT_EQ(body->Colliders(), std::vector<Collider*>{bodyCollider});
}

TEST_F(ColliderTest, ClosestPointAndBoundsFollowTheTransform) {
    auto* capsule = MakeObject("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->transform().SetPosition({5, 0, 0});
    glm::vec3 closest = capsule->ClosestPoint({5, 10, 0});
    EXPECT_NEAR(closest.y, 1.0f, kEps);  // the top of a 2-high capsule
    // A point inside the collider is its own closest point, returned unchanged.
    EXPECT_EQ(capsule->ClosestPoint({5, 0.5f, 0}), glm::vec3(5, 0.5f, 0));
    // A quarter turn about z lays the capsule along x: its half height of 1 now reaches from x = 4
    // to 6, and its radius of 0.5 sets the height.
    capsule->transform().SetEulerAngles({0, 0, 90});
    Bounds bounds = capsule->bounds();
    EXPECT_NEAR(bounds.min.x, 4.0f, kEps);
    EXPECT_NEAR(bounds.max.y, 0.5f, kEps);
}

}  // namespace
