/*
 * Pins down the transform maths and the hierarchy rules: pose composition, Euler conversion,
 * reparenting, change tracking, lookup and sibling order. Tests build small hierarchies under the
 * fixture's live Runtime and compare vectors with a tolerance, since rotations bring rounding
 * errors. The expected values fix the conventions: forward is +z, up is +y, and a yaw of 90
 * degrees turns forward to +x.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

using namespace Engine;

namespace {

// EXPECT_NEAR does not stop the test, so every axis that is off gets reported.
void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    // The transform belongs to the created object, so the reference is good only while that object
    // lives.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    Runtime runtime_;
};

TEST_F(TransformTest, ChildWorldPoseComposesParent) {
    Transform& parent = Make("P");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});  // forward turns to +x
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("C", &parent);
    child.SetLocalPosition({0, 0, 1});
    // Scale applies first, then rotation, then translation: (0,0,1) doubles to (0,0,2), the yaw
    // turns it to (2,0,0), and the parent's position makes it (12,0,0).
    ExpectVecNear(child.position(), {12, 0, 0});
    ExpectVecNear(child.forward(), {1, 0, 0});
    ExpectVecNear(child.lossyScale(), {2, 2, 2});
    ExpectVecNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
    // A direction ignores scale and keeps length 1, while TransformVector applies the scale and
    // gives length 2.
    ExpectVecNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectVecNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});

    child.SetPosition({10, 5, 0});
    // The child is 5 above the parent in world space. The yaw leaves y alone and the scale of 2
    // halves it to 2.5.
    ExpectVecNear(child.localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ChangeCounterMovesOnlyWithChanges) {
    Transform& parent = Make("P");
    Transform& child = Make("C");
    // The counter is shared by all transforms, so the test compares readings and never expects a
    // fixed number.
    const uint64_t before = Transform::ChangeCounter();
    (void)child.position();
    (void)parent.Version();
    EXPECT_EQ(Transform::ChangeCounter(), before);  // reads change nothing

    parent.SetPosition({1, 2, 3});
    const uint64_t moved = Transform::ChangeCounter();
    EXPECT_GT(moved, before);
    child.SetParent(&parent);
    EXPECT_GT(Transform::ChangeCounter(), moved);
    EXPECT_LE(child.Version(), Transform::ChangeCounter());
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& parent = Make("P");
    parent.SetPosition({0, 10, 0});
    Transform& a = Make("A");
    a.SetPosition({1, 1, 1});
    a.SetParent(&parent);
    ExpectVecNear(a.position(), {1, 1, 1});
    // The local y absorbs the parent's height: 1 - 10 = -9.
    ExpectVecNear(a.localPosition(), {1, -9, 1});

    Transform& b = Make("B");
    b.SetPosition({1, 1, 1});
    // Passing false keeps the local values instead, so the world y jumps from 1 to 10 + 1 = 11.
    b.SetParent(&parent, false);
    ExpectVecNear(b.localPosition(), {1, 1, 1});
    ExpectVecNear(b.position(), {1, 11, 1});
    EXPECT_EQ(parent.childCount(), 2);
    EXPECT_EQ(parent.GetChild(1), &b);
    // An index past the last child gives null.
    EXPECT_EQ(parent.GetChild(2), nullptr);

    // Detaching keeps the world pose by default as well.
    b.SetParent(nullptr);
    ExpectVecNear(b.position(), {1, 11, 1});
    EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(TransformTest, CyclesAreRefused) {
    LogCapture capture;
    Transform& a = Make("A");
    Transform& b = Make("B", &a);
    // B is already A's child, so this would close a loop, and the next call would make A its own
    // parent. Both leave the hierarchy as it was and log an error.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
}

class EulerRoundTripTest : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(EulerRoundTripTest, QuaternionAndBack) {
    const glm::vec3 degrees = GetParam();
    const glm::quat q = Transform::EulerToQuat(degrees);
    // Different angle triples can describe one rotation, so the test compares quaternions and not
    // the angles themselves.
    const glm::quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
    // Same rotation (q and -q are the same turn).
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
}

// The entries with x at 90 or -90 are the hard ones: there yaw and roll turn about the same axis,
// so the angles cannot be recovered uniquely.
INSTANTIATE_TEST_SUITE_P(Transform, EulerRoundTripTest,
                         ::testing::Values(glm::vec3(0, 0, 0), glm::vec3(30, 0, 0), glm::vec3(0, 45, 0),
                                           glm::vec3(0, 0, 60), glm::vec3(10, 20, 30), glm::vec3(-80, 170, -10),
                                           glm::vec3(90, 0, 0), glm::vec3(-90, 30, 0), glm::vec3(359, 359, 359)));

TEST_F(TransformTest, EulerAnglesAreNormalisedAndFollowZxyOrder) {
    Transform& t = Make("T");
    t.SetEulerAngles({-30, 370, 0});
    // Angles read back are wrapped into one turn: -30 becomes 330 and 370 becomes 10.
    ExpectVecNear(t.eulerAngles(), {330, 10, 0});
    // Z applied first, then X, then Y: the forward axis ignores the roll.
    t.SetEulerAngles({0, 90, 45});
    ExpectVecNear(t.forward(), {1, 0, 0});
    // A negative pitch looks up, so -90 takes forward from +z to +y.
    t.SetEulerAngles({-90, 0, 0});
    ExpectVecNear(t.forward(), {0, 1, 0});
}

TEST_F(TransformTest, LookAtPointsForward) {
    Transform& t = Make("T");
    t.SetPosition({1, 2, 3});
    // The target lies at offset (0,0,7); only its direction matters, not the distance.
    t.LookAt({1, 2, 10});
    ExpectVecNear(t.forward(), {0, 0, 1});
    t.LookAt({5, 2, 3});
    ExpectVecNear(t.forward(), {1, 0, 0});
    ExpectVecNear(t.up(), {0, 1, 0});
    // Here the direction is parallel to world up, so the cross product of the two is zero and
    // cannot supply a sideways axis.
    t.LookAt({1, 50, 3});  // straight up still gives a valid rotation
    ExpectVecNear(t.forward(), {0, 1, 0});
    const glm::quat before = t.rotation();
    t.LookAt(t.position());  // no direction: unchanged
    EXPECT_NEAR(std::abs(glm::dot(before, t.rotation())), 1.0f, 1e-6f);
}

TEST_F(TransformTest, TranslateAndRotateDefaultToLocalAxes) {
    Transform& t = Make("T");
    t.SetEulerAngles({0, 90, 0});
    // After the yaw, local z points along world +x, so the object moves to (2,0,0).
    t.Translate({0, 0, 2});
    ExpectVecNear(t.position(), {2, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    ExpectVecNear(t.position(), {2, 0, 1});
    // This adds to the existing yaw: 90 + 90 = 180 degrees, which makes forward -z.
    t.Rotate({0, 90, 0});
    ExpectVecNear(t.forward(), {0, 0, -1});
}

TEST_F(TransformTest, VersionGrowsWithOwnAncestorAndParentChanges) {
    Transform& root = Make("R");
    Transform& child = Make("C", &root);
    Transform& other = Make("O");
    uint64_t v = child.Version();
    root.SetPosition({1, 0, 0});
    EXPECT_GT(child.Version(), v);
    v = child.Version();
    other.SetPosition({5, 5, 5});
    // Shows that Version is not just the global counter, which also moves when unrelated
    // transforms change.
    EXPECT_EQ(child.Version(), v) << "unrelated change";
    child.SetParent(&other);
    EXPECT_GT(child.Version(), v);
    v = child.Version();
    child.SetLocalScale({2, 2, 2});
    EXPECT_GT(child.Version(), v);
}

TEST_F(TransformTest, FindByNameAndPath) {
    Transform& root = Make("Rig");
    Transform& arm = Make("Arm", &root);
    Transform& hand = Make("Hand", &arm);
    EXPECT_EQ(root.Find("Arm"), &arm);
    // A slash steps down one level, so each part of the path is matched among the children of the
    // one before.
    EXPECT_EQ(root.Find("Arm/Hand"), &hand);
    EXPECT_EQ(root.Find("Hand"), nullptr) << "a bare name looks at direct children only";
    EXPECT_EQ(root.Find("Arm/Foot"), nullptr);
    hand.gameObject().SetActive(false);
    EXPECT_EQ(root.Find("Arm/Hand"), &hand) << "inactive objects are found";
    EXPECT_EQ(hand.root(), &root);
    EXPECT_TRUE(hand.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(hand));
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& parent = Make("P");
    Transform& a = Make("A", &parent);
    Transform& b = Make("B", &parent);
    Transform& c = Make("C", &parent);
    // The order goes from A, B, C to C, A, B. Moving A last then gives C, B, A.
    c.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(2), &a);
    // An index past the end is clamped to the last place, giving C, A, B.
    b.SetSiblingIndex(99);
    EXPECT_EQ(parent.GetChild(2), &b);

    Transform& root1 = Make("R1");
    Transform& root2 = Make("R2");
    // Roots have sibling indices too, in creation order at first. Comparing the two avoids
    // assuming where R1 itself sits.
    EXPECT_EQ(root2.GetSiblingIndex(), root1.GetSiblingIndex() + 1);
    root2.SetAsFirstSibling();
    EXPECT_EQ(root2.GetSiblingIndex(), 0);
}

}  // namespace
