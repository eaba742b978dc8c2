#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/spline/SplineLoopType.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Walks its object along a path at `speed` units per second of scaled time (in Update), in straight lines
// from point to point. Reaching point i (also point 0 when a walk starts) places the object exactly on it and
// raises `events[i]` (when the list has that entry) and then `waypointReached(i)`; the end of a path walked
// Once raises `pathCompleted` after the last point's events.
//
// Listeners may call back into the follower (pause, stop, set another path...): the walk then stops using up
// the frame's distance at once.
class SplineFollower final : public Behaviour {
    ENGINE_COMPONENT(SplineFollower)

    using WaypointEvent = UI::UiEvent<>;

    Handle<SplinePath> pathContainer;
    float speed = 5.0f;
    SplineLoopType loopType = SplineLoopType::Once;
    // Turn the object to face the direction of travel.
    bool orientToPath = false;

    // One event per waypoint. The entries are shared: whoever holds the same entry (a cover's event, a spawn
    // point's list) sees what the follower raises, and listeners added to an entry later still hear it.
    std::vector<std::shared_ptr<WaypointEvent>> events;
    UI::UiEvent<int> waypointReached;
    UI::UiEvent<> pathCompleted;

    static void DescribeFields(FieldTableBuilder<SplineFollower>& t);

    // Takes the path (copying its point positions), puts the object on its first point, raises that point's
    // events and starts walking. A missing or empty path is logged and stops the follower.
    void SetPath(SplinePath* path);
    // The walk again from the first point of `pathContainer` (read anew), with point 0's events.
    void Restart();
    // Ends the walk for good where the object is; only SetPath or Restart start it again.
    void Stop();
    // Holds the walk until Resume; there is no timed resume.
    void Pause();
    // Goes on towards the next point after a Pause; nothing otherwise.
    void Resume();
    // Negative speeds count as 0 (the follower stands but is still walking).
    void ChangeSpeed(float unitsPerSec);
    // Stops and puts the object back on the first point without raising events.
    void ResetToStart();

    // The point reached last (0 before the walk moved on).
    int CurrentPoint() const { return current_; }
    // Puts the object on point i and walks on from there (no events); out of range is logged and ignored.
    void SetCurrentPoint(int index);
    // The point being walked to (-1 when none).
    int TargetPoint() const { return target_; }

    // The positions the follower walks, copied from the path when it was given.
    const std::vector<glm::vec3>& PathPoints() const { return points_; }

    bool IsMoving() const { return state_ == State::Moving; }
    bool IsPaused() const { return state_ == State::Paused; }
    // True after a Once walk reached its last point (until the next start).
    bool IsCompleted() const { return completed_; }

protected:
    void Update() override;

private:
    enum class State { Idle, Moving, Paused };

    void TakePoints(SplinePath* path);
    void Begin();
    void Advance(float distance);
    // Arrival at point i: picks the next target, raises the events. False when the walk must not go on
    // in this call (a listener changed it, the object died, the path ended).
    bool Arrive(int index);
    // The point after `from` for the loop type, -1 at the end of a Once walk. May turn direction_.
    int NextPoint(int from);
    void Face(glm::vec3 direction);

    std::vector<glm::vec3> points_;
    State state_ = State::Idle;
    int current_ = 0;
    int target_ = -1;
    int direction_ = 1;
    bool completed_ = false;
    uint64_t generation_ = 0;  // grows on every start, stop, pause or move made from outside
};

}  // namespace Engine
