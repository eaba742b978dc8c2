#pragma once

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ragdoll/RagdollHitReaction.h"

namespace Engine {

class RagdollBodyPart;

enum class RagdollState {
    Animated = 0,             // every part kinematic: the animation moves the body
    HitReaction = 1,          // still animated, showing a recorded hit
    Ragdolled = 2,            // every part dynamic: physics throws the body
    BlendingToAnimation = 3,  // parts kinematic again, easing back to the pose they had when animated
};

template <>
struct EnumTraits<RagdollState> {
    static constexpr EnumEntry<RagdollState> kEntries[] = {
        {RagdollState::Animated, "Animated"},
        {RagdollState::HitReaction, "HitReaction"},
        {RagdollState::Ragdolled, "Ragdolled"},
        {RagdollState::BlendingToAnimation, "BlendingToAnimation"},
    };
};

// A character's ragdoll: the RagdollBodyPart objects under this object (each with its collider and rigid
// body), kept kinematic while the character is animated.
//
//   StartHitReaction(part, impulse)  records a reaction on one part; the body stays animated.
//   StartRagdoll(part, impulse)      makes every part dynamic (gravity on) and pushes the hit part (or every
//                                    part) with the impulse.
//   BlendToAnimation()               makes the parts kinematic again and eases their local poses back, over
//                                    `blendTimeSec`, to the poses they had before the ragdoll.
// Callbacks: `onHit` for every hit (reaction or ragdoll); `onTimeEnd` once `eventTimeSec` of scaled game time
// has passed since the latest hit; `onLastEvent` when a blend back to the animation has finished.
class RagdollManager final : public Behaviour {
    ENGINE_COMPONENT(RagdollManager)

    float eventTimeSec = 1.0f;
    float blendTimeSec = 0.5f;

    std::function<void(const RagdollHitReaction&)> onHit;
    std::function<void()> onTimeEnd;
    std::function<void()> onLastEvent;

    static void DescribeFields(FieldTableBuilder<RagdollManager>& t);

    // The parts in hierarchy order (found again by RefreshParts, and on first use).
    const std::vector<RagdollBodyPart*>& Parts();
    void RefreshParts();
    // The part's index in Parts(), -1 when it is not one of them.
    int IndexOf(const RagdollBodyPart& part);
    // The first part of that kind, none when the body has none.
    RagdollBodyPart* FindPart(BodyPart kind);

    // An index outside Parts() is logged and ignored.
    void StartHitReaction(int partIndex, glm::vec3 impulse);
    void StartRagdoll(int partIndex, glm::vec3 impulse, bool impulseOnAllParts = false);
    void BlendToAnimation();

    RagdollState State() const { return state_; }
    bool IsRagdolled() const { return state_ == RagdollState::Ragdolled; }
    // Every hit taken, oldest first.
    const std::vector<RagdollHitReaction>& Reactions() const { return reactions_; }

protected:
    void Start() override;
    void Update() override;

private:
    struct AnimatedPose {
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // False (logged) for an index outside the parts.
    bool Record(int partIndex, glm::vec3 impulse, bool fullRagdoll);
    void SetKinematic(bool kinematic);
    // Runs the hit callback; false when it destroyed the manager.
    bool NotifyHit();

    std::vector<Handle<RagdollBodyPart>> partHandles_;
    std::vector<RagdollBodyPart*> parts_;  // the live ones, refreshed from partHandles_
    bool partsFound_ = false;
    std::vector<AnimatedPose> animatedPoses_;
    std::vector<AnimatedPose> blendStartPoses_;
    std::vector<RagdollHitReaction> reactions_;
    RagdollState state_ = RagdollState::Animated;
    double sinceHitSec_ = 0.0;
    bool timeEndPending_ = false;
    double blendElapsedSec_ = 0.0;
};

}  // namespace Engine
