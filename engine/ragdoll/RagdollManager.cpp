/*
 * Switches a character between its animated pose and a physics ragdoll, and records each hit.
 * StartHitReaction and StartRagdoll both go through Record, which checks the part, stores the hit
 * and restarts the hit timer, and then report it through NotifyHit. BlendToAnimation starts the
 * way back, and Update moves the parts along it and fires the timed callbacks. partHandles_,
 * animatedPoses_ and blendStartPoses_ share one index per part, so destroyed parts keep their
 * slot.
 */
#include "engine/ragdoll/RagdollManager.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollBodyPart.h"
#include "engine/util/MathUtil.h"

namespace Engine {

namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<RagdollManager>(), true);

// Timers add up frame times; a sum a hair short of the mark still counts as there.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void RagdollManager::DescribeFields(FieldTableBuilder<RagdollManager>& t) {
    t.Field("eventTimeSec", &RagdollManager::eventTimeSec);
    t.Field("blendTimeSec", &RagdollManager::blendTimeSec);
}

// Rebuilds the list and renumbers the parts, so indices obtained earlier may no longer fit. The
// current local poses become the pose to blend back to, which gives BlendToAnimation a target even
// if no ragdoll was started.
void RagdollManager::RefreshParts() {
    partHandles_.clear();
    for (RagdollBodyPart* part : GetComponentsInChildren<RagdollBodyPart>(true)) {
        partHandles_.emplace_back(part);
    }
    partsFound_ = true;
    animatedPoses_.clear();
    for (const Handle<RagdollBodyPart>& handle : partHandles_) {
        const Transform& t = handle->transform();
        animatedPoses_.push_back({t.localPosition(), t.localRotation()});
    }
}

// Returns a buffer that the next call refills. Positions in it are not part indices: with parts 0,
// 1 and 2 and part 1 destroyed, part 2 is at position 1. Use IndexOf for the index that the hit
// methods take.
const std::vector<RagdollBodyPart*>& RagdollManager::Parts() {
    if (!partsFound_) {
        RefreshParts();
    }
    // A destroyed part keeps its index; it is only left out of the list.
    parts_.clear();
    for (const Handle<RagdollBodyPart>& handle : partHandles_) {
        if (RagdollBodyPart* part = handle.Get(); part != nullptr) {
            parts_.push_back(part);
        }
    }
    return parts_;
}

int RagdollManager::IndexOf(const RagdollBodyPart& part) {
    if (!partsFound_) {
        RefreshParts();
    }
    for (size_t i = 0; i < partHandles_.size(); ++i) {
        if (partHandles_[i].Get() == &part) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RagdollBodyPart* RagdollManager::FindPart(BodyPart kind) {
    for (RagdollBodyPart* part : Parts()) {
        if (part->bodyPart == kind) {
            return part;
        }
    }
    return nullptr;
}

void RagdollManager::Start() {
    if (!partsFound_) {
        RefreshParts();
    }
    // A ragdoll started before Start ran must keep its moving bodies.
    if (state_ == RagdollState::Animated) {
        SetKinematic(true);
    }
}

// Changes nothing but the list of parts when it returns false, so callers can simply stop. A
// destroyed part is refused like an index out of range.
bool RagdollManager::Record(int partIndex, glm::vec3 impulse, bool fullRagdoll) {
    if (!partsFound_) {
        RefreshParts();
    }
    if (partIndex < 0 || partIndex >= static_cast<int>(partHandles_.size()) ||
        !partHandles_[static_cast<size_t>(partIndex)]) {
        Log::Error("RagdollManager on \"" + gameObject().Name() + "\": no body part " +
                   std::to_string(partIndex));
        return false;
    }
    RagdollHitReaction reaction;
    reaction.partIndex = partIndex;
    reaction.bodyPart = partHandles_[static_cast<size_t>(partIndex)]->bodyPart;
    reaction.force = impulse;
    const float length = glm::length(impulse);
    // Dividing by a zero length would give NaN components.
    reaction.direction = length > 0.0f ? impulse / length : glm::vec3(0.0f);
    reaction.timeSec = Time::TimeSinceStart();
    reaction.fullRagdoll = fullRagdoll;
    reactions_.push_back(reaction);
    // Each hit restarts the wait. With eventTimeSec at 2, hits at 0 s and 1.5 s give one
    // onTimeEnd, at the first Update from about 3.5 s on.
    sinceHitSec_ = 0.0;
    timeEndPending_ = true;
    return true;
}

// Call after a successful Record, since it reads the last reaction. Returns false when the
// callback destroyed this manager; members must not be touched after that.
bool RagdollManager::NotifyHit() {
    if (!onHit) {
        return true;
    }
    Handle<RagdollManager> self(this);
    // A copy, because a callback that starts another hit grows reactions_ and could move its
    // elements.
    const RagdollHitReaction reaction = reactions_.back();
    auto callback = onHit;  // held: the callback may replace itself
    callback(reaction);
    return static_cast<bool>(self);
}

void RagdollManager::StartHitReaction(int partIndex, glm::vec3 impulse) {
    if (!Record(partIndex, impulse, false)) {
        return;
    }
    // A body already ragdolled stays so; the hit is still recorded and reported.
    if (state_ == RagdollState::Animated || state_ == RagdollState::BlendingToAnimation) {
        state_ = RagdollState::HitReaction;
    }
    NotifyHit();
}

void RagdollManager::StartRagdoll(int partIndex, glm::vec3 impulse, bool impulseOnAllParts) {
    if (!Record(partIndex, impulse, true)) {
        return;
    }
    // Once the body is ragdolled, its pose comes from physics, so a second call must not save that
    // as the animated pose.
    if (state_ == RagdollState::Animated || state_ == RagdollState::HitReaction) {
        // The pose to come back to. A blend cut short keeps the pose it was heading for.
        for (size_t i = 0; i < partHandles_.size() && i < animatedPoses_.size(); ++i) {
            if (const RagdollBodyPart* part = partHandles_[i].Get(); part != nullptr) {
                animatedPoses_[i] = {part->transform().localPosition(), part->transform().localRotation()};
            }
        }
    }
    state_ = RagdollState::Ragdolled;
    // Must come before the impulse: a kinematic body is not moved by forces.
    SetKinematic(false);
    for (size_t i = 0; i < partHandles_.size(); ++i) {
        if (!impulseOnAllParts && static_cast<int>(i) != partIndex) {
            continue;
        }
        if (RagdollBodyPart* part = partHandles_[i].Get(); part != nullptr) {
            if (Rigidbody* body = part->Body(); body != nullptr) {
                // Each chosen part gets the full impulse, not a share: 10 applied to 11 parts adds
                // up to 110.
                body->AddForce(impulse, ForceMode::Impulse);
            }
        }
    }
    NotifyHit();
}

void RagdollManager::BlendToAnimation() {
    if (!partsFound_) {
        RefreshParts();
    }
    // Takes the bodies away from the simulation so that it does not work against the poses Update
    // sets.
    SetKinematic(true);
    blendStartPoses_.clear();
    for (const Handle<RagdollBodyPart>& handle : partHandles_) {
        if (const RagdollBodyPart* part = handle.Get(); part != nullptr) {
            blendStartPoses_.push_back(
                {part->transform().localPosition(), part->transform().localRotation()});
        } else {
            // An empty entry keeps the later parts at their own index.
            blendStartPoses_.push_back({});
        }
    }
    blendElapsedSec_ = 0.0;
    state_ = RagdollState::BlendingToAnimation;
}

void RagdollManager::SetKinematic(bool kinematic) {
    for (const Handle<RagdollBodyPart>& handle : partHandles_) {
        if (RagdollBodyPart* part = handle.Get(); part != nullptr) {
            if (Rigidbody* body = part->Body(); body != nullptr) {
                body->SetIsKinematic(kinematic);
                if (!kinematic) {
                    // Gravity is switched on with release and left as it is when the body turns
                    // kinematic again.
                    body->SetUseGravity(true);
                }
            }
        }
    }
}

void RagdollManager::Update() {
    const float deltaSec = Time::DeltaTime();
    Handle<RagdollManager> self(this);

    if (state_ == RagdollState::BlendingToAnimation) {
        blendElapsedSec_ += deltaSec;
        // The negated test also catches a blend time that is negative or NaN, so the division
        // below is reached only with a positive one. With blendTimeSec at 0.5 and 0.125 s elapsed,
        // weight is 0.25.
        const bool done = !(blendTimeSec > 0.0f) || blendElapsedSec_ + kTimeTolerance >= blendTimeSec;
        const float weight = done ? 1.0f : static_cast<float>(blendElapsedSec_ / blendTimeSec);
        for (size_t i = 0;
             i < partHandles_.size() && i < blendStartPoses_.size() && i < animatedPoses_.size(); ++i) {
            if (RagdollBodyPart* part = partHandles_[i].Get(); part != nullptr) {
                Transform& t = part->transform();
                t.SetLocalPosition(MathUtil::Lerp(blendStartPoses_[i].localPosition,
                                                  animatedPoses_[i].localPosition, weight));
                t.SetLocalRotation(MathUtil::Slerp(blendStartPoses_[i].localRotation,
                                                   animatedPoses_[i].localRotation, weight));
            }
        }
        if (done) {
            // Set before the callback, so that a ragdoll started from inside it is not overwritten
            // here.
            state_ = RagdollState::Animated;
            if (onLastEvent) {
                auto callback = onLastEvent;
                callback();
                // The callback may have destroyed this manager, and the timer below uses its
                // members.
                if (!self) {
                    return;
                }
            }
        }
    }

    // Runs in every state, also during a ragdoll or a blend, but only a plain hit reaction is
    // ended by it.
    if (timeEndPending_) {
        sinceHitSec_ += deltaSec;
        if (sinceHitSec_ + kTimeTolerance >= eventTimeSec) {
            // Cleared first, so a hit made inside onTimeEnd can arm the timer again.
            timeEndPending_ = false;
            if (state_ == RagdollState::HitReaction) {
                state_ = RagdollState::Animated;
            }
            if (onTimeEnd) {
                auto callback = onTimeEnd;
                // Nothing touches the members after this call, so it needs no check that the
                // manager still exists.
                callback();
            }
        }
    }
}

}  // namespace Engine
