/*
 * Moves an object along a copied list of points, spending each frame's distance on straight
 * segments. SetPath and Restart go through Begin, which places the object and reports point 0
 * through Arrive; after that Update feeds Advance, which calls Arrive at each point it reaches.
 * Arrive settles current_, target_ and state_ before it invokes listeners, because those may call
 * back in. Calls that start, stop, pause, resume or move the walk bump generation_, and Arrive
 * compares it afterwards to learn that its walk was replaced.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<SplineFollower>(), true);
}  // namespace

void SplineFollower::DescribeFields(FieldTableBuilder<SplineFollower>& t) {
    t.Field("pathContainer", &SplineFollower::pathContainer);
    t.Field("speed", &SplineFollower::speed);
    t.Field("loopType", &SplineFollower::loopType);
    t.Field("orientToPath", &SplineFollower::orientToPath);
}

void SplineFollower::SetPath(SplinePath* path) {
    pathContainer = path;
    TakePoints(path);
    Begin();
}

void SplineFollower::Restart() {
    // When the handle gives no path, the points copied earlier stay and are walked again.
    if (SplinePath* path = pathContainer.Get(); path != nullptr) {
        TakePoints(path);
    }
    Begin();
}

void SplineFollower::TakePoints(SplinePath* path) {
    points_.clear();
    if (path != nullptr) {
        points_ = path->Points();
    }
}

void SplineFollower::Begin() {
    // A listener may get here from inside Arrive; the new number makes that outer Arrive return
    // false, so the old Advance spends no distance on the new walk.
    ++generation_;
    completed_ = false;
    current_ = 0;
    direction_ = 1;
    if (points_.empty()) {
        state_ = State::Idle;
        target_ = -1;
        Log::Error("SplineFollower on \"" + gameObject().Name() + "\": the path has no points");
        return;
    }
    state_ = State::Moving;
    transform().SetPosition(points_[0]);
    if (points_.size() > 1) {
        Face(points_[1] - points_[0]);
    }
    // The result is not needed, as walking begins with the next Update. A one-point path has no
    // next target, so it completes here whatever the loop type.
    Arrive(0);
}

void SplineFollower::Stop() {
    ++generation_;
    state_ = State::Idle;
    target_ = -1;
}

void SplineFollower::Pause() {
    if (state_ == State::Moving) {
        ++generation_;
        state_ = State::Paused;
    }
}

void SplineFollower::Resume() {
    if (state_ == State::Paused) {
        // A listener that pauses and resumes at once leaves state_ as it was, yet the changed
        // number still ends that frame's walk.
        ++generation_;
        state_ = State::Moving;
    }
}

void SplineFollower::ChangeSpeed(float unitsPerSec) {
    speed = std::isfinite(unitsPerSec) ? std::max(0.0f, unitsPerSec) : 0.0f;
}

void SplineFollower::ResetToStart() {
    ++generation_;
    state_ = State::Idle;
    completed_ = false;
    current_ = 0;
    target_ = -1;
    direction_ = 1;
    if (!points_.empty()) {
        transform().SetPosition(points_[0]);
    }
}

void SplineFollower::SetCurrentPoint(int index) {
    if (index < 0 || index >= static_cast<int>(points_.size())) {
        Log::Error("SplineFollower on \"" + gameObject().Name() + "\": the path has no point " +
                   std::to_string(index));
        return;
    }
    ++generation_;
    current_ = index;
    transform().SetPosition(points_[index]);
    target_ = NextPoint(index);
    if (target_ < 0 && state_ != State::Idle) {
        state_ = State::Idle;
        completed_ = true;
    }
}

void SplineFollower::Update() {
    if (state_ != State::Moving || target_ < 0) {
        return;
    }
    // speed is a public field that can be set without ChangeSpeed, so the same limits apply here:
    // -2, NaN and infinity give 0.
    const float unitsPerSec = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
    Advance(unitsPerSec * Time::DeltaTime());
}

// Spends the distance point by point, so a fast follower still reports the points it passes within
// one frame. With distance 5 from x = 0 and points at 2, 4 and 10, it reaches 2 (3 left), then 4
// (1 left), and stops at 5.
void SplineFollower::Advance(float distance) {
    Handle<SplineFollower> self(this);
    size_t zeroLengthArrivals = 0;
    while (state_ == State::Moving && target_ >= 0) {
        Transform& t = transform();
        const glm::vec3 from = t.position();
        const glm::vec3 to = points_[static_cast<size_t>(target_)];
        const glm::vec3 delta = to - from;
        const float length = glm::length(delta);
        if (length > distance) {
            if (distance > 0.0f) {
                const glm::vec3 direction = delta / length;
                t.SetPosition(from + direction * distance);
                Face(direction);
            }
            return;
        }
        if (length > 0.0f) {
            Face(delta / length);
            zeroLengthArrivals = 0;
        } else if (++zeroLengthArrivals > points_.size()) {
            // Every point in the cycle is the same spot: nothing is left to walk this frame.
            return;
        }
        t.SetPosition(to);
        distance -= length;
        if (!Arrive(target_) || !self) {
            return;
        }
    }
}

bool SplineFollower::Arrive(int index) {
    current_ = index;
    target_ = NextPoint(index);
    if (target_ < 0) {
        state_ = State::Idle;
        completed_ = true;
    }
    const uint64_t generation = generation_;
    Handle<SplineFollower> self(this);
    if (index < static_cast<int>(events.size())) {
        // Held here: a listener may change the list.
        std::shared_ptr<WaypointEvent> event = events[static_cast<size_t>(index)];
        if (event != nullptr) {
            event->Invoke();
            if (!self) {
                return false;
            }
        }
    }
    waypointReached.Invoke(index);
    if (!self || generation != generation_) {
        return false;
    }
    if (completed_ && state_ == State::Idle) {
        pathCompleted.Invoke();
        return false;
    }
    return state_ == State::Moving;
}

int SplineFollower::NextPoint(int from) {
    const int count = static_cast<int>(points_.size());
    if (count <= 1) {
        return -1;
    }
    switch (loopType) {
        case SplineLoopType::Once:
            return from + 1 < count ? from + 1 : -1;
        case SplineLoopType::Loop:
            return (from + 1) % count;
        case SplineLoopType::PingPong:
        case SplineLoopType::Yoyo: {
            int next = from + direction_;
            // At the last of 4 points, 3 + 1 is out of range, so direction_ flips to -1 and the
            // next point is 2; an end is not visited twice in a row.
            if (next < 0 || next >= count) {
                direction_ = -direction_;
                next = from + direction_;
            }
            return std::clamp(next, 0, count - 1);
        }
        case SplineLoopType::Random: {
            const int pick = Random::Range(0, count - 1);
            // Shifting picks at or above from leaves a gap there, so the walk never targets the
            // point it stands on: from 2, a pick of 1 stays 1 and a pick of 2 becomes 3.
            return pick >= from ? pick + 1 : pick;
        }
    }
    return -1;
}

void SplineFollower::Face(glm::vec3 direction) {
    // Coinciding points give no direction to normalize, so the object keeps its rotation then.
    if (orientToPath && glm::length(direction) > 1e-6f) {
        transform().SetRotation(MathUtil::LookRotation(glm::normalize(direction)));
    }
}

}  // namespace Engine
