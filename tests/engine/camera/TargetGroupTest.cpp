/*
 * Checks how weighted transforms turn into one box, its centre and an average position, and what a
 * group reports when it has nobody to cover. Member() makes and places the objects, the group
 * takes them with a weight and a radius, and the expected numbers follow from those inputs.
 */
#include "engine/camera/TargetGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TargetGroupTest : public ::testing::Test {
protected:
    Transform& Member(glm::vec3 position) {
        Transform& t = GameObject::Create("Member")->transform();
        t.SetPosition(position);
        return t;
    }

    Runtime runtime;
    // Declared after the runtime because members initialise in order and Create is handed no
    // runtime.
    TargetGroup* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
};

TEST_F(TargetGroupTest, CentreAndBoundsCoverTheWeightedMembersSpheres) {
    Transform& rig = Member({-10, 0, 0});
    Transform& enemy = Member({4, 0, 2});
    Transform& ally = Member({0, 2, 0});
    group->AddMember(&rig, 0, 0);  // weight 0: left out
    // Radius 1 widens (4, 0, 2) to 3..5, -1..1 and 1..3; the bare point (0, 2, 0) stretches that
    // to the box below.
    group->AddMember(&enemy, 1, 1);
    group->AddMember(&ally, 3, 0);
    const TargetGroup::GroupBounds bounds = group->BoundingBox();
    ExpectNear(bounds.min, {0, -1, 0});
    ExpectNear(bounds.max, {5, 2, 3});
    ExpectNear(group->Center(), {2.5f, 0.5f, 1.5f});
    // Here the weights count: x is (4 * 1 + 0 * 3) / 4 = 1.
    ExpectNear(group->AveragePosition(), {1, 1.5f, 0.5f});

    // Re-adding updates the member in place.
    group->AddMember(&rig, 1, 0);
    EXPECT_EQ(group->targets.size(), 3u);
    EXPECT_EQ(group->FindMember(&rig), 0);
    ExpectNear(group->BoundingBox().min, {-10, -1, 0});
}

TEST_F(TargetGroupTest, EmptyGroupSitsAtItsOwnPosition) {
    group->transform().SetPosition({7, 0, 7});
    EXPECT_TRUE(group->IsEmpty());
    ExpectNear(group->Center(), {7, 0, 7});

    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform().SetPosition({1, 1, 1});
    group->AddMember(&enemy->transform(), 1, 0);
    EXPECT_FALSE(group->IsEmpty());
    ExpectNear(group->Center(), {1, 1, 1});

    DestroyImmediate(enemy);  // a destroyed member no longer counts
    EXPECT_TRUE(group->IsEmpty());
    ExpectNear(group->Center(), {7, 0, 7});
    // The dead member reads as none, so null is what matches its entry.
    group->RemoveMember(nullptr);
    EXPECT_TRUE(group->targets.empty());
}

}  // namespace
}  // namespace Engine
