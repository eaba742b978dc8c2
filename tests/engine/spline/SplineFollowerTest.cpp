/*
 * Tests a component that walks an object along a path of points, stepping a Runtime in
 * quarter-second frames and checking positions and raised events. The fixture builds paths and
 * followers and records reached points and completions in shared members. Handing over a path puts
 * the object on point 0 and raises that point's event immediately, so speed, loop type and
 * listeners have to be set before SetPath. Later events come from the frames in which the follower
 * moves.
 */
#include "engine/spline/SplineFollower.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/spline/SplinePath.h"

namespace Engine {
namespace {

// Compares each axis with a small tolerance, since positions are built up from float steps.
void ExpectAt(const Transform& t, glm::vec3 expected) {
    EXPECT_NEAR(t.position().x, expected.x, 1e-4f);
    EXPECT_NEAR(t.position().y, expected.y, 1e-4f);
    EXPECT_NEAR(t.position().z, expected.z, 1e-4f);
}

// Frames of 0.25 s (exact in binary, so arrivals land on whole frames) on the virtual clock.
class SplineFollowerTest : public ::testing::Test {
protected:
    SplinePath* MakePath(std::vector<glm::vec3> points) {
        SplinePath* path = GameObject::Create("Path")->AddComponent<SplinePath>();
        path->points = std::move(points);
        return path;
    }
    // Leaves the path to the test: SetPath already raises the event for point 0, so a listener
    // added after it would miss that one.
    SplineFollower* MakeFollower(float speed, SplineLoopType loopType = SplineLoopType::Once) {
        SplineFollower* follower = GameObject::Create("Walker")->AddComponent<SplineFollower>();
        follower->speed = speed;
        follower->loopType = loopType;
        follower->waypointReached.AddListener([this](int index) { reached.push_back(index); });
        follower->pathCompleted.AddListener([this] { ++completions; });
        return follower;
    }
    // Steps whole quarter-second frames until the time is covered: 0.5 makes two steps, while 0.3
    // would also make two, a total of 0.5 s. The small margin keeps rounding in the sum from
    // adding a frame.
    void StepSeconds(double sec) {
        for (double done = 0.0; done < sec - 1e-9; done += 0.25) {
            runtime.Step(0.25);
        }
    }

    Runtime runtime;
    std::vector<int> reached;
    int completions = 0;
};

// The legs are 1 and 2 long, so at speed 1 point 1 is reached after 1 s and the end after 3 s. The
// object starts off the path to show that SetPath moves it to point 0.
TEST_F(SplineFollowerTest, RaisesPointZeroAtOnceThenEachWaypointAndTheEnd) {
    SplinePath* path = MakePath({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}});
    SplineFollower* follower = MakeFollower(1.0f);
    follower->transform().SetPosition({5, 5, 5});
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        // One event per path point; the entry with a point's index is raised when that point is
        // reached.
        follower->events.push_back(std::make_shared<SplineFollower::WaypointEvent>());
    }
    // Entries are shared: a listener added to the list's entry after the hand-over still hears the follower.
    const auto held = follower->events;
    for (int i = 0; i < 3; ++i) {
        held[static_cast<size_t>(i)]->AddListener(
            [&order, i] { order.push_back("event " + std::to_string(i)); });
    }
    follower->waypointReached.AddListener(
        [&order](int i) { order.push_back("reached " + std::to_string(i)); });

    follower->SetPath(path);
    EXPECT_EQ(reached, std::vector<int>{0});
    ExpectAt(follower->transform(), {0, 0, 0});
    EXPECT_TRUE(follower->IsMoving());

    StepSeconds(0.5);
    ExpectAt(follower->transform(), {0.5f, 0, 0});
    EXPECT_EQ(follower->CurrentPoint(), 0);
    StepSeconds(0.5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(follower->CurrentPoint(), 1);
    EXPECT_EQ(completions, 0);

    StepSeconds(2.0);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    ExpectAt(follower->transform(), {1, 0, 2});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(follower->IsCompleted());
    EXPECT_FALSE(follower->IsMoving());
    // For each point its own event comes before the general one.
    EXPECT_EQ(order, (std::vector<std::string>{"event 0", "reached 0", "event 1", "reached 1", "event 2",
                                               "reached 2"}));
    // Further frames after the end must neither move the object nor report completion a second
    // time.
    StepSeconds(1.0);
    EXPECT_EQ(completions, 1);
    ExpectAt(follower->transform(), {1, 0, 2});
}

TEST_F(SplineFollowerTest, PauseHoldsUntilResumeAndStopIsForGood) {
    SplinePath* path = MakePath({{0, 0, 0}, {4, 0, 0}});
    SplineFollower* follower = MakeFollower(1.0f);
    follower->SetPath(path);
    StepSeconds(1.0);
    follower->Pause();
    EXPECT_TRUE(follower->IsPaused());
    StepSeconds(10.0);  // no timed resume
    ExpectAt(follower->transform(), {1, 0, 0});

    follower->Resume();
    StepSeconds(1.0);
    ExpectAt(follower->transform(), {2, 0, 0});
    follower->Resume();  // not paused: nothing
    StepSeconds(0.5);
    ExpectAt(follower->transform(), {2.5f, 0, 0});

    // Stopping isn't a pause, so Resume has nothing to continue and the object stays at 2.5.
    // Restart does work after a stop: it goes back to point 0 and raises its event again, which
    // gives the second 0 in the list.
    follower->Stop();
    follower->Resume();
    StepSeconds(1.0);
    ExpectAt(follower->transform(), {2.5f, 0, 0});
    EXPECT_FALSE(follower->IsMoving());

    follower->Restart();
    EXPECT_EQ(reached, (std::vector<int>{0, 0}));
    ExpectAt(follower->transform(), {0, 0, 0});
    StepSeconds(0.5);
    ExpectAt(follower->transform(), {0.5f, 0, 0});
}

TEST_F(SplineFollowerTest, ChangeSpeedTakesEffectAtTheNextFrame) {
    SplinePath* path = MakePath({{0, 0, 0}, {0, 0, 10}});
    SplineFollower* follower = MakeFollower(1.0f);
    follower->SetPath(path);
    StepSeconds(1.0);
    follower->ChangeSpeed(4.0f);
    StepSeconds(1.0);
    // One second at speed 1 and one at speed 4 give 1 + 4 = 5.
    ExpectAt(follower->transform(), {0, 0, 5});
    // A negative speed is clamped to 0. The follower then stands still but still counts as moving,
    // because it is neither paused, stopped nor at the end.
    follower->ChangeSpeed(-3.0f);
    EXPECT_EQ(follower->speed, 0.0f);
    StepSeconds(1.0);
    ExpectAt(follower->transform(), {0, 0, 5});
    EXPECT_TRUE(follower->IsMoving());
}

// What a follower with the given loop type must have done after 5.5 s.
struct LoopCase {
    SplineLoopType loopType;
    std::vector<int> reached;
    glm::vec3 position;
    int completions;
};

TEST_F(SplineFollowerTest, LoopTypesDecideWhatFollowsTheLastPoint) {
    // Points 1 apart, speed 1: the closing segment of a loop is 2 long.
    const std::vector<LoopCase> cases = {
        {SplineLoopType::Once, {0, 1, 2}, {2, 0, 0}, 1},
        {SplineLoopType::Loop, {0, 1, 2, 0, 1}, {1.5f, 0, 0}, 0},
        {SplineLoopType::PingPong, {0, 1, 2, 1, 0, 1}, {1.5f, 0, 0}, 0},
        {SplineLoopType::Yoyo, {0, 1, 2, 1, 0, 1}, {1.5f, 0, 0}, 0},
    };
    // At 5.5 s, Loop has reached point 2 at 2 s, point 0 at 4 s over the closing leg and point 1
    // at 5 s, and is half a unit further. PingPong and Yoyo turn round at 2 s, are back at point 0
    // at 4 s and come to the same place, so the list of reached points is what tells them from
    // Loop.
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loopType));
        // The records belong to the fixture and are shared by the cases, so each case starts them
        // afresh.
        reached.clear();
        completions = 0;
        SplineFollower* follower = MakeFollower(1.0f, c.loopType);
        follower->SetPath(MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
        StepSeconds(5.5);
        EXPECT_EQ(reached, c.reached);
        ExpectAt(follower->transform(), c.position);
        EXPECT_EQ(completions, c.completions);
        // Without this the old follower would go on adding to the shared records. Should it still
        // move for one frame, it would go from 1.5 to 1.75 and reach no point.
        Destroy(&follower->gameObject());
    }
}

TEST_F(SplineFollowerTest, RandomLoopNeverRepeatsAPointAndWalksOn) {
    SplineFollower* follower = MakeFollower(4.0f, SplineLoopType::Random);
    follower->SetPath(MakePath({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}));
    StepSeconds(20.0);
    // 20 s at speed 4 covers 80 units, and the longest possible leg, the diagonal, is about 1.41,
    // which leaves ample room above 20 arrivals. This check also keeps the loop below from passing
    // on a nearly empty list.
    ASSERT_GT(reached.size(), 20u);
    for (size_t i = 1; i < reached.size(); ++i) {
        EXPECT_NE(reached[i], reached[i - 1]);
        EXPECT_GE(reached[i], 0);
        EXPECT_LT(reached[i], 4);
    }
    EXPECT_TRUE(follower->IsMoving());
    EXPECT_EQ(completions, 0);
}

// The second frame would carry the object from 0.75 to 1.5, past point 1. Pausing in that point's
// event must discard the remaining 0.5, so the object rests at exactly 1. After Resume, one frame
// moves it 0.75 on, to 1.75.
TEST_F(SplineFollowerTest, ListenerThatPausesKeepsTheObjectOnItsPoint) {
    SplineFollower* follower = MakeFollower(3.0f);  // 0.75 a frame: passes point 1 (at 1.0) within a frame
    follower->waypointReached.AddListener([follower](int index) {
        if (index == 1) {
            follower->Pause();
        }
    });
    follower->SetPath(MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    StepSeconds(1.0);
    ExpectAt(follower->transform(), {1, 0, 0});
    EXPECT_TRUE(follower->IsPaused());
    EXPECT_EQ(follower->TargetPoint(), 2);
    follower->Resume();
    StepSeconds(0.25);
    ExpectAt(follower->transform(), {1.75f, 0, 0});
}

// The listener runs while SetPath is still executing, so SetPath must not set the follower moving
// after its first event has stopped it.
TEST_F(SplineFollowerTest, StopInsideTheFirstEventLeavesTheObjectAtTheStart) {
    SplineFollower* follower = MakeFollower(1.0f);
    follower->waypointReached.AddListener([follower](int) { follower->Stop(); });
    follower->SetPath(MakePath({{3, 0, 0}, {4, 0, 0}}));
    StepSeconds(1.0);
    ExpectAt(follower->transform(), {3, 0, 0});
    EXPECT_EQ(reached, std::vector<int>{0});
    EXPECT_EQ(completions, 0);
}

TEST_F(SplineFollowerTest, CurrentPointCanBeSetBack) {
    SplineFollower* follower = MakeFollower(1.0f);
    follower->SetPath(MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    StepSeconds(1.5);
    follower->Pause();
    // Puts the object back on the point without raising its event: the list below has a second 1
    // but no second 0. Walking goes on from there after Resume.
    follower->SetCurrentPoint(0);
    ExpectAt(follower->transform(), {0, 0, 0});
    EXPECT_EQ(follower->CurrentPoint(), 0);
    follower->Resume();
    StepSeconds(1.0);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 1}));

    LogCapture log;
    // The path has points 0 to 2, so this index is out of range and is reported as an error.
    follower->SetCurrentPoint(7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SplineFollower on \"Walker\": the path has no point 7"));
}

TEST_F(SplineFollowerTest, FacesTheDirectionOfTravel) {
    SplineFollower* follower = MakeFollower(1.0f);
    follower->orientToPath = true;
    follower->SetPath(MakePath({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    // The object already faces along the first leg when SetPath returns, before any frame. At 1.5
    // s it is halfway along the second leg and has turned towards +x.
    EXPECT_NEAR(follower->transform().forward().z, 1.0f, 1e-4f);
    StepSeconds(1.5);
    EXPECT_NEAR(follower->transform().forward().x, 1.0f, 1e-4f);
}

TEST_F(SplineFollowerTest, EmptyPathIsReportedAndDoesNotMove) {
    LogCapture log;
    SplineFollower* follower = MakeFollower(1.0f);
    follower->SetPath(MakePath({}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SplineFollower on \"Walker\": the path has no points"));
    EXPECT_FALSE(follower->IsMoving());
    // A null path is handled like an empty one, with the same message, so the count rises to 2.
    // Neither raises an event for point 0.
    follower->SetPath(nullptr);
    EXPECT_EQ(log.Count("SplineFollower on \"Walker\": the path has no points"), 2u);
    EXPECT_TRUE(reached.empty());
}

// The sources have a fixed priority: the waypoint list first, then listed points, then child
// objects. Each step below changes one source and checks which one wins.
TEST_F(SplineFollowerTest, PathPointsComeFromWaypointsPointsOrChildren) {
    SplinePath* path = MakePath({{9, 9, 9}});
    GameObject* a = GameObject::Create("A", &path->transform());
    GameObject* b = GameObject::Create("B", &path->transform());
    a->transform().SetPosition({1, 0, 0});
    b->transform().SetPosition({2, 0, 0});
    EXPECT_EQ(path->Points(), std::vector<glm::vec3>{glm::vec3(9, 9, 9)});  // listed points win over children

    path->points.clear();
    // With no listed points left, the children's positions are used, in the order the children
    // were created.
    EXPECT_EQ(path->Points(), (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}}));

    // Waypoints are taken in list order, here the reverse of the child order, which shows that the
    // list and not the hierarchy decides.
    path->waypoints = {&b->transform(), &a->transform()};
    EXPECT_EQ(path->Points(), (std::vector<glm::vec3>{{2, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(path->Waypoints(), (std::vector<Transform*>{&b->transform(), &a->transform()}));

    // The follower walks the positions as they were when it got the path.
    SplineFollower* follower = MakeFollower(1.0f);
    follower->SetPath(path);
    b->transform().SetPosition({7, 0, 0});
    EXPECT_EQ(follower->PathPoints(), (std::vector<glm::vec3>{{2, 0, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace Engine
