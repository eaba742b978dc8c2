/*
 * Holds the settings of one waypoint, the event that announces the rig's arrival and the table
 * that turns animation values into trigger names. The settings can be filled through
 * DescribeFields and are read only when the event fires, so a change made before arrival still
 * takes effect.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineFollower.h"

class PlayerController;

// One waypoint of the rig's path: a cover stop, or a point the rig passes with another gait.
class Cover : public Engine::Behaviour {
    ENGINE_COMPONENT(Cover)

public:
    // Animator trigger names.
    enum class AnimationType {
        // Each enumerator needs a row in the kEntries table below, which supplies the text for its
        // name.
        Stop = 0,
        Idle = 1,
        Walk = 2,
        JumpForward = 3,
        Jump = 4,
        Run = 5,
        UpStairs = 6,
        CrouchWalk = 7,
        SlowWalk = 8,
        StopLooking = 9,
        StartSwing = 10,
        EndSwing = 11,
        ArtJump = 12,
        Backflip = 13,
        LeapOfFaith = 14,
        FrontTwistFlip = 15,
        BalanceWalk = 16,
    };

    // Chooses the first animation name sent to the rig, and is also passed on to it as a flag.
    bool CoverStop = true;
    Engine::Handle<Engine::Transform> createPos;
    float Speed = 1.0f;
    float PauseTime = 0.0f;
    bool isControl = true;
    // The waypoint event bound into the rig's path follower; CoverInitiate listens to it.
    std::shared_ptr<Engine::SplineFollower::WaypointEvent> eventCover =
        std::make_shared<Engine::SplineFollower::WaypointEvent>();
    // Sent in place of StopAnimaton when CoverStop is false.
    AnimationType IntermediateAnimation = AnimationType::Walk;
    AnimationType StopAnimaton = AnimationType::Stop;
    // Sent in both cases, as the second name.
    AnimationType StartAnimaton = AnimationType::Walk;
    // Looked up again at each enable; while it is empty, CoverInitiate gives no order.
    Engine::Handle<PlayerController> playerControl;

    static void DescribeFields(Engine::FieldTableBuilder<Cover>& t);
    static std::string NameOf(AnimationType type);

    // The rig reached this waypoint.
    void CoverInitiate();
    void EnemyCoverInitiate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int listenerToken_ = 0;
};

// Stands after the class because it needs the nested enum to be declared.
template <>
struct Engine::EnumTraits<Cover::AnimationType> {
    using T = Cover::AnimationType;
    static constexpr EnumEntry<T> kEntries[] = {
        {T::Stop, "Stop"},
        {T::Idle, "Idle"},
        {T::Walk, "Walk"},
        {T::JumpForward, "JumpForward"},
        {T::Jump, "Jump"},
        {T::Run, "Run"},
        {T::UpStairs, "UpStairs"},
        {T::CrouchWalk, "CrouchWalk"},
        {T::SlowWalk, "SlowWalk"},
        {T::StopLooking, "StopLooking"},
        {T::StartSwing, "StartSwing"},
        {T::EndSwing, "EndSwing"},
        {T::ArtJump, "ArtJump"},
        {T::Backflip, "Backflip"},
        {T::LeapOfFaith, "LeapOfFaith"},
        {T::FrontTwistFlip, "FrontTwistFlip"},
        {T::BalanceWalk, "BalanceWalk"},
    };
};
