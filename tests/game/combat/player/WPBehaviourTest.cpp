/*
 * Checks how a path hands cover templates to its waypoints and passes the covers' events to the
 * follower that walks the rig. WPController is called through ManageWaypoint in most tests, while
 * the last one reaches it through the level's start-up. Covers are also triggered directly, to see
 * which animation and state they give the rig.
 */
#include "game/combat/player/WPBehaviour.h"

#include <gtest/gtest.h>

#include "engine/spline/SplinePath.h"
#include "game/flow/LevelBehaviour.h"
#include "game/combat/player/Cover.h"
#include "game/combat/player/WPController.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

// Wakes the rig before any path exists, unlike the sleeping-rig fixture below, whose test
// activates the rig itself after the level has started.
class WPBehaviourTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        Activate();
    }

    // A path of `points` waypoints with a cover each, and `templates` cover templates.
    WPController* MakePath(int points, int templates) {
        // Inactive until the waypoints and templates are in place, so the path's components wake
        // with full lists. The two counts are independent, which lets a test run short of
        // templates.
        Engine::GameObject* pathObject = Engine::GameObject::Create("Path", nullptr, false);
        auto* path = pathObject->AddComponent<Engine::SplinePath>();
        for (int i = 0; i < points; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create("WP" + std::to_string(i), &pathObject->transform());
            // With 50 units between waypoints, the rig is still on its first leg while a test
            // looks at it.
            point->transform().SetPosition(glm::vec3(0.0f, 0.0f, 50.0f * static_cast<float>(i)));
            point->AddComponent<Cover>()->CoverStop = false;
            path->waypoints.emplace_back(&point->transform());
        }
        auto* setup = pathObject->AddComponent<WPController>();
        for (int i = 0; i < templates; ++i)
            setup->CoverPrefabList.emplace_back(Engine::GameObject::Create("CoverTemplate")->AddComponent<Cover>());
        pathObject->SetActive(true);
        return setup;
    }
};

TEST_F(WPBehaviourTest, EachWaypointTakesOneTemplateAndItsCoversEventBecomesTheFollowersEvent) {
    WPController* setup = MakePath(3, 3);
    setup->ManageWaypoint();
    EXPECT_EQ(setup->wp_event.Get(), follower_);
    ASSERT_EQ(setup->coverIniList.size(), 3u);
    EXPECT_TRUE(setup->coverTempList.empty());
    ASSERT_EQ(follower_->events.size(), 3u);
    // Events are compared through coverIniList, so waypoint i must raise the event of cover i,
    // whichever template was drawn for it.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(follower_->events[i], setup->coverIniList[i]->eventCover) << i;
    for (const auto& coverTemplate : setup->CoverPrefabList)
        EXPECT_TRUE(coverTemplate->createPos) << "every template was drawn for a waypoint";
    EXPECT_TRUE(follower_->IsMoving());
}

TEST_F(WPBehaviourTest, FewerTemplatesThanWaypointsLeaveTheLastWaypointsBareWithAnError) {
    WPController* setup = MakePath(3, 1);
    setup->ManageWaypoint();
    EXPECT_EQ(setup->coverIniList.size(), 1u);
    // The single template goes to waypoint 0, so waypoint 1 is the first one left without and the
    // one the error names.
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "WPBehaviour: no cover template left for waypoint 1"));
}

TEST_F(WPBehaviourTest, ACoverNamesItsTriggersByItsGait) {
    Cover* cover = Engine::GameObject::Create("Cover")->AddComponent<Cover>();
    // Nothing here assigns the rig; the new cover has found it by itself.
    EXPECT_EQ(cover->playerControl.Get(), rig_);
    cover->CoverStop = false;
    cover->IntermediateAnimation = Cover::AnimationType::LeapOfFaith;
    cover->Speed = 2.0f;
    // Raising the event of a pass-through cover plays IntermediateAnimation and gives the follower
    // the cover's speed.
    cover->eventCover->Invoke();
    EXPECT_EQ(animation_->triggerState, "LeapOfFaith");
    EXPECT_FLOAT_EQ(follower_->speed, 2.0f);
    cover->CoverStop = true;
    cover->StopAnimaton = Cover::AnimationType::StopLooking;
    cover->StartAnimaton = Cover::AnimationType::CrouchWalk;
    // As a stop, the same cover plays StopAnimaton now and leaves StartAnimaton with the rig as
    // startAnimString, for when it sets off again.
    cover->CoverInitiate();
    EXPECT_EQ(animation_->triggerState, "StopLooking");
    EXPECT_EQ(rig_->startAnimString, "CrouchWalk");
    EXPECT_EQ(rig_->playerState, PlayerState::Idle);
}

// The main scene keeps its rig inactive until the first level has loaded: the level's start-up still builds the
// path on that rig, and the rig walks it.
class WPBehaviourSleepingRigTest : public PlayerCombatTesting::PlayerCombatFixture {};

TEST_F(WPBehaviourSleepingRigTest, TheFirstLevelStartsTheWalkOfARigThatWasStillInactive) {
    BuildRig();
    Engine::GameObject* pathObject = Engine::GameObject::Create("Path", &level_->transform(), false);
    auto* path = pathObject->AddComponent<Engine::SplinePath>();
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* point = Engine::GameObject::Create("WP" + std::to_string(i), &pathObject->transform());
        point->transform().SetPosition(glm::vec3(0.0f, 0.0f, 20.0f * static_cast<float>(i)));
        point->AddComponent<Cover>()->CoverStop = false;
        path->waypoints.emplace_back(&point->transform());
    }
    auto* setup = pathObject->AddComponent<WPController>();
    for (int i = 0; i < 2; ++i)
        setup->CoverPrefabList.emplace_back(Engine::GameObject::Create("CoverTemplate")->AddComponent<Cover>());
    pathObject->SetActive(true);  // the level's objects wake before the rig does

    // The order is the point of the test: the level builds the path while the rig is asleep, and
    // the rig is activated only afterwards. The walk must not be lost in between.
    level_->LevelInitiate();
    rigRoot_->SetActive(true);  // the game manager's activation after the load
    StepSeconds(1.0);

    EXPECT_EQ(rig_->playerWaypoint.Get(), setup);
    EXPECT_EQ(setup->wp_event.Get(), follower_);
    EXPECT_EQ(follower_->events.size(), 2u);
    EXPECT_TRUE(follower_->IsMoving());
    // Being past z = 1 after a second proves real movement, not just a follower that says it is
    // moving. The next waypoint at z = 20 is the end of this path.
    EXPECT_GT(rigRoot_->transform().position().z, 1.0f);
    EXPECT_FALSE(Log().Contains(Engine::LogLevel::Error, "inactive"));
}

}  // namespace
